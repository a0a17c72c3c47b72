/*
 * Handles paths purely as text, without asking the file system whether anything exists.
 * Normalizing first splits off the root, then resolves the remaining components on a stack, and
 * finally joins them with the native separator. Root recognition for Windows is compiled on every
 * system, because windowsPathRootLength needs it there too, while rootOf picks the rule of the
 * running system.
 */
#include "base/Paths.h"

#include <vector>

#include "base/Platform.h"
#include "base/Text.h"

namespace vlm {

namespace {

#ifdef _WIN32
constexpr bool kWindowsPaths = true;
constexpr const char* kSeparators = "/\\";
#else
constexpr bool kWindowsPaths = false;
constexpr const char* kSeparators = "/";
#endif

}  // namespace

bool isPathSeparator(char c) { return c == '/' || (kWindowsPaths && c == '\\'); }

std::string nativePath(std::string_view windowsPath) {
  std::string out(windowsPath);
  for (char& c : out) {
    if (c == '\\') c = kPathSeparator;
  }
  return out;
}

std::string joinPath(std::string_view directory, std::string_view name) {
  // Only one separator is removed, so "a/" and "a" both give "a/b" for the name "b". An empty
  // directory still gets the separator, and the result then begins with it.
  if (!directory.empty() && isPathSeparator(directory.back())) directory.remove_suffix(1);
  std::string out;
  out.reserve(directory.size() + 1 + name.size());
  out += directory;
  out += kPathSeparator;
  out += name;
  return out;
}

std::string dropTrailingSeparator(std::string_view path) {
  if (!path.empty() && isPathSeparator(path.back())) path.remove_suffix(1);
  return std::string(path);
}

std::string parentPath(std::string_view path) {
  const std::size_t last = path.find_last_of(kSeparators);
  return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last));
}

std::string variableWithoutTrailingSeparator(const Platform& platform, const std::string& name) {
  std::string value = platform.environmentVariable(name).value_or("");
  if (!value.empty() && (value.back() == '/' || value.back() == '\\')) value.pop_back();
  return value;
}

std::string homeDirectory(const Platform& platform) {
#ifdef _WIN32
  const char* const variable = "USERPROFILE";
#else
  const char* const variable = "HOME";
#endif
  // Blanks are trimmed first, since a blank at the end would hide the trailing separator from the
  // check.
  return dropTrailingSeparator(trimControl(platform.environmentVariable(variable).value_or("")));
}

namespace {

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool startsWithDrive(std::string_view path) {
  return path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':';
}

// Roots are recognised as Windows reads them: "\\" and "/" both separate there.
bool isWindowsSeparator(char c) { return c == '/' || c == '\\'; }

bool startsWithTwoSeparators(std::string_view path) {
  return path.size() >= 2 && isWindowsSeparator(path[0]) && isWindowsSeparator(path[1]);
}

// "\\?\" (no parsing by the system) or "\\.\" (devices).
bool startsWithNamespacePrefix(std::string_view path) {
  // The size test must stand before the reads of the third and fourth characters.
  return startsWithTwoSeparators(path) && path.size() >= 4 && (path[2] == '?' || path[2] == '.') &&
         isWindowsSeparator(path[3]);
}

// The end of the component that starts at `from`, as this system separates them.
std::size_t componentEnd(std::string_view path, std::size_t from) {
  while (from < path.size() && !isPathSeparator(path[from])) ++from;
  return from;
}

// The same as Windows separates them.
std::size_t windowsComponentEnd(std::string_view path, std::size_t from) {
  while (from < path.size() && !isWindowsSeparator(path[from])) ++from;
  return from;
}

// The end of "server\share" starting at `from`.
std::size_t shareEnd(std::string_view path, std::size_t from) {
  const std::size_t server = windowsComponentEnd(path, from);
  // Without a separator after the server name there is no share, and the root ends with the
  // server. Otherwise the search goes on one past that separator.
  return server < path.size() ? windowsComponentEnd(path, server + 1) : server;
}

// The part of a path that ".." never climbs above, and whether what follows it is absolute.
struct PathRoot {
  std::size_t length = 0;  // in the path's text
  bool absolute = false;   // a ".." at the top is dropped instead of kept
};

// Recognises "\\?\C:", "\\?\UNC\server\share", "\\?\<volume>", "\\server\share", "C:" and a
// leading separator.
PathRoot windowsRootOf(std::string_view path);

PathRoot rootOf(std::string_view path) {
  if (!kWindowsPaths) return {0, !path.empty() && isPathSeparator(path[0])};
  return windowsRootOf(path);
}

PathRoot windowsRootOf(std::string_view path) {
  // This test must come before the one for shares: the prefix also starts with two separators, and
  // "?" would be taken for a server name.
  if (startsWithNamespacePrefix(path)) {
    const std::string_view rest = path.substr(4);
    const bool unc = rest.size() >= 4 && equalsIgnoreAsciiCase(rest.substr(0, 3), "UNC") && isWindowsSeparator(rest[3]);
    if (startsWithDrive(rest)) return {4 + 2, true};
    // Position 8 lies behind the four-character prefix and "UNC\". In "\\?\UNC\srv\share\x" the
    // server ends at 11 and the share at 17, which is the root length.
    if (unc) return {shareEnd(path, 8), true};
    return {windowsComponentEnd(path, 4), true};
  }
  if (startsWithTwoSeparators(path)) return {shareEnd(path, 2), true};
  // "C:\x" is absolute, but "C:x" is relative to the drive's current directory, so a ".." at its
  // top has to be kept.
  if (startsWithDrive(path)) return {2, path.size() > 2 && isWindowsSeparator(path[2])};
  return {0, !path.empty() && isWindowsSeparator(path[0])};
}

std::string withNativeSeparators(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (isPathSeparator(c)) c = kPathSeparator;
  }
  return out;
}

}  // namespace

std::size_t pathRootLength(std::string_view path) { return rootOf(path).length; }

std::size_t windowsPathRootLength(std::string_view path) { return windowsRootOf(path).length; }

// Example on a POSIX system: "/a/./b//../c" has a root of length 0 that is absolute; "b" is pushed
// and popped again by "..", leaving "a" and "c", so the result is "/a/c".
std::string normalizePath(std::string_view path) {
  const PathRoot root = rootOf(path);
  std::vector<std::string_view> parts;
  for (std::size_t at = root.length; at <= path.size();) {
    const std::size_t end = componentEnd(path, at);
    const std::string_view part = path.substr(at, end - at);
    if (part == "..") {
      // A kept ".." must not be cancelled by the next one: "../../a" stays as it is, while
      // "a/../.." becomes "..".
      if (!parts.empty() && parts.back() != "..") parts.pop_back();
      else if (!root.absolute) parts.push_back(part);
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    // Steps over the separator; after the last component this goes past the size and ends the
    // loop.
    at = end + 1;
  }
  std::string out = withNativeSeparators(path.substr(0, root.length));
  // The root's length leaves out the separator behind it, so it is put back here. "C:\" keeps its
  // separator even with no parts, a bare "\\srv\share" gains none, and "C:x" stays without one.
  if (root.absolute && (!parts.empty() || root.length < path.size())) out += kPathSeparator;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += kPathSeparator;
    out += parts[i];
  }
  return out;
}

// Works on the text alone, so symbolic links are not followed.
std::string Platform::resolvedPath(const std::string& path) const { return normalizePath(path); }

}  // namespace vlm
