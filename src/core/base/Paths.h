#pragma once
// Path texts. The tool composes paths with the native separator; texts kept in the Windows form
// (template sub-directories such as "Templates\CPP\VC9_0") are converted with nativePath.
#include <string>
#include <string_view>

namespace vlm {

class Platform;

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

bool isPathSeparator(char c);

// The text with every backslash turned into the native separator.
std::string nativePath(std::string_view windowsPath);

// Directory, exactly one separator, name.
std::string joinPath(std::string_view directory, std::string_view name);

// The text without one trailing separator ("\" or "/"), if it has one.
std::string dropTrailingSeparator(std::string_view path);

// The directory part of a path: everything before its last separator; empty when it has none.
std::string parentPath(std::string_view path);

// The value of an environment variable with one trailing separator dropped; empty when unset.
std::string variableWithoutTrailingSeparator(const Platform& platform, const std::string& name);

// The user's home directory as the environment gives it (HOME; USERPROFILE on Windows), blanks and
// one trailing separator dropped; empty when unset or blank.
std::string homeDirectory(const Platform& platform);

// The length of the text that names a path's root: a drive ("C:"), a share ("\\server\share"), or a
// "\\?\" prefix with what it names ("\\?\C:", "\\?\UNC\server\share"); 0 for any other path
// (a leading separator is not counted).
std::size_t pathRootLength(std::string_view path);

// Resolves "." and ".." entries and repeated separators lexically, with the native separator.
// ".." never climbs above the root: a leading separator, a drive ("C:\"), a share
// ("\\server\share") or a "\\?\" prefix with what it names ("\\?\C:", "\\?\UNC\server\share").
std::string normalizePath(std::string_view path);

}  // namespace vlm
