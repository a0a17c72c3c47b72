// The file operations of SystemPlatform with the system's own calls, on systems with POSIX files.
//
// No file is written in place: new content goes to a staging file beside the target, created
// exclusively under a random name without following links, and is renamed over the target once
// complete. So a file appears whole or not at all, even when the process is killed, and a link at
// either name never leads the write outside the directory. A directory is held against other runs
// with an advisory lock on the directory itself, which leaves nothing behind.
#if !defined(_WIN32)

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "base/SystemPlatform.h"

namespace vlm {
namespace {

constexpr std::size_t kLargestSingleTransfer = std::size_t{1} << 30;

// An open file descriptor, closed when it goes out of scope unless closed before.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (isOpen()) ::close(descriptor_);
  }
  bool isOpen() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }
  int release() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return descriptor;
  }
  // Closes now; false when the system reports that the data could not be stored.
  bool close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), std::min(bytes.size(), kLargestSingleTransfer));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool copyByReading(int from, int to) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!writeAll(to, std::string_view(buffer, static_cast<std::size_t>(got)))) return false;
  }
}

// Copies everything from the current position to the end, inside the kernel where it can.
// `size` is the size the source had when opened.
bool copyAll(int from, int to, off_t size) {
#if defined(__linux__)
  for (off_t copied = 0;;) {
    const ssize_t step = ::copy_file_range(from, nullptr, to, nullptr, kLargestSingleTransfer, 0);
    if (step > 0) {
      copied += step;
      continue;
    }
    if (step < 0 && errno == EINTR) continue;
    // Some file systems cannot copy between these two files, and some report an end at once:
    // copied through a buffer instead, nothing being lost.
    const bool unsupported = step == 0 ? size > 0 : (errno == EXDEV || errno == ENOSYS ||
                                                      errno == EINVAL || errno == EOPNOTSUPP);
    if (copied == 0 && unsupported) break;
    return step == 0;
  }
#else
  (void)size;
#endif
  return copyByReading(from, to);
}

// The directory part of a path, "." for a bare name.
std::string directoryOf(const std::string& path) {
  const std::size_t last = path.find_last_of('/');
  if (last == std::string::npos) return ".";
  return last == 0 ? "/" : path.substr(0, last);
}

// A fresh staging file beside `path`, created exclusively: an entry that is already there under the
// drawn name (a file, or a link, which is never followed) makes another name be drawn.
OpenFile createStagingFile(const std::string& path, mode_t mode, std::string& stagingPath) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    stagingPath = stagingPathBeside(path);
    OpenFile staged(::open(stagingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (staged.isOpen() || errno != EEXIST) return OpenFile(staged.release());
  }
  return OpenFile(-1);
}

// Writes one file through `fill`, which gets a descriptor open for writing at the file's start.
// `mode` gives the permissions of a file that is created. `failure` gets the system's reason.
bool writeThrough(const std::string& path, mode_t mode, const std::function<bool(int)>& fill,
                  std::string& failure) {
  std::string staging;
  OpenFile staged = createStagingFile(path, mode, staging);
  if (!staged.isOpen()) {
    failure = std::strerror(errno);
    return false;
  }
  // rename replaces the entry at the target's name, a link there included, and follows nothing;
  // a directory there makes it fail.
  if (fill(staged.get()) && staged.close() && ::rename(staging.c_str(), path.c_str()) == 0) return true;
  failure = std::strerror(errno);
  ::unlink(staging.c_str());
  return false;
}

}  // namespace

bool SystemPlatform::createDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  lastFailure_ = std::strerror(errno);
  return false;
}

std::optional<std::string> SystemPlatform::readFile(const std::string& path) const {
  OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // One byte more than the size, so that the read that finds the end needs no second buffer.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2);  // the file grew while being read
    const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

bool SystemPlatform::writeFile(const std::string& path, std::string_view bytes) {
  return writeThrough(path, 0666, [bytes](int descriptor) { return writeAll(descriptor, bytes); },
                      lastFailure_);
}

bool SystemPlatform::copyFile(const std::string& from, const std::string& to) {
  OpenFile source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!source.isOpen() || ::fstat(source.get(), &status) != 0) {
    lastFailure_ = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    lastFailure_ = "not a regular file";
    return false;
  }
  const mode_t permissions = status.st_mode & 07777;
  // The copy gets the permissions of the original, whatever the process's file creation mask.
  return writeThrough(to, permissions, [&source, &status, permissions](int descriptor) {
    return ::fchmod(descriptor, permissions) == 0 && copyAll(source.get(), descriptor, status.st_size);
  }, lastFailure_);
}

std::optional<std::string> SystemPlatform::creationRefusal(const std::string& path) const {
  if (path.size() >= PATH_MAX) return std::string(std::strerror(ENAMETOOLONG));
  const std::string directory = directoryOf(path);
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // The name limit of the nearest directory that exists: the file system that would hold it.
  std::string existing = directory;
  while (::access(existing.c_str(), F_OK) != 0 && existing != "/" && existing != ".") existing = directoryOf(existing);
  const long nameMax = ::pathconf(existing.c_str(), _PC_NAME_MAX);
  if (nameMax > 0 && name.size() > static_cast<std::size_t>(nameMax)) return std::string(std::strerror(ENAMETOOLONG));
  // Write and search permission in the directory, for the effective user as the real run has it.
  if (existing == directory && ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return std::string(std::strerror(errno));
  }
  return std::nullopt;
}

namespace {

// An advisory lock on an open directory, given up with the descriptor.
class LockedDirectory final : public DirectoryHold {
 public:
  explicit LockedDirectory(int descriptor) : directory_(descriptor) {}

 private:
  OpenFile directory_;
};

}  // namespace

std::unique_ptr<DirectoryHold> SystemPlatform::holdDirectory(const std::string& path, bool wait) {
  OpenFile directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.isOpen()) return std::make_unique<DirectoryHold>();
  int locked;
  do {
    locked = ::flock(directory.get(), LOCK_EX | (wait ? 0 : LOCK_NB));
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    if (errno == EWOULDBLOCK) return nullptr;
    return std::make_unique<DirectoryHold>();  // a file system without locks: held by nothing
  }
  return std::make_unique<LockedDirectory>(directory.release());
}

}  // namespace vlm

#endif  // !_WIN32
