/*
 * Simulates a file system with two containers, `files` (path to bytes) and `directories` (a set of
 * paths), and answers file calls by comparing path strings. Paths must therefore be spelt exactly
 * as the code joins them, which fakePath takes care of. Writes and directory creations consult the
 * fault sets first and change the containers only when nothing objects. Holds and staging
 * directories are objects that enter their path in a set of the platform and take it out when
 * destroyed, so the platform must outlive them.
 */
#include "support/FakePlatform.h"

#include "base/Guid.h"
#include "base/Paths.h"
#include "base/StagingFileName.h"

namespace vlm::test {

namespace {

bool isSlash(char c) { return c == '/' || c == '\\'; }

}  // namespace

// Empty names are skipped, so doubled and trailing separators vanish: "/opt//Bin/" becomes
// "/opt/Bin" on POSIX systems. An empty text gives an empty path.
std::string fakePath(std::string_view slashed) {
  const bool absolute = !slashed.empty() && isSlash(slashed.front());
  std::string path = absolute ? std::string(kFakeRoot) : std::string();
  // Asking path.empty() instead would not do: where kFakeRoot is "", an absolute path also starts
  // empty, and "/opt" would come out as "opt".
  bool empty = !absolute;  // nothing to join to yet
  for (std::size_t at = 0; at <= slashed.size();) {
    std::size_t end = at;
    while (end < slashed.size() && !isSlash(slashed[end])) ++end;
    const std::string_view name = slashed.substr(at, end - at);
    if (!name.empty()) {
      path = empty ? std::string(name) : joinPath(path, name);
      empty = false;
    }
    at = end + 1;
  }
  if (absolute && path == kFakeRoot) path += kPathSeparator;  // the root itself
  return path;
}

FakePlatform::FakePlatform() {
  directories.insert(fakePath("/"));
  // On Windows the root is known both as "C:\" and as "C:"; on POSIX systems the second form is
  // empty and is left out.
  if (!kFakeRoot.empty()) directories.insert(std::string(kFakeRoot));
}

void FakePlatform::addDirectory(const std::string& path) {
  // Ends when parentPath returns an empty string.
  for (std::string current = path; !current.empty(); current = parentPath(current)) {
    directories.insert(current);
  }
}

void FakePlatform::addFile(const std::string& path, const std::string& bytes) {
  addDirectory(parentPath(path));
  files[path] = bytes;
}

std::vector<std::string> FakePlatform::filesBelow(const std::string& directory) const {
  std::vector<std::string> found;
  // The separator at the end keeps "/a/bc" from counting as below "/a/b".
  const std::string prefix = directory + kPathSeparator;
  for (const auto& [path, bytes] : files) {
    if (path.compare(0, prefix.size(), prefix) == 0) found.push_back(path);
  }
  return found;
}

std::string FakePlatform::newGuid() const {
  GuidBytes bytes{};
  bytes[6] = 0x40;
  bytes[8] = 0x80;
  ++guidsIssued;
  // Writes the counter into the last four bytes, lowest byte last: 258 gives 01 in byte 14 and 02
  // in byte 15.
  for (int i = 0, number = guidsIssued; i < 4; ++i, number >>= 8) {
    bytes[15 - i] = static_cast<std::uint8_t>(number & 0xFF);
  }
  return formatGuid(bytes);
}

std::optional<std::string> FakePlatform::environmentVariable(const std::string& name) const {
  auto it = variables.find(name);
  if (it == variables.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> FakePlatform::listDirectory(const std::string& path) const {
  std::set<std::string> names;
  const std::string prefix = path + kPathSeparator;
  auto collect = [&](const std::string& entry) {
    // A further separator after the prefix means a deeper entry: for "/a", "/a/b" is listed and
    // "/a/b/c" is not.
    if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
        entry.find(kPathSeparator, prefix.size()) == std::string::npos) {
      names.insert(entry.substr(prefix.size()));
    }
  };
  for (const auto& [file, bytes] : files) collect(file);
  for (const std::string& directory : directories) collect(directory);
  return {names.begin(), names.end()};
}

bool FakePlatform::directoryExists(const std::string& path) const {
  return directories.count(path) != 0;
}

bool FakePlatform::fileExists(const std::string& path) const {
  // Directories count too, so callers that need a free name are refused by either kind.
  return files.count(path) != 0 || directories.count(path) != 0;
}

bool FakePlatform::createDirectory(const std::string& path) {
  if (fileExists(path)) return false;
  if (uncreatable.count(path) != 0) {
    lastFailure = "Permission denied (injected)";
    return false;
  }
  // A path without a parent part needs no existing directory.
  if (!directoryExists(parentPath(path)) && !parentPath(path).empty()) {
    lastFailure = "No such file or directory";
    return false;
  }
  directories.insert(path);
  return true;
}

std::optional<std::string> FakePlatform::readFile(const std::string& path) const {
  if (unreadable.count(path) != 0) return std::nullopt;
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool FakePlatform::writeFile(const std::string& path, std::string_view bytes) {
  auto fail = [this](const char* reason) {
    lastFailure = reason;
    return false;
  };
  if (unwritable.count(path) != 0) return fail("Permission denied (injected)");
  if (directories.count(path) != 0) return fail("Is a directory");
  if (!directoryExists(parentPath(path))) return fail("No such file or directory");
  // With a limit of 2, two writes succeed and the third fails (2 >= 2); refused writes are not
  // counted. A negative limit turns this fault off.
  if (writesBeforeFailure >= 0 && writesDone >= writesBeforeFailure) return fail("No space left on device (injected)");
  ++writesDone;
  files[path] = std::string(bytes);
  return true;
}

bool FakePlatform::copyFile(const std::string& from, const std::string& to) {
  const std::optional<std::string> bytes = readFile(from);
  if (!bytes) {
    lastFailure = "Permission denied (injected)";
    return false;
  }
  // Goes through writeFile, so a copy meets the same faults and counts as a write.
  return writeFile(to, *bytes);
}

bool FakePlatform::removeLeftoverFile(const std::string& path) {
  // Recorded before any check, so refused requests appear as well.
  removeRequests.push_back(path);
  if (othersFiles.count(path) != 0) return false;
  return files.erase(path) != 0;
}

std::unique_ptr<DirectoryHold> FakePlatform::holdDirectory(const std::string& path, bool wait) {
  holdRequests.push_back({path, wait});
  if (heldElsewhere.count(path) != 0 && !wait) return nullptr;

  // Held while it lives, in the platform's record.
  class Hold final : public DirectoryHold {
   public:
    Hold(std::set<std::string>& held, std::string path) : held_(held), path_(std::move(path)) {
      held_.insert(path_);
    }
    ~Hold() override { held_.erase(path_); }
    bool holds() const override { return true; }

   private:
    std::set<std::string>& held_;
    std::string path_;
  };
  heldElsewhere.erase(path);  // the other run has finished: the wait is over
  return std::make_unique<Hold>(held, path);
}

namespace {

bool isBelow(const std::string& path, const std::string& directory) {
  return path.size() > directory.size() && path.compare(0, directory.size(), directory) == 0 &&
         path[directory.size()] == kPathSeparator;
}

}  // namespace

std::unique_ptr<StagingDirectory> FakePlatform::createStagingDirectory(const std::string& target) {
  if (!stagesNewDirectories) return nullptr;
  // Filled while it lives, in the platform's record.
  class Staging final : public StagingDirectory {
   public:
    Staging(std::set<std::string>& filled, std::string path) : StagingDirectory(std::move(path)), filled_(filled) {
      // The parameter hides the method path() and has been moved from, hence this->path().
      filled_.insert(this->path());
    }
    ~Staging() override { filled_.erase(path()); }

   private:
    std::set<std::string>& filled_;
  };
  const std::string path = stagingPathBeside(target);
  if (!createDirectory(path)) return nullptr;
  return std::make_unique<Staging>(stagingFilled, path);
}

bool FakePlatform::writeNewFile(const StagingDirectory& staging, const std::string& name,
                                std::span<const std::string_view> pieces) {
  if (fileExists(joinPath(staging.path(), name))) {
    lastFailure = "File exists";
    return false;
  }
  return Platform::writeNewFile(staging, name, pieces);
}

bool FakePlatform::copyNewFile(const std::string& from, const StagingDirectory& staging, const std::string& name) {
  if (fileExists(joinPath(staging.path(), name))) {
    lastFailure = "File exists";
    return false;
  }
  return Platform::copyNewFile(from, staging, name);
}

bool FakePlatform::moveStagingDirectory(const StagingDirectory& staging, const std::string& target) {
  // Has to precede the check below: the directory that appears is what makes the move fail.
  if (appearingDirectories.count(target) != 0) addDirectory(target);
  if (fileExists(target) || !directoryExists(staging.path())) {
    lastFailure = "File exists";
    return false;
  }
  const std::string& from = staging.path();
  // Swaps the leading staging path for the target: with staging "/t/s" and target "/t/x", "/t/s/a"
  // becomes "/t/x/a" and "/t/s" itself becomes "/t/x".
  const auto moved = [&](const std::string& path) { return target + path.substr(from.size()); };
  // Collected apart and merged after the loop, so the walk does not meet entries it has just
  // moved.
  std::map<std::string, std::string> movedFiles;
  for (auto it = files.begin(); it != files.end();) {
    if (!isBelow(it->first, from)) {
      ++it;
      continue;
    }
    movedFiles[moved(it->first)] = std::move(it->second);
    it = files.erase(it);
  }
  files.merge(movedFiles);
  std::set<std::string> movedDirectories;
  for (auto it = directories.begin(); it != directories.end();) {
    if (*it != from && !isBelow(*it, from)) {
      ++it;
      continue;
    }
    movedDirectories.insert(moved(*it));
    it = directories.erase(it);
  }
  directories.merge(movedDirectories);
  return true;
}

bool FakePlatform::removeLeftoverDirectory(const std::string& path) {
  removeRequests.push_back(path);
  if (!directoryExists(path) || stagingFilled.count(path) != 0 || heldElsewhere.count(path) != 0) return false;
  for (const std::string& file : filesBelow(path)) {
    if (othersFiles.count(file) == 0) files.erase(file);
  }
  // Files of others keep the directory, and so does a subdirectory, even an empty one; the
  // remaining files are gone by then.
  if (!listDirectory(path).empty()) return false;
  directories.erase(path);
  return true;
}

}  // namespace vlm::test
