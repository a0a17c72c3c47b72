#include "base/SystemPlatform.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string SystemPlatform::programDirectory() const {
  std::error_code error;
#ifdef _WIN32
  const fs::path program = fs::current_path(error);  // the Windows build asks GetModuleFileNameW
  return program.string();
#else
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return program.parent_path().string();
#endif
}

std::optional<std::string> SystemPlatform::computerName() const {
#ifdef _WIN32
  if (const char* name = std::getenv("COMPUTERNAME")) return std::string(name);
  return std::nullopt;
#else
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return std::nullopt;
  return std::string(buffer);
#endif
}

std::optional<std::string> SystemPlatform::userName() const {
#ifdef _WIN32
  if (const char* name = std::getenv("USERNAME")) return std::string(name);
  return std::nullopt;
#else
  const passwd* entry = getpwuid(geteuid());
  if (entry == nullptr || entry->pw_name == nullptr) return std::nullopt;
  return std::string(entry->pw_name).substr(0, 255);
#endif
}

std::vector<std::string> SystemPlatform::listDirectory(const std::string& path) const {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(path, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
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

bool SystemPlatform::createDirectory(const std::string& path) {
  std::error_code error;
  return fs::create_directory(path, error) && !error;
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

// A sibling of the target that the new content is written to first, so that a write that fails
// half-way leaves the old file as it was.
fs::path stagingPathFor(const fs::path& target) {
  fs::path staging = target;
  staging += ".vlm-partial";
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
