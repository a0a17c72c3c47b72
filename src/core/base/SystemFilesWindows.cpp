// The file operations of SystemPlatform on Windows, with the wide API.
//
// No file is written in place: the new content goes to a staging file beside the target (a fresh
// random name, created exclusively) that takes the target's name once complete, so that a file
// appears whole or not at all, and a write failing half-way leaves an old file as it was. A new
// directory can be made whole instead: its files are written straight into a hidden staging
// directory, held by its run with a named mutex, which then takes the new name in one move.
#if defined(_WIN32)

#include <windows.h>
#include <aclapi.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Paths.h"
#include "base/SystemPlatform.h"
#include "base/WideText.h"

namespace vlm {
namespace {

constexpr DWORD kLargestSingleTransfer = DWORD{1} << 30;

// An open file handle, closed when it goes out of scope unless closed before.
class OpenFile {
 public:
  explicit OpenFile(HANDLE handle) : handle_(handle) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (isOpen()) CloseHandle(handle_);
  }
  bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closes now; false when the system reports that the data could not be stored.
  bool close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

HANDLE openForReading(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

// A file on a disk (not a directory, a device such as NUL or CON, or a pipe); `size` gets its size.
bool isRegularFile(HANDLE file, unsigned long long& size) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information)) return false;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  size = (static_cast<unsigned long long>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  return true;
}

bool writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD step = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestSingleTransfer));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), step, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool copyAll(HANDLE from, HANDLE to) {
  static constexpr DWORD kBufferSize = 64 * 1024;
  std::string buffer(kBufferSize, '\0');
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from, buffer.data(), kBufferSize, &got, nullptr)) return false;
    if (got == 0) return true;
    if (!writeAll(to, std::string_view(buffer.data(), got))) return false;
  }
}

// NTFS and FAT hold at most 255 UTF-16 code units in one name. A longer one is refused here, as
// the disk would refuse it: not every layer below says so (Wine cuts such a name short).
constexpr std::size_t kLongestName = 255;
constexpr const char* kNameTooLong = "File name too long";

bool hasOverlongName(std::wstring_view path) {
  std::size_t length = 0;
  for (wchar_t c : path) {
    length = (c == L'\\' || c == L'/') ? 0 : length + 1;
    if (length > kLongestName) return true;
  }
  return false;
}

bool isDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

