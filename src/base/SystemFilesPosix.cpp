// The file operations of SystemPlatform with the system's own calls, on systems with POSIX files.
//
// A file that does not exist yet is created and written in place: if the write fails, the file is
// removed again and nothing is left. A file that exists is never written in place: the new content
// goes to a sibling "<name>.vlm-partial" that is renamed over it once complete, so that a write
// failing half-way leaves the old file as it was.
#if !defined(_WIN32)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

bool isDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Writes one file through `fill`, which gets a descriptor open for writing at the file's start.
// `mode` gives the permissions of a file that is created.
bool writeThrough(const std::string& path, mode_t mode, const std::function<bool(int)>& fill) {
  OpenFile created(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (created.isOpen()) {
    if (fill(created.get()) && created.close()) return true;
    ::unlink(path.c_str());
    return false;
  }
  if (errno != EEXIST || isDirectory(path)) return false;

  const std::string staging = path + std::string(kStagingSuffix);
  OpenFile staged(::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!staged.isOpen()) return false;
  if (fill(staged.get()) && staged.close() && ::rename(staging.c_str(), path.c_str()) == 0) return true;
  ::unlink(staging.c_str());
  return false;
}

}  // namespace

bool SystemPlatform::createDirectory(const std::string& path) {
  return ::mkdir(path.c_str(), 0777) == 0;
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
  return writeThrough(path, 0666, [bytes](int descriptor) { return writeAll(descriptor, bytes); });
}

bool SystemPlatform::copyFile(const std::string& from, const std::string& to) {
  OpenFile source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!source.isOpen() || ::fstat(source.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const mode_t permissions = status.st_mode & 07777;
  // The copy gets the permissions of the original, whatever the process's file creation mask.
  return writeThrough(to, permissions, [&source, &status, permissions](int descriptor) {
    return ::fchmod(descriptor, permissions) == 0 && copyAll(source.get(), descriptor, status.st_size);
  });
}

}  // namespace vlm

#endif  // !_WIN32
