#pragma once
// What the core takes from the operating system: environment, its own location, the names of
// computer and user, the file system and fresh GUIDs. Tests put a double in its place
// (tests/support/FakePlatform.h).
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TextPieces.h"

namespace vlm {

// A hold on a directory (see Platform::holdDirectory), given up when destroyed.
class DirectoryHold {
 public:
  virtual ~DirectoryHold() = default;
  // True when other runs are kept out; a hold that holds nothing (the directory could not be
  // held) says false.
  virtual bool holds() const { return false; }
};

// A hidden directory beside a new directory's name, in which a run writes the new directory's files
// before moving it into place whole (see Platform::createStagingDirectory). While it lives, no
// other run takes the directory for a killed run's leftover; destroying it removes nothing.
class StagingDirectory {
 public:
  explicit StagingDirectory(std::string path) : path_(std::move(path)) {}
  virtual ~StagingDirectory() = default;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A file read to be copied, once for every copy a run makes of it (Platform::readFileToCopy): its
// bytes, and the permissions a copy takes from it on systems whose copies keep them.
struct FileToCopy {
  std::string bytes;
  unsigned permissions = 0;
};

// The system as the core sees it. A batch writes its projects on worker threads while it plans the
// next ones: any call may come from several threads at once, each thread about files of its own,
// and lastFailureReason answers for the calling thread. The environment is only read.
class Platform {
 public:
  virtual ~Platform() = default;

  // The value of an environment variable, read with its name exactly as spelled;
  // nothing when it is not set.
  virtual std::optional<std::string> environmentVariable(const std::string& name) const = 0;
  // Directory that holds the running program, absolute, without a trailing separator.
  virtual std::string programDirectory() const = 0;
  virtual std::optional<std::string> computerName() const = 0;
  virtual std::optional<std::string> userName() const = 0;
  // A GUID no other call returns, as the IDEs write it in project files: 32 upper-case hexadecimal
  // digits in groups of 8-4-4-4-12, in curly braces. By default a random one, from bits seeded
  // once per process from the system's random source (base/RandomBits.h); tests put numbered ones
  // in its place.
  virtual std::string newGuid() const;

  // Every entry of a directory (files, sub-directories, links, hidden ones), without "." and "..",
  // sorted by name in byte order. Empty when the directory cannot be read.
  virtual std::vector<std::string> listDirectory(const std::string& path) const = 0;
  virtual bool directoryExists(const std::string& path) const = 0;
  virtual bool fileExists(const std::string& path) const = 0;
  // Whether anything is at the name itself, a link not followed: a dangling link or a loop of links
  // counts, where fileExists says nothing is there. By default fileExists.
  virtual bool nameTaken(const std::string& path) const { return fileExists(path); }
  // The path as the system finds it: absolute, "." and ".." resolved, and links resolved as far as
  // the path exists (the rest added as written). By default the path normalised as a text, for
  // doubles whose paths are absolute.
  virtual std::string resolvedPath(const std::string& path) const;
  // Creates one directory; false when it could not be created (including when it exists).
  virtual bool createDirectory(const std::string& path) = 0;

  // The whole content of a regular file; nothing when it cannot be read.
  virtual std::optional<std::string> readFile(const std::string& path) const = 0;

  // Whether a regular file is at `path` that holds exactly these bytes, the pieces one after the
  // other; false when it differs or cannot be read. By default readFile compared.
  virtual bool fileHolds(const std::string& path, std::span<const std::string_view> pieces) const;

  // Creates or replaces a file with exactly these bytes; false on any failure.
  //
  // A file appears whole or not at all, a new one as well as a replaced one: the bytes go to a
  // staging file in the same directory, which is renamed over the target once complete. The
  // staging file is created exclusively (never opening anything that is already there, a link
  // included) under a name with a random part that no file of the user's can have, and is removed
  // when the write fails. A link or a second hard link at the target's name is replaced as a
  // directory entry: nothing it leads to is written. A target that is a directory fails the write.
  // A failed write leaves a file that was there as it was, and no part of a new one.
  virtual bool writeFile(const std::string& path, std::string_view bytes) = 0;
  // Copies a regular file byte for byte, replacing an existing target as writeFile does; false on
  // any failure, which leaves the target as a failed writeFile does.
  virtual bool copyFile(const std::string& from, const std::string& to) = 0;

