#include "request/WindowsFileNames.h"

#include <vector>

#include "base/Paths.h"
#include "base/Text.h"

namespace vlm {
namespace {

// Device names Windows reserves in every directory, in any letter case, with or without an
// extension ("nul.txt" and "NUL.tar.gz" both name the device).
constexpr std::string_view kReservedDeviceNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",                                                      //
    "COM0", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",     //
    "LPT0", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",     //
    "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3", "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3",  // ¹ ² ³
};

// The part before the first ".", with trailing blanks dropped ("NUL .txt" is the device too).
std::string_view deviceStem(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  return stem;
}

bool isReservedDeviceName(std::string_view name) {
  const std::string_view stem = deviceStem(name);
  for (std::string_view device : kReservedDeviceNames) {
    if (equalsIgnoreAsciiCase(stem, device)) return true;
  }
  return false;
}

std::string quotedCharacter(char c) {
  if (static_cast<unsigned char>(c) < 32) return "the control code " + std::to_string(static_cast<int>(c));
  return std::string("\"") + c + "\"";
}

// The names along a path, without the root that names a drive, share or the long-path form:
// the server and share are names of the network, not of a directory here.
std::vector<std::string_view> namesAlong(std::string_view path) {
  path.remove_prefix(pathRootLength(path));
  std::vector<std::string_view> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    if (!name.empty() && name != "." && name != "..") names.push_back(name);
    start = end + 1;
  }
  return names;
}

}  // namespace

bool isForbiddenInWindowsFileNames(char c) {
  static constexpr std::string_view kForbidden = R"(<>:"|?*/\)";
  return static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string_view::npos;
}

std::optional<std::string> windowsFileNameProblem(std::string_view name) {
  if (name.empty()) return "is empty";
  for (char c : name) {
    if (isForbiddenInWindowsFileNames(c)) {
      return "holds " + quotedCharacter(c) + ", which Windows does not allow in a file name";
    }
  }
  if (name == "." || name == "..") return "is \"" + std::string(name) + "\", which names a directory step";
  if (name.back() == '.' || name.back() == ' ') {
    return std::string("ends with ") + (name.back() == '.' ? "a dot" : "a blank") +
           ", which Windows drops from file names";
  }
  if (isReservedDeviceName(name)) {
    return "is a reserved device name on Windows (\"" + std::string(deviceStem(name)) + "\")";
  }
  if (utf16Length(name) > kWindowsNameLimit) {
    return "is longer than the " + std::to_string(kWindowsNameLimit) +
           " characters Windows allows in a file name";
  }
  return std::nullopt;
}

std::optional<std::string> windowsPathProblem(std::string_view path) {
  for (std::string_view name : namesAlong(path)) {
    if (auto problem = windowsFileNameProblem(name)) {
      return "has the directory name \"" + std::string(name) + "\": it " + *problem;
    }
  }
  return std::nullopt;
}

}  // namespace vlm
