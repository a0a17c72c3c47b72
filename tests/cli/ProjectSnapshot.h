#pragma once
// What a directory's files hold and which file on disk each name is (inode and time stamp), to
// tell which files a run wrote: a file replaced by identical bytes is a write too.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/DiskFiles.h"

namespace vlm::test {

struct FileState {
  std::string bytes;
  std::uint64_t inode = 0;  // 0 where the system has none
  std::int64_t writeTime = 0;
  friend bool operator==(const FileState&, const FileState&) = default;
};

// The files directly in a directory by name; empty when there is no such directory.
inline std::map<std::string, FileState> snapshot(const std::filesystem::path& directory) {
  std::map<std::string, FileState> files;
  if (!std::filesystem::is_directory(directory)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    struct stat status {};
    ::stat(entry.path().string().c_str(), &status);
    files[entry.path().filename().string()] = {slurp(entry.path()), static_cast<std::uint64_t>(status.st_ino),
                                               entry.last_write_time().time_since_epoch().count()};
  }
  return files;
}

// The names that were added, removed, rewritten or changed between two snapshots.
inline std::vector<std::string> writtenFiles(const std::map<std::string, FileState>& before,
                                             const std::map<std::string, FileState>& after) {
  std::vector<std::string> names;
  for (const auto& [name, state] : after) {
    const auto earlier = before.find(name);
    if (earlier == before.end() || !(earlier->second == state)) names.push_back(name);
  }
  for (const auto& [name, state] : before) {
    if (!after.contains(name)) names.push_back(name);
  }
  return names;
}

}  // namespace vlm::test
