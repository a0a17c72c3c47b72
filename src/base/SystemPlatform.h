#pragma once
// The real operating system behind the Platform interface: SystemPlatform.cpp and
// SystemFilesPosix.cpp on POSIX systems, SystemPlatformWindows.cpp and SystemFilesWindows.cpp on
// Windows. Paths, names and values are UTF-8 on every system.
#include "base/Platform.h"

namespace vlm {

// What is appended to a file's name for the sibling that new content goes to before it replaces
// an existing file.
inline constexpr std::string_view kStagingSuffix = ".vlm-partial";

class SystemPlatform final : public Platform {
 public:
  std::optional<std::string> environmentVariable(const std::string& name) const override;
  std::string programDirectory() const override;
  std::optional<std::string> computerName() const override;
  std::optional<std::string> userName() const override;
  std::vector<std::string> listDirectory(const std::string& path) const override;
  bool directoryExists(const std::string& path) const override;
  bool fileExists(const std::string& path) const override;
  bool createDirectory(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path) const override;
  bool writeFile(const std::string& path, std::string_view bytes) override;
  bool copyFile(const std::string& from, const std::string& to) override;

 private:
  // Asked of the system once: neither changes while the program runs, and finding the user's
  // name can mean reading the user database.
  mutable std::optional<std::string> programDirectory_;
  mutable std::optional<std::optional<std::string>> userName_;
};

}  // namespace vlm
