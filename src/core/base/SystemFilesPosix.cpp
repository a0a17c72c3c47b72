// The file operations of SystemPlatform with the system's own calls, on systems with POSIX files.
//
// No file is written in place: new content goes to a staging file beside the target, created
// exclusively under a random name without following links, and is renamed over the target once
// complete. So a file appears whole or not at all, even when the process is killed, and a link at
// either name never leads the write outside the directory. A directory is held against other runs
// with an advisory lock on a lock file named after the directory's identity in the system's
// temporary directory (holdDirectory says why not on the directory itself). A new directory can
// be made whole instead: its files are written straight into a hidden staging directory, locked
// by its maker while it fills it, which is then renamed to the new name in one step.
#if !defined(_WIN32)

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/stat.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// Writes the pieces one after the other, as many as the system takes in one call at a time.
bool writeAllPieces(int descriptor, std::span<const std::string_view> pieces) {
  std::vector<iovec> vectors;
  vectors.reserve(pieces.size());
  for (const std::string_view piece : pieces) {
    if (!piece.empty()) vectors.push_back({const_cast<char*>(piece.data()), piece.size()});
  }
  std::size_t first = 0;  // the first vector not yet written whole
  while (first < vectors.size()) {
    const auto count = static_cast<int>(std::min<std::size_t>(vectors.size() - first, IOV_MAX));
    const ssize_t written = ::writev(descriptor, vectors.data() + first, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    auto left = static_cast<std::size_t>(written);
    while (first < vectors.size() && left >= vectors[first].iov_len) left -= vectors[first++].iov_len;
    if (left > 0) {  // a vector written in part: the rest of it goes first next time
      vectors[first].iov_base = static_cast<char*>(vectors[first].iov_base) + left;
      vectors[first].iov_len -= left;
    }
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

// Copies from the current position to the end, inside the kernel where it can; `size` is the size
// the source had when opened, and a copy that reached it is complete.
bool copyAll(int from, int to, off_t size) {
#if defined(__linux__)
  for (off_t copied = 0;;) {
    const ssize_t step = ::copy_file_range(from, nullptr, to, nullptr, kLargestSingleTransfer, 0);
    if (step > 0) {
      copied += step;
      if (copied >= size) return true;  // all of it, as the file stood when opened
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
  lastFailure() = std::strerror(errno);
  return false;
}

namespace {

// The whole content of an open regular file of `size` bytes, read from its start.
std::optional<std::string> readToEnd(const OpenFile& file, off_t size) {
  // One byte more than the size, so that the read that finds the end needs no second buffer.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2);  // the file grew while being read
    const std::size_t wanted = bytes.size() - have;
    const ssize_t got = ::read(file.get(), bytes.data() + have, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    have += static_cast<std::size_t>(got);
    // A regular file gives less than asked only at its end.
    if (got == 0 || static_cast<std::size_t>(got) < wanted) break;
  }
  bytes.resize(have);
  return bytes;
}

// The regular file at `path` opened for reading, `status` its state; not open when it is no
// regular file or cannot be read.
OpenFile openRegularFile(const std::string& path, struct stat& status) {
  OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return OpenFile(-1);
  return OpenFile(file.release());
}

}  // namespace

std::optional<std::string> SystemPlatform::readFile(const std::string& path) const {
  struct stat status {};
  const OpenFile file = openRegularFile(path, status);
  if (!file.isOpen()) return std::nullopt;
  return readToEnd(file, status.st_size);
}

bool SystemPlatform::fileHolds(const std::string& path, std::span<const std::string_view> pieces) const {
  struct stat status {};
  const OpenFile file = openRegularFile(path, status);
  if (!file.isOpen()) return false;
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  if (static_cast<std::uintmax_t>(status.st_size) != size) return false;
  // Compared a block at a time: the file is never held whole.
  PiecesMatcher matcher(pieces);
  std::array<char, 65536> block;
  for (;;) {
    const ssize_t got = ::read(file.get(), block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return matcher.atEnd();
    if (!matcher.matchesNext(std::string_view(block.data(), static_cast<std::size_t>(got)))) return false;
  }
}

bool SystemPlatform::writeFile(const std::string& path, std::string_view bytes) {
  return writeThrough(path, 0666, [bytes](int descriptor) { return writeAll(descriptor, bytes); },
                      lastFailure());
}

namespace {

// Opens the regular file to copy from; `failure` gets the reason when it cannot be used.
OpenFile openCopySource(const std::string& from, struct stat& status, std::string& failure) {
  OpenFile source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source.isOpen() || ::fstat(source.get(), &status) != 0) {
    failure = std::strerror(errno);
    return OpenFile(-1);
  }
  if (!S_ISREG(status.st_mode)) {
    failure = "not a regular file";
    return OpenFile(-1);
  }
  return OpenFile(source.release());
}

// A fill of a copy: the file gets exactly the original's permissions, whatever the process's file
// creation mask, then `bytes` fills it.
std::function<bool(int)> copyFill(mode_t permissions, std::function<bool(int)> bytes) {
  return [permissions, bytes = std::move(bytes)](int descriptor) {
    return ::fchmod(descriptor, permissions) == 0 && bytes(descriptor);
  };
}

// What fills a copy of `source`: its bytes and its permissions.
std::function<bool(int)> copyOf(const OpenFile& source, const struct stat& status) {
  return copyFill(status.st_mode & 07777,
                  [&source, &status](int descriptor) { return copyAll(source.get(), descriptor, status.st_size); });
}

// Where a file of a staging directory is created: a name in the directory that `directory`
// (a descriptor, or AT_FDCWD for a path) leads to.
struct NewFilePlace {
  int directory;
  std::string name;
};

// Writes a file that is not there yet straight to its name, created exclusively (nothing already
// there is opened, a link included); what was written of it is removed when the write fails.
bool writeDirectly(const NewFilePlace& place, mode_t mode, const std::function<bool(int)>& fill,
                   std::string& failure) {
  OpenFile file(::openat(place.directory, place.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         mode));
  if (!file.isOpen()) {
    failure = std::strerror(errno);
    return false;
  }
  if (fill(file.get()) && file.close()) return true;
  failure = std::strerror(errno);
  ::unlinkat(place.directory, place.name.c_str(), 0);
  return false;
}

}  // namespace

bool SystemPlatform::copyFile(const std::string& from, const std::string& to) {
  struct stat status {};
  const OpenFile source = openCopySource(from, status, lastFailure());
  return source.isOpen() && writeThrough(to, status.st_mode & 07777, copyOf(source, status), lastFailure());
}

namespace {

std::string reasonOf(int error) { return std::strerror(error); }

// Whether the entry at `path` can be removed or replaced by a rename, as the kernel decides for a
// directory with the sticky bit (such as /tmp): only by the owner of the entry or of the
// directory, or by a user with the power to override owners (root).
bool stickyDirectoryKeeps(const struct stat& directory, const struct stat& entry) {
  if ((directory.st_mode & S_ISVTX) == 0) return false;
  const uid_t user = ::geteuid();
  return user != 0 && entry.st_uid != user && directory.st_uid != user;
}

// Whether the system marks the entry immutable or append-only, which keeps even root from
// replacing it or writing into it (chattr +i, +a).
bool isImmutable(const std::string& path) {
#if defined(__linux__) && defined(STATX_ATTR_IMMUTABLE)
  struct statx status {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &status) != 0) return false;
  const std::uint64_t locked = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
  return (status.stx_attributes_mask & locked) != 0 && (status.stx_attributes & locked) != 0;
#else
  (void)path;
  return false;
#endif
}

// The nearest directory along `directory` whose entry is there (a link not followed), and the
// system's reason when that entry cannot be used as a directory: a dangling link or a loop of
// links is there, but a write through it fails.
std::string nearestEntry(std::string directory, std::optional<std::string>& unusable) {
  struct stat status {};
  while (::lstat(directory.c_str(), &status) != 0 && directory != "/" && directory != ".") {
    directory = directoryOf(directory);
  }
  if (::stat(directory.c_str(), &status) != 0) unusable = reasonOf(errno);
  else if (!S_ISDIR(status.st_mode)) unusable = reasonOf(ENOTDIR);
  return directory;
}

// Why the entry at `path` in `directory` (both there) cannot be replaced, or nothing.
std::optional<std::string> replacementRefusal(const std::string& directory, const std::string& path) {
  struct stat directoryStatus {}, entryStatus {};
  if (::stat(directory.c_str(), &directoryStatus) != 0) return reasonOf(errno);
  if (isImmutable(directory)) return reasonOf(EPERM);
  if (::lstat(path.c_str(), &entryStatus) != 0) return std::nullopt;  // nothing to replace
  if (isImmutable(path) || stickyDirectoryKeeps(directoryStatus, entryStatus)) return reasonOf(EPERM);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SystemPlatform::creationRefusal(const std::string& path) const {
  if (path.size() >= PATH_MAX) return reasonOf(ENAMETOOLONG);
  const std::string directory = directoryOf(path);
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // The name limit of the nearest directory that is there: the file system that would hold it.
  std::optional<std::string> unusable;
  const std::string existing = nearestEntry(directory, unusable);
  if (unusable) return unusable;
  const long nameMax = ::pathconf(existing.c_str(), _PC_NAME_MAX);
  if (nameMax > 0 && name.size() > static_cast<std::size_t>(nameMax)) return reasonOf(ENAMETOOLONG);
  if (existing != directory) return std::nullopt;
  // Write and search permission in the directory, for the effective user as the real run has it.
  if (::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return reasonOf(errno);
  return replacementRefusal(directory, path);
}

bool SystemPlatform::nameTaken(const std::string& path) const {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

bool SystemPlatform::removeLeftoverFile(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
    return false;
  }
  return ::unlink(path.c_str()) == 0;
}

namespace {

// Where the lock files of held directories are: the one temporary directory that every user of the
// system shares (a per-user one such as $TMPDIR would let two users write into one directory).
constexpr const char* kLockDirectory = "/tmp";

// The lock file of a directory, named after the directory's identity (device and inode) rather than
// its path, so that every path leading to it (links, "..", relative paths) finds the same lock.
std::string lockFilePath(const struct stat& directory) {
  return std::string(kLockDirectory) + "/.vlm-hold-" + std::to_string(static_cast<unsigned long long>(directory.st_dev)) +
         "-" + std::to_string(static_cast<unsigned long long>(directory.st_ino));
}

// Opens the lock file, creating it when missing. It is opened for reading only: that is enough to
// lock it, and so another user's lock file serves as well. A file of another user is opened without
// O_CREAT, which the system refuses in a shared sticky directory (fs.protected_regular); a link or
// anything but a regular file at its name is never opened.
OpenFile openLockFile(const std::string& path) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) {
      descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (descriptor < 0 && errno == EEXIST) continue;  // another run made it first
      if (descriptor >= 0) ::fchmod(descriptor, 0644);   // readable by every user, whatever the umask
    }
    OpenFile file(descriptor);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return OpenFile(-1);
    return OpenFile(file.release());
  }
  return OpenFile(-1);
}

// True when `file` is still the file at `path`: the run that held it before may have removed it
// between our open and our lock, and a lock on a removed file keeps nobody out.
bool isStillAt(const OpenFile& file, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(file.get(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// An advisory lock on a directory's lock file. The lock file is removed before the lock is given
// up, so nothing is left behind; a run waiting on the removed file finds that out (isStillAt) and
// takes the lock on the next one.
class LockedDirectory final : public DirectoryHold {
 public:
  LockedDirectory(int descriptor, std::string lockPath) : lock_(descriptor), lockPath_(std::move(lockPath)) {}
  ~LockedDirectory() override { ::unlink(lockPath_.c_str()); }  // another user's file in /tmp stays
  bool holds() const override { return true; }

 private:
  OpenFile lock_;
  std::string lockPath_;
};

}  // namespace

// Why not a lock on the directory itself: flock needs a descriptor opened for reading or writing,
// and a directory opens only for reading, which a directory the user may write into but not list
// (mode 0300) refuses; a descriptor opened with O_PATH (or O_SEARCH) is refused by flock and by
// fcntl's locks alike (EBADF). So the directory is only looked at (stat, which needs search
// permission along the path and nothing of the directory itself), and the lock is taken on a file
// of its own outside it.
std::unique_ptr<DirectoryHold> SystemPlatform::holdDirectory(const std::string& path, bool wait) {
  struct stat directory {};
  if (::stat(path.c_str(), &directory) != 0 || !S_ISDIR(directory.st_mode)) return std::make_unique<DirectoryHold>();
  const std::string lockPath = lockFilePath(directory);
  for (;;) {
    OpenFile lock = openLockFile(lockPath);
    if (!lock.isOpen()) return std::make_unique<DirectoryHold>();  // nowhere to lock: held by nothing
    int locked;
    do {
      locked = ::flock(lock.get(), LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      if (errno == EWOULDBLOCK) return nullptr;
      return std::make_unique<DirectoryHold>();  // a file system without locks: held by nothing
    }
    if (isStillAt(lock, lockPath)) return std::make_unique<LockedDirectory>(lock.release(), lockPath);
  }
}

namespace {

// A staging directory held with an advisory lock on the directory itself, which the directory's
// maker can always open for reading (unlike a project directory of the user's, holdDirectory). Its
// files are created relative to that descriptor, so that the system does not walk the whole path
// for each.
class LockedStagingDirectory final : public StagingDirectory {
 public:
  LockedStagingDirectory(std::string path, int descriptor) : StagingDirectory(std::move(path)), lock_(descriptor) {}
  int descriptor() const { return lock_.get(); }

 private:
  OpenFile lock_;
};

// Where a file named `name` of the staging directory is created.
NewFilePlace placeIn(const StagingDirectory& staging, const std::string& name) {
  if (const auto* locked = dynamic_cast<const LockedStagingDirectory*>(&staging)) return {locked->descriptor(), name};
  return {AT_FDCWD, staging.path() + '/' + name};
}

// Locks the directory at `path` without waiting, when it is a directory there and still at its
// name once locked: a run that removed it as a leftover holds the lock until it is gone.
OpenFile lockDirectory(const std::string& path) {
  OpenFile directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  int locked = -1;
  while (directory.isOpen() && (locked = ::flock(directory.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked != 0 || !isStillAt(directory, path)) return OpenFile(-1);
  return OpenFile(directory.release());
}

}  // namespace

std::unique_ptr<StagingDirectory> SystemPlatform::createStagingDirectory(const std::string& target) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = stagingPathBeside(target);
    if (::mkdir(path.c_str(), 0777) != 0) {
      if (errno == EEXIST) continue;
      lastFailure() = std::strerror(errno);
      return nullptr;
    }
    OpenFile lock = lockDirectory(path);
    if (lock.isOpen()) return std::make_unique<LockedStagingDirectory>(path, lock.release());
    // Not to be locked here (then the files are written one by one), or taken for a leftover by
    // another run in the moment before the lock (which removes it).
    const bool takenForLeftover = errno == EWOULDBLOCK || errno == ENOENT;
    if (!takenForLeftover) {
      lastFailure() = std::strerror(errno);
      ::rmdir(path.c_str());
      return nullptr;
    }
  }
  return nullptr;
}

bool SystemPlatform::writeNewFile(const StagingDirectory& staging, const std::string& name,
                                  std::span<const std::string_view> pieces) {
  return writeDirectly(placeIn(staging, name), 0666,
                       [pieces](int descriptor) { return writeAllPieces(descriptor, pieces); }, lastFailure());
}

bool SystemPlatform::copyNewFile(const std::string& from, const StagingDirectory& staging, const std::string& name) {
  struct stat status {};
  const OpenFile source = openCopySource(from, status, lastFailure());
  return source.isOpen() &&
         writeDirectly(placeIn(staging, name), status.st_mode & 07777, copyOf(source, status), lastFailure());
}

std::optional<FileToCopy> SystemPlatform::readFileToCopy(const std::string& path) const {
  struct stat status {};
  std::string failure;
  const OpenFile source = openCopySource(path, status, failure);
  if (!source.isOpen()) return std::nullopt;
  std::optional<std::string> bytes = readToEnd(source, status.st_size);
  if (!bytes) return std::nullopt;
  return FileToCopy{std::move(*bytes), static_cast<unsigned>(status.st_mode & 07777)};
}

bool SystemPlatform::writeNewCopy(const StagingDirectory& staging, const std::string& name, const FileToCopy& file) {
  const auto permissions = static_cast<mode_t>(file.permissions);
  return writeDirectly(placeIn(staging, name), permissions,
                       copyFill(permissions, [&file](int descriptor) { return writeAll(descriptor, file.bytes); }),
                       lastFailure());
}

bool SystemPlatform::moveStagingDirectory(const StagingDirectory& staging, const std::string& target) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, staging.path().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) {
    lastFailure() = std::strerror(errno);
    return false;
  }
#endif
  // A file system without renames that refuse to replace: a rename once nothing is at the target.
  // One that appears in between can only be an empty directory (rename replaces no other), so
  // nothing is lost.
  struct stat status {};
  if (::lstat(target.c_str(), &status) == 0) {
    lastFailure() = std::strerror(EEXIST);
    return false;
  }
  if (::rename(staging.path().c_str(), target.c_str()) == 0) return true;
  lastFailure() = std::strerror(errno);
  return false;
}

bool SystemPlatform::removeLeftoverDirectory(const std::string& path) {
  const OpenFile directory = lockDirectory(path);  // a running run holds its staging directory locked
  struct stat status {};
  if (!directory.isOpen() || ::fstat(directory.get(), &status) != 0 || status.st_uid != ::geteuid()) return false;
  DIR* listing = ::fdopendir(::dup(directory.get()));
  if (listing == nullptr) return false;
  while (const dirent* entry = ::readdir(listing)) {
    struct stat file {};
    if (::fstatat(directory.get(), entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode) &&
        file.st_uid == ::geteuid()) {
      ::unlinkat(directory.get(), entry->d_name, 0);
    }
  }
  ::closedir(listing);
  return ::rmdir(path.c_str()) == 0;
}

}  // namespace vlm

#endif  // !_WIN32
