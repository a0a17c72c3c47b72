/*
 * Answers questions about the process, the machine and its directories through the C library and
 * std::filesystem, and makes up names for staging files. File system errors are taken as error
 * codes, so they come back as false, an empty result or a fallback instead of an exception. The
 * program directory and user name are asked for on first use and then kept in mutable members,
 * which lets const methods fill them.
 */
#include "base/SystemPlatform.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace vlm {

std::optional<std::string> SystemPlatform::environmentVariable(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

namespace {

std::string askProgramDirectory() {
  std::error_code error;
#ifdef _WIN32
  const fs::path program = fs::current_path(error);  // the Windows build asks GetModuleFileNameW
  return program.string();
#else
  // This link exists where Linux's /proc is mounted; elsewhere the read fails and the current
  // directory stands in.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return program.parent_path().string();
#endif
}

std::optional<std::string> askUserName() {
#ifdef _WIN32
  if (const char* name = std::getenv("USERNAME")) return std::string(name);
  return std::nullopt;
#else
  const passwd* entry = getpwuid(geteuid());
  if (entry == nullptr || entry->pw_name == nullptr) return std::nullopt;
  return std::string(entry->pw_name).substr(0, 255);
#endif
}

}  // namespace

std::string stagingFileName() {
  // Seeded once from the system's randomness; each name mixes in a count, so that no two names of
  // one process repeat.
  static std::uint64_t state = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  // The added constant is odd, so the state takes all 64-bit values before one repeats. Each
  // mixing step can be undone, so different states also give different names.
  std::uint64_t mixed = (state += 0x9E3779B97F4A7C15u);
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
  mixed ^= mixed >> 31;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name(kStagingPrefix);
  // Goes from the top four bits to the lowest and keeps leading zeros, so 16 digits follow the
  // prefix every time.
  for (int shift = 60; shift >= 0; shift -= 4) name += kDigits[(mixed >> shift) & 0xF];
  return name;
}

std::string SystemPlatform::programDirectory() const {
  if (!programDirectory_) programDirectory_ = askProgramDirectory();
  return *programDirectory_;
}

std::optional<std::string> SystemPlatform::computerName() const {
#ifdef _WIN32
  if (const char* name = std::getenv("COMPUTERNAME")) return std::string(name);
  return std::nullopt;
#else
  char buffer[256] = {};
  // The last byte is held back and stays zero, so the buffer ends in a terminator even if a long
  // name is cut.
  if (gethostname(buffer, sizeof buffer - 1) != 0) return std::nullopt;
  return std::string(buffer);
#endif
}

std::optional<std::string> SystemPlatform::userName() const {
  // The outer optional tells whether the system was asked, the inner one whether it had a name; a
  // failed lookup is therefore remembered too.
  if (!userName_) userName_ = askUserName();
  return *userName_;
}

std::vector<std::string> SystemPlatform::listDirectory(const std::string& path) const {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(path, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  // Directory iteration has no specified order, so sorting is what makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool SystemPlatform::directoryExists(const std::string& path) const {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool SystemPlatform::fileExists(const std::string& path) const {
  std::error_code error;
  return fs::exists(path, error);
}

}  // namespace vlm
