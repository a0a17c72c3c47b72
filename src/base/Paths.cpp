/*
 * Handles paths as plain text without asking the file system, so no link is resolved and no path
 * is checked for existence. Both slash kinds count as separators on input, while joining and
 * normalizing write the platform's own.
 */
#include "base/Paths.h"

#include <vector>

#include "base/Platform.h"

namespace vlm {

bool isPathSeparator(char c) { return c == '/' || c == '\\'; }

std::string nativePath(std::string_view windowsPath) {
  std::string out(windowsPath);
  for (char& c : out) {
    if (c == '\\') c = kPathSeparator;
  }
  return out;
}

// Dropping one separator first makes "dir/" and "dir" join alike; "/" becomes empty there, and the
// join still gives "/name".
std::string joinPath(std::string_view directory, std::string_view name) {
  std::string out = dropTrailingSeparator(directory);
  out += kPathSeparator;
  out += name;
  return out;
}

std::string dropTrailingSeparator(std::string_view path) {
  if (!path.empty() && isPathSeparator(path.back())) path.remove_suffix(1);
  return std::string(path);
}

std::string parentPath(std::string_view path) {
  const std::size_t last = path.find_last_of("/\\");
  return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last));
}

std::string variableWithoutTrailingSeparator(const Platform& platform, const std::string& name) {
  return dropTrailingSeparator(platform.environmentVariable(name).value_or(""));
}

// Keeps the parts as a stack: ".." removes the part before it, stays at the front of a relative
// path and is dropped at the root. So "a/./b/../c" gives "a/c", and "a/.." gives an empty string.
std::string normalizePath(std::string_view path) {
  const bool absolute = !path.empty() && isPathSeparator(path.front());
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&] {
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") parts.pop_back();
      else if (!absolute) parts.push_back(part);
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  };
  for (char c : path) {
    if (isPathSeparator(c)) flush();
    else part += c;
  }
  flush();
  std::string out = absolute ? std::string(1, kPathSeparator) : std::string();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += kPathSeparator;
    out += parts[i];
  }
  return out;
}

}  // namespace vlm
