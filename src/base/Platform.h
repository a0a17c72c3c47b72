#pragma once
// What the core takes from the operating system: environment, its own location, the names of
// computer and user, the file system and fresh GUIDs. Tests put a double in its place (tests/support/FakePlatform.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

class Platform {
 public:
  virtual ~Platform() = default;

  // The value of an environment variable, read with its name exactly as spelled;
  // nothing when it is not set.
  virtual std::optional<std::string> environmentVariable(const std::string& name) const = 0;
  // Directory that holds the running program, absolute, without a trailing separator.
  virtual std::string programDirectory() const = 0;
  virtual std::optional<std::string> computerName() const = 0;
  virtual std::optional<std::string> userName() const = 0;
  // A GUID no other call returns, as the IDEs write it in project files: 32 upper-case hexadecimal
  // digits in groups of 8-4-4-4-12, in curly braces. By default a random one from the system's
  // random source (base/Guid.cpp); tests put numbered ones in its place.
  virtual std::string newGuid();

  // Every entry of a directory (files, sub-directories, links, hidden ones), without "." and "..",
  // sorted by name in byte order. Empty when the directory cannot be read.
  virtual std::vector<std::string> listDirectory(const std::string& path) const = 0;
  virtual bool directoryExists(const std::string& path) const = 0;
  virtual bool fileExists(const std::string& path) const = 0;
  // Creates one directory; false when it could not be created (including when it exists).
  virtual bool createDirectory(const std::string& path) = 0;

  // The whole content of a regular file; nothing when it cannot be read.
  virtual std::optional<std::string> readFile(const std::string& path) const = 0;
  // Creates or replaces a file with exactly these bytes; false on any failure. A failed write
  // leaves a file that was there as it was, and no part of a new one.
  virtual bool writeFile(const std::string& path, std::string_view bytes) = 0;
  // Copies a regular file byte for byte, replacing an existing target; false on any failure,
  // which leaves the target as a failed writeFile does.
  virtual bool copyFile(const std::string& from, const std::string& to) = 0;
};

}  // namespace vlm
