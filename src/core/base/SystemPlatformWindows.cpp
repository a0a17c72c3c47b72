// SystemPlatform on Windows: everything through the wide API, texts converted from and to UTF-8
// at this edge. The file operations are in SystemFilesWindows.cpp.
#if defined(_WIN32)

#include <windows.h>
#include <lmcons.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/SystemPlatform.h"
#include "base/Paths.h"
#include "base/Utf8Path.h"
#include "base/WideText.h"

namespace vlm {

// Tries a buffer of 256 units and grows it to the size the system asks for. A value of 300 units
// makes the first call return 301; the second, with a buffer of 301, returns 300, which is less
// than the buffer and so complete. It loops because the value may grow between two calls.
std::optional<std::string> SystemPlatform::environmentVariable(const std::string& name) const {
  const std::wstring wideName = widen(name);
  std::wstring value(256, L'\0');
  for (;;) {
    // A length of zero means either no such variable or an empty value, and the last error tells
    // them apart. It is cleared first so that an older error is not taken for this call's.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (length < value.size()) {
      value.resize(length);
      return narrow(value);
    }
    value.assign(length, L'\0');  // the length asked for includes the terminating zero
  }
}

namespace {

// GetModuleFileNameW returns the buffer's size when the name is cut short, so only a smaller
// length is a complete name. The buffer doubles until then: 260, 520, 1040 units.
std::string askProgramDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: the whole name did not fit
  }
  // Cuts the file name and the separator before it: "C:\tools\app.exe" becomes "C:\tools".
  const std::size_t last = path.find_last_of(L"\\/");
  if (last != std::wstring::npos) path.resize(last);
  return narrow(path);
}

std::optional<std::string> askComputerName() {
  wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  // On success the size no longer counts the terminating zero, unlike that of GetUserNameW below.
  if (!GetComputerNameW(buffer, &size)) return std::nullopt;
  return narrow(std::wstring_view(buffer, size));
}

std::optional<std::string> askUserName() {
  wchar_t buffer[UNLEN + 1] = {};
  DWORD size = UNLEN + 1;
  // A size of zero is refused because size - 1 would wrap round to a huge length.
  if (!GetUserNameW(buffer, &size) || size == 0) return std::nullopt;
  return narrow(std::wstring_view(buffer, size - 1));  // the size counts the terminating zero
}

}  // namespace

std::string SystemPlatform::programDirectory() const {
  return askedOnce(programDirectory_, askProgramDirectory);
}

std::optional<std::string> SystemPlatform::computerName() const {
  return askedOnce(computerName_, askComputerName);
}

std::optional<std::string> SystemPlatform::userName() const {
  // An answer of nullopt is kept as well, so a failed call is not repeated.
  return askedOnce(userName_, askUserName);
}

std::vector<std::string> SystemPlatform::listDirectory(const std::string& path) const {
  std::vector<std::string> names;
  std::wstring pattern = widePath(path);
  // The search takes a pattern, not a directory: "C:\data" becomes "C:\data\*", and "C:\" gets no
  // second separator. An empty path becomes "*", the current directory.
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW entry;
  // FindExInfoBasic leaves out the short 8.3 names, which nothing here reads.
  const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                         nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(narrow(name));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  // Sorted after conversion, by UTF-8 bytes, as on POSIX systems.
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

DWORD attributesOf(const std::string& path) { return GetFileAttributesW(widePath(path).c_str()); }

}  // namespace

bool SystemPlatform::directoryExists(const std::string& path) const {
  const DWORD attributes = attributesOf(path);
  // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit among them, so without the first
  // test a missing path would pass for a directory.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool SystemPlatform::fileExists(const std::string& path) const {
  return attributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

// The attributes of a link are its own: a dangling link is there as well.
bool SystemPlatform::nameTaken(const std::string& path) const { return fileExists(path); }

std::string SystemPlatform::resolvedPath(const std::string& path) const {
  std::error_code error;
  const std::filesystem::path resolved =
      std::filesystem::weakly_canonical(std::filesystem::absolute(utf8Path(path), error), error);
  if (error) return normalizePath(path);
  // u8string gives UTF-8 whatever the ANSI code page is; string() would convert to that code page.
  const std::u8string text = resolved.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace vlm

#endif  // _WIN32
