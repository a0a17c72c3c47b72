// Staging file names, the same on every system.
#include <cstdint>

#include "base/StagingFileName.h"

#include "base/Paths.h"
#include "base/Platform.h"
#include "base/RandomBits.h"

namespace vlm {
namespace {

#if defined(_WIN32)
constexpr const char* kSeparators = "\\/";
#else
constexpr const char* kSeparators = "/";
#endif

constexpr int kRandomDigits = 16;

std::string stagingFileName() {
  const std::uint64_t mixed = freshRandomBits();
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name(kStagingPrefix);
  for (int shift = 4 * (kRandomDigits - 1); shift >= 0; shift -= 4) name += kDigits[(mixed >> shift) & 0xF];
  return name;
}

}  // namespace

std::string stagingPathBeside(const std::string& target) {
  // Everything up to the target's last separator, that separator included: "/" and "C:\" stay
  // roots, and a bare name gets a bare staging name in the same directory.
  const std::size_t lastSeparator = target.find_last_of(kSeparators);
  const std::size_t directoryLength = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
  return target.substr(0, directoryLength) + stagingFileName();
}

bool isStagingFileName(std::string_view name) {
  if (name.size() != kStagingPrefix.size() + kRandomDigits || name.substr(0, kStagingPrefix.size()) != kStagingPrefix) {
    return false;
  }
  const std::string_view digits = name.substr(kStagingPrefix.size());
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void removeStagingLeftovers(Platform& platform, const std::string& directory,
                            bool (Platform::*remove)(const std::string&)) {
  for (const std::string& name : platform.listDirectory(directory)) {
    if (isStagingFileName(name)) (platform.*remove)(joinPath(directory, name));
  }
}

}  // namespace vlm