HANDLE createForWriting(const std::wstring& path, DWORD disposition) {
  return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A name such as "nul" or "con" opens a device, whatever the directory: nothing would reach the
// disk. The name itself is opened, not what a link there points to.
bool namesDevice(const std::wstring& path) {
  OpenFile existing(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return existing.isOpen() && GetFileType(existing.get()) != FILE_TYPE_DISK;
}

// Writes one file through `fill`, which gets a handle open for writing at the file's start.
bool writeThrough(const std::string& path, const std::function<bool(HANDLE)>& fill) {
  const std::wstring target = widePath(path);
  if (hasOverlongName(target) || isDirectory(target) || namesDevice(target)) return false;

  // The staging file is created exclusively under a fresh name (another is drawn when one is
  // taken) and renamed over the target: a link at the target's name is replaced, never written
  // through.
  std::wstring staging;
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
    staging = widePath(stagingPathBeside(path));
    handle = createForWriting(staging, CREATE_NEW);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  OpenFile staged(handle);
  if (!staged.isOpen()) return false;
  if (fill(staged.get()) && staged.close() &&
      MoveFileExW(staging.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  const DWORD error = GetLastError();
  DeleteFileW(staging.c_str());
  SetLastError(error);  // the reason of the failure, not of the clean-up
  return false;
}

// Writes a file that is not there yet straight to its name, created exclusively; what was written
// of it is removed when the write fails.
bool writeDirectly(const std::string& path, const std::function<bool(HANDLE)>& fill) {
  const std::wstring target = widePath(path);
  if (hasOverlongName(target) || namesDevice(target)) return false;
  OpenFile file(createForWriting(target, CREATE_NEW));
  if (!file.isOpen()) return false;
  if (fill(file.get()) && file.close()) return true;
  const DWORD error = GetLastError();
  DeleteFileW(target.c_str());
  SetLastError(error);
  return false;
}

// What the system says of its last failure, as one line.
std::string lastErrorText() {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
      reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  std::wstring message = length != 0 && text != nullptr ? std::wstring(text, length) : std::wstring();
  if (text != nullptr) LocalFree(text);
  while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' ||
                              message.back() == L'.')) {
    message.pop_back();
  }
  return message.empty() ? "system error " + std::to_string(code) : narrow(message);
}

// How a file reaches its name: writeThrough or writeDirectly.
using FileWriter = bool (*)(const std::string& path, const std::function<bool(HANDLE)>& fill);

// Copies a regular file byte for byte to `to` through `writer`.
bool copyThrough(FileWriter writer, const std::string& from, const std::string& to) {
  OpenFile source(openForReading(widePath(from)));
  unsigned long long size = 0;
  return source.isOpen() && isRegularFile(source.get(), size) &&
         writer(to, [&source](HANDLE file) { return copyAll(source.get(), file); });
}

// Why writing `path` failed, just after the failure: a name too long, else the system's words.
std::string writeFailureReason(const std::string& path) {
  return hasOverlongName(widePath(path)) ? kNameTooLong : lastErrorText();
}

}  // namespace

bool SystemPlatform::createDirectory(const std::string& path) {
  const std::wstring directory = widePath(path);
  if (hasOverlongName(directory)) {
    lastFailure() = kNameTooLong;
    return false;
  }
  if (CreateDirectoryW(directory.c_str(), nullptr) != 0) return true;
  lastFailure() = lastErrorText();
  return false;
}

std::optional<std::string> SystemPlatform::readFile(const std::string& path) const {
  OpenFile file(openForReading(widePath(path)));
  unsigned long long size = 0;
  if (!file.isOpen() || !isRegularFile(file.get(), size)) return std::nullopt;
  // One byte more than the size, so that the read that finds the end needs no second buffer.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2);  // the file grew while being read
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - have, kLargestSingleTransfer));
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data() + have, want, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    have += got;
  }
  bytes.resize(have);
  return bytes;
}

bool SystemPlatform::writeFile(const std::string& path, std::string_view bytes) {
  if (writeThrough(path, [bytes](HANDLE file) { return writeAll(file, bytes); })) return true;
  lastFailure() = writeFailureReason(path);
  return false;
}

bool SystemPlatform::copyFile(const std::string& from, const std::string& to) {
  if (copyThrough(writeThrough, from, to)) return true;
  lastFailure() = writeFailureReason(to);
  return false;
}

std::optional<std::string> SystemPlatform::creationRefusal(const std::string& path) const {
  const std::wstring target = widePath(path);
  if (hasOverlongName(target)) return std::string(kNameTooLong);
  // A read-only file is not replaced: the system refuses the rename over it, as the real write does.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return lastErrorText();
  }
  return std::nullopt;
}

namespace {

// Whether the file belongs to the user the process runs as: its owner is the owner the process
// gives the files it creates (the user, or the Administrators group for an elevated process).
bool ownedByThisProcess(const std::wstring& path) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  std::wstring name = path;  // some headers declare the name as not const
  if (GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                            nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  // The descriptor holds the owner; it is freed when the check is done.
  struct LocalMemory {
    HLOCAL memory;
    ~LocalMemory() { LocalFree(memory); }
  } freeDescriptor{descriptor};
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  DWORD size = 0;
  GetTokenInformation(token, TokenOwner, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  const bool got = size > 0 && GetTokenInformation(token, TokenOwner, buffer.data(), size, &size) != 0;
  CloseHandle(token);
  return got && EqualSid(owner, reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner) != 0;
}

}  // namespace

bool SystemPlatform::removeLeftoverFile(const std::string& path) {
  const std::wstring file = widePath(path);
  const DWORD attributes = GetFileAttributesW(file.c_str());
  // A directory or a link (any reparse point) stays; so does a file of another user.
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 || !ownedByThisProcess(file)) {
    return false;
  }
  return DeleteFileW(file.c_str()) != 0;
}

namespace {

// A hold on a project directory: a named mutex of this session, named after the directory's
// full path in one letter case, so that nothing is left in the directory.
class MutexHold final : public DirectoryHold {
 public:
  explicit MutexHold(HANDLE mutex) : mutex_(mutex) {}
  ~MutexHold() override {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }
  bool holds() const override { return true; }

