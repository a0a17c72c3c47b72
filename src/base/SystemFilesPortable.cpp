// The file operations of SystemPlatform through the standard library, for systems without POSIX
// files. Every write goes to a staging file beside the target (stagingFileName) that is renamed
// over the target once complete, so that a write failing half-way leaves an existing file as it
// was. The standard library can neither create a file exclusively nor lock a directory: a system
// layer of its own should (see Platform.h); here a staging name that is taken is not used, and a
// held directory is held by nothing.
#if defined(_WIN32)

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/SystemPlatform.h"

namespace fs = std::filesystem;

namespace vlm {

bool SystemPlatform::createDirectory(const std::string& path) {
  std::error_code error;
  if (fs::create_directory(path, error) && !error) return true;
  lastFailure_ = error ? error.message() : "File exists";
  return false;
}

std::optional<std::string> SystemPlatform::creationRefusal(const std::string& path) const {
  (void)path;
  return std::nullopt;
}

std::unique_ptr<DirectoryHold> SystemPlatform::holdDirectory(const std::string& path, bool wait) {
  (void)path;
  (void)wait;
  return std::make_unique<DirectoryHold>();
}

std::optional<std::string> SystemPlatform::readFile(const std::string& path) const {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

namespace {

fs::path stagingPathFor(const fs::path& target) {
  std::error_code error;
  fs::path staging;
  do {
    staging = target.parent_path() / stagingFileName();
  } while (fs::exists(fs::symlink_status(staging, error)));
  return staging;
}

bool replaceWithStaged(const fs::path& staging, const fs::path& target) {
  std::error_code error;
  fs::rename(staging, target, error);
  if (error) fs::remove(staging, error);
  return !error;
}

}  // namespace

bool SystemPlatform::writeFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  if (fs::is_directory(path, error)) return false;
  const fs::path staging = stagingPathFor(path);
  {
    std::ofstream out(staging, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail()) {
      fs::remove(staging, error);
      return false;
    }
  }
  return replaceWithStaged(staging, path);
}

bool SystemPlatform::copyFile(const std::string& from, const std::string& to) {
  std::error_code error;
  if (!fs::is_regular_file(from, error) || fs::is_directory(to, error)) return false;
  const fs::path staging = stagingPathFor(to);
  fs::copy_file(from, staging, fs::copy_options::overwrite_existing, error);
  if (error) {
    fs::remove(staging, error);
    return false;
  }
  return replaceWithStaged(staging, to);
}

}  // namespace vlm

#endif  // _WIN32
