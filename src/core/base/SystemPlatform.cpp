// SystemPlatform on POSIX systems. The file operations are in SystemFilesPosix.cpp; Windows has
// SystemPlatformWindows.cpp.
#if !defined(_WIN32)

#include "base/SystemPlatform.h"

#include "base/Paths.h"

#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace vlm {

std::optional<std::string> SystemPlatform::environmentVariable(const std::string& name) const {
  // A null pointer means the variable is not set; one set to nothing gives an empty string
  // instead.
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

namespace {

std::string askProgramDirectory() {
  std::error_code error;
  // The link names the running program's own file. Where it cannot be read, the current directory
  // stands in, and an empty string if that fails too.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return program.parent_path().string();
}

std::optional<std::string> askComputerName() {
  char buffer[256] = {};
  // One byte less than the buffer is offered, so the zeroed last byte still ends the text when the
  // name is cut short.
  if (gethostname(buffer, sizeof buffer - 1) != 0) return std::nullopt;
  return std::string(buffer);
}

std::optional<std::string> askUserName() {
  // The entry lies in storage that a later getpwuid may overwrite, so the name is copied before
  // returning.
  const passwd* entry = getpwuid(geteuid());
  if (entry == nullptr || entry->pw_name == nullptr) return std::nullopt;
  return std::string(entry->pw_name).substr(0, 255);
}

}  // namespace

std::string SystemPlatform::programDirectory() const {
  return askedOnce(programDirectory_, askProgramDirectory);
}

std::optional<std::string> SystemPlatform::computerName() const {
  // The outer optional in computerName_ says whether the system was asked, the inner one what it
  // answered, so a failure is remembered too and not asked again.
  return askedOnce(computerName_, askComputerName);
}

std::optional<std::string> SystemPlatform::userName() const {
  return askedOnce(userName_, askUserName);
}

std::vector<std::string> SystemPlatform::listDirectory(const std::string& path) const {
  std::vector<std::string> names;
  DIR* directory = ::opendir(path.c_str());
  // A directory that cannot be opened gives the same empty list as an empty one.
  if (directory == nullptr) return names;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(directory);
  // readdir promises no order; sorting by bytes makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool SystemPlatform::directoryExists(const std::string& path) const {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool SystemPlatform::fileExists(const std::string& path) const {
  std::error_code error;
  // Links are followed, so a dangling link does not exist here, while a directory does.
  return fs::exists(path, error);
}

std::string SystemPlatform::resolvedPath(const std::string& path) const {
  std::error_code error;
  // weakly_canonical resolves links in the part of the path that exists and tidies the rest as
  // text, so a path not yet created also gets an answer.
  const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? normalizePath(path) : resolved.string();
}

}  // namespace vlm

#endif  // !_WIN32