 private:
  HANDLE mutex_;
};

std::wstring holdName(const std::string& path) {
  std::wstring full = widePath(normalizePath(path));
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  const std::size_t hash = std::hash<std::wstring>{}(full);
  return L"Local\\vlm-create-" + std::to_wstring(hash);
}

}  // namespace

std::unique_ptr<DirectoryHold> SystemPlatform::holdDirectory(const std::string& path, bool wait) {
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, holdName(path).c_str());
  if (mutex == nullptr) return std::make_unique<DirectoryHold>();  // nothing to hold it with
  const DWORD result = WaitForSingleObject(mutex, wait ? INFINITE : 0);
  if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return std::make_unique<MutexHold>(mutex);
  CloseHandle(mutex);
  return nullptr;
}

namespace {

// A staging directory held, while its run fills it, with the named mutex a hold on it would take.
class HeldStagingDirectory final : public StagingDirectory {
 public:
  HeldStagingDirectory(std::string path, std::unique_ptr<DirectoryHold> hold)
      : StagingDirectory(std::move(path)), hold_(std::move(hold)) {}

 private:
  std::unique_ptr<DirectoryHold> hold_;
};

}  // namespace

bool SystemPlatform::writeNewFile(const StagingDirectory& staging, const std::string& name,
                                  std::span<const std::string_view> pieces) {
  const std::string path = joinPath(staging.path(), name);
  // Put together first: one write call for the file rather than one for each piece.
  const std::string bytes = joinPieces(pieces);
  if (writeDirectly(path, [&bytes](HANDLE file) { return writeAll(file, bytes); })) return true;
  lastFailure() = writeFailureReason(path);
  return false;
}

bool SystemPlatform::copyNewFile(const std::string& from, const StagingDirectory& staging, const std::string& name) {
  const std::string to = joinPath(staging.path(), name);
  if (copyThrough(writeDirectly, from, to)) return true;
  lastFailure() = writeFailureReason(to);
  return false;
}

std::unique_ptr<StagingDirectory> SystemPlatform::createStagingDirectory(const std::string& target) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = stagingPathBeside(target);
    const std::wstring directory = widePath(path);
    if (hasOverlongName(directory)) return nullptr;
    if (CreateDirectoryW(directory.c_str(), nullptr) == 0) {
      if (GetLastError() == ERROR_ALREADY_EXISTS) continue;
      lastFailure() = lastErrorText();
      return nullptr;
    }
    // Taken for a leftover by another run in the moment before the hold (which removes it): another
    // name is drawn.
    std::unique_ptr<DirectoryHold> hold = holdDirectory(path, false);
    if (hold && hold->holds() && isDirectory(directory)) {
      return std::make_unique<HeldStagingDirectory>(path, std::move(hold));
    }
    if (hold && !hold->holds()) {  // nothing to hold it with: the files are written one by one
      RemoveDirectoryW(directory.c_str());
      return nullptr;
    }
  }
  return nullptr;
}

bool SystemPlatform::moveStagingDirectory(const StagingDirectory& staging, const std::string& target) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when anything is at the target's name.
  if (MoveFileExW(widePath(staging.path()).c_str(), widePath(target).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
  lastFailure() = lastErrorText();
  return false;
}

bool SystemPlatform::removeLeftoverDirectory(const std::string& path) {
  const std::wstring directory = widePath(path);
  const DWORD attributes = GetFileAttributesW(directory.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 || !ownedByThisProcess(directory)) {
    return false;
  }
  const std::unique_ptr<DirectoryHold> hold = holdDirectory(path, false);  // a running run holds it
  if (!hold || !hold->holds()) return false;
  WIN32_FIND_DATAW entry{};
  const HANDLE listing = FindFirstFileW((directory + L"\\*").c_str(), &entry);
  if (listing != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring file = directory + L"\\" + entry.cFileName;
      if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
          ownedByThisProcess(file)) {
        DeleteFileW(file.c_str());
      }
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
  }
  return RemoveDirectoryW(directory.c_str()) != 0;
}

}  // namespace vlm

#endif  // _WIN32