  // Removes what a killed run of the tool may have left at `path`: only a regular file that belongs
  // to the user the process runs as; a link, a directory or another user's file stays. Never
  // follows a link. True when the file was removed.
  virtual bool removeLeftoverFile(const std::string& path) = 0;

  // A new directory made whole before it appears: createStagingDirectory makes an empty directory
  // beside `target` (in the directory that will hold it) under a fresh staging name, the form of
  // StagingFileName.h, created exclusively. The run writes its files there with writeNewFile and
  // copyNewFile or writeNewCopy, then moveStagingDirectory puts it at `target` in one step. A run
  // killed before leaves only the hidden directory, which a later run removes
  // (removeLeftoverDirectory). Nothing when no staging directory can be made, or on a system
  // without whole-directory moves: the caller then writes the files one by one. By default nothing.
  virtual std::unique_ptr<StagingDirectory> createStagingDirectory(const std::string& target) {
    (void)target;
    return nullptr;
  }
  // Writes a file that is not there yet straight into the staging directory (which nothing else
  // writes into) under `name`, a name without a directory part: its bytes are the pieces, one
  // after the other. Fails when anything is at the name. False on any failure, which leaves no
  // part of the file. By default writeFile of the pieces put together.
  virtual bool writeNewFile(const StagingDirectory& staging, const std::string& name,
                            std::span<const std::string_view> pieces);
  // Copies a regular file byte for byte into the staging directory under `name`, as writeNewFile
  // writes. By default copyFile.
  virtual bool copyNewFile(const std::string& from, const StagingDirectory& staging, const std::string& name);
  // The file at `path` read for writeNewCopy, for a run that copies it more than once; nothing
  // when it cannot be read as copyNewFile would read it. By default its bytes (readFile).
  virtual std::optional<FileToCopy> readFileToCopy(const std::string& path) const;
  // Writes a copy of a file read with readFileToCopy into the staging directory under `name`, as
  // copyNewFile would have copied the file then. By default writeNewFile of its bytes.
  virtual bool writeNewCopy(const StagingDirectory& staging, const std::string& name, const FileToCopy& file);
  // Moves the staging directory to `target`, where nothing may be: when anything is there
  // (something that appeared since the run looked, an empty directory included), fails and
  // replaces nothing. False on any failure, which leaves the staging directory where it is.
  virtual bool moveStagingDirectory(const StagingDirectory& staging, const std::string& target) {
    (void)staging;
    (void)target;
    return false;
  }
  // Removes a staging directory that a killed run left at `path`: only a directory (a link is
  // never followed) that belongs to the user the process runs as and that no running run is
  // filling; first the user's regular files in it, then the directory. Anything else in it keeps
  // the directory. True when the directory was removed. By default nothing is removed.
  virtual bool removeLeftoverDirectory(const std::string& path) {
    (void)path;
    return false;
  }

  // The system's own words for why the last createDirectory, writeFile or copyFile failed, or the
  // last operation on a staging directory ("Permission denied", "No space left on device"); empty
  // when it gave none.
  virtual std::string lastFailureReason() const { return {}; }

  // Why a file or directory could not be created or replaced at `path`, as far as can be told
  // without writing: the name longer than the file system allows, the whole path too long, or no
  // permission for the effective user to write into the directory that holds it. Nothing when no
  // such reason is known (what a dry run uses to fail where the real run would).
  virtual std::optional<std::string> creationRefusal(const std::string& path) const {
    (void)path;
    return std::nullopt;
  }

  // Keeps every other run of the tool (other processes included) from writing into an existing
  // directory while the returned hold lives, and leaves nothing behind in or beside it. With `wait`
  // off, returns nothing when another run holds the directory; with `wait` on, waits until it is
  // free. A directory that cannot be held (missing, or a system without such holds) gives a hold
  // that holds nothing.
  virtual std::unique_ptr<DirectoryHold> holdDirectory(const std::string& path, bool wait) {
    (void)path;
    (void)wait;
    return std::make_unique<DirectoryHold>();
  }
};

}  // namespace vlm
