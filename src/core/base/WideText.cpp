/*
 * Converts between UTF-8 and the UTF-16 of the Windows calls, and prepares paths for them. Each
 * conversion calls the system twice, first to measure and then to fill. Paths too long for the
 * classic limit are made absolute and given the long-path prefix; shorter ones pass unchanged.
 */
#include "base/WideText.h"

#if defined(_WIN32)
#include <windows.h>

#include <limits>

namespace vlm {

std::wstring widen(std::string_view utf8) {
  // The system calls take int lengths and fail on zero, so empty and larger texts return empty
  // here.
  if (utf8.empty() || utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
  return out;
}

std::string narrow(std::wstring_view utf16) {
  if (utf16.empty() || utf16.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
  const int size = static_cast<int>(utf16.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), length, nullptr, nullptr);
  return out;
}

namespace {

// Directories are created one by one, and CreateDirectoryW takes 12 code units less than the
// other calls (room for an 8.3 name inside).
constexpr std::size_t kLongestClassicPath = MAX_PATH - 12 - 1;

bool hasLongPathPrefix(std::wstring_view path) { return path.substr(0, 4) == L"\\\\?\\"; }

std::wstring fullPath(const std::wstring& path) {
  // This length counts the terminating zero, while the one written below does not.
  const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
  // A result that no longer fits, as when the current directory changed in between, falls back to
  // the path as given.
  if (written == 0 || written >= length) return path;
  full.resize(written);
  return full;
}

}  // namespace

std::wstring widePath(std::string_view utf8) {
  std::wstring path = widen(utf8);
  if (path.size() <= kLongestClassicPath || hasLongPathPrefix(path)) return path;
  // The prefix turns off the system's own tidying of paths, so this must come first.
  const std::wstring full = fullPath(path);  // also turns "/" into "\" and resolves "." and ".."
  // "\\server\share" becomes "\\?\UNC\server\share", and "C:\data" would become "\\?\C:\data".
  if (full.substr(0, 2) == L"\\\\") return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace vlm
#endif  // _WIN32
