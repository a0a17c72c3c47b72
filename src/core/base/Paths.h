#pragma once
// Path texts. The tool composes paths with the native separator; texts kept in the Windows form
// (template sub-directories such as "Templates\CPP\VC9_0") are converted with nativePath.
//
// A path is read the way the system reads it, once for the whole run: on Windows "\" and "/" both
// separate names, and drives, shares and the "\\?\" form are roots; on POSIX systems only "/"
// separates and only a leading "/" is a root, so a backslash or a "C:" is part of a name there.
// The directory a run creates, holds, checks and writes into is therefore always the one the
// system opens for the same text.
#include <string>
#include <string_view>

namespace vlm {

class Platform;

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// "/" and, on Windows, "\".
bool isPathSeparator(char c);

// The text with every backslash turned into the native separator.
std::string nativePath(std::string_view windowsPath);

// Directory, exactly one separator, name.
std::string joinPath(std::string_view directory, std::string_view name);

// The text without one trailing separator, if it has one.
std::string dropTrailingSeparator(std::string_view path);

// The directory part of a path: everything before its last separator; empty when it has none.
std::string parentPath(std::string_view path);

// The value of an environment variable with one trailing "\" or "/" dropped (on every system: the
// variables are set in the Windows form as often as not); empty when unset.
std::string variableWithoutTrailingSeparator(const Platform& platform, const std::string& name);

// The user's home directory as the environment gives it (HOME; USERPROFILE on Windows), blanks and
// one trailing separator dropped; empty when unset or blank.
std::string homeDirectory(const Platform& platform);

// The length of the text that names a path's root on Windows: a drive ("C:"), a share
// ("\\server\share"), or a "\\?\" prefix with what it names ("\\?\C:", "\\?\UNC\server\share"); 0 for
// any other path (a leading separator is not counted), and always 0 on POSIX systems.
std::size_t pathRootLength(std::string_view path);

// The same as Windows reads it, on every system: for path texts that the generated projects hold
// (the DLL destination directory), which the build tools read on Windows.
std::size_t windowsPathRootLength(std::string_view path);

// Resolves "." and ".." entries and repeated separators lexically, with the native separator.
// ".." never climbs above the root: a leading separator, and on Windows a drive ("C:\"), a share
// ("\\server\share") or a "\\?\" prefix with what it names ("\\?\C:", "\\?\UNC\server\share").
std::string normalizePath(std::string_view path);

}  // namespace vlm
