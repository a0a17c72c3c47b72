#pragma once
// An in-memory Platform with faults to inject: the test double of the operating system.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Host.h"
#include "base/Platform.h"

namespace vlm::test {

// The root of the fake file system's absolute paths: "" on POSIX systems (paths begin with the
// separator), a drive on Windows.
#ifdef _WIN32
inline constexpr std::string_view kFakeRoot = "C:";
#else
inline constexpr std::string_view kFakeRoot = "";
#endif

// A path written with "/" as the core would build it: from kFakeRoot when it starts with "/",
// each name added with the core's joinPath. "/opt/Bin" is "/opt/Bin" on POSIX systems and
// "C:\opt\Bin" on Windows; "\" counts as a separator as well (on every system), so that a path
// already built can be extended ("fakePath(dir + "/Cam.cpp")").
std::string fakePath(std::string_view slashed);

class FakePlatform : public Platform {
 public:
  FakePlatform();

  // Set-up.
  void setVariable(const std::string& name, const std::string& value) { variables[name] = value; }
  void addDirectory(const std::string& path);        // with all parents
  void addFile(const std::string& path, const std::string& bytes);  // with all parents

  // Inspection.
  bool hasFile(const std::string& path) const { return files.count(path) != 0; }
  const std::string& file(const std::string& path) const { return files.at(path); }
  // Files directly or indirectly below a directory, by full path.
  std::vector<std::string> filesBelow(const std::string& directory) const;

  std::optional<std::string> environmentVariable(const std::string& name) const override;
  std::string programDirectory() const override { return programDir; }
  std::optional<std::string> computerName() const override { return computer; }
  std::optional<std::string> userName() const override { return user; }
  // Numbered in call order: {00000000-0000-4000-8000-000000000001}, ...02, and so on.
  std::string newGuid() const override;
  std::vector<std::string> listDirectory(const std::string& path) const override;
  bool directoryExists(const std::string& path) const override;
  bool fileExists(const std::string& path) const override;
  bool createDirectory(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path) const override;
  bool writeFile(const std::string& path, std::string_view bytes) override;
  bool copyFile(const std::string& from, const std::string& to) override;
  // Removes a file unless it is one of othersFiles; a directory stays.
  bool removeLeftoverFile(const std::string& path) override;
  std::string lastFailureReason() const override { return lastFailure; }
  std::unique_ptr<DirectoryHold> holdDirectory(const std::string& path, bool wait) override;
  // Only with stagesNewDirectories; a staging directory lives in `directories` and, while its run
  // fills it, in stagingFilled.
  std::unique_ptr<StagingDirectory> createStagingDirectory(const std::string& target) override;
  // Fail when anything is at the name; else as writeFile and copyFile.
  bool writeNewFile(const StagingDirectory& staging, const std::string& name,
                    std::span<const std::string_view> pieces) override;
  bool copyNewFile(const std::string& from, const StagingDirectory& staging, const std::string& name) override;
  // Moves every file and directory below the staging directory, unless anything is at the target
  // (after the appearingDirectories of the target appeared).
  bool moveStagingDirectory(const StagingDirectory& staging, const std::string& target) override;
  // Removes the files below the directory except othersFiles, and then the directory when nothing
  // is left in it; a directory being filled (stagingFilled, heldElsewhere) stays whole. Each path
  // asked is added to removeRequests.
  bool removeLeftoverDirectory(const std::string& path) override;

  std::map<std::string, std::string> variables;
  std::string programDir = fakePath("/opt/Velmorand/VlmRecPluginSDK/Bin");
  std::optional<std::string> computer = "PC1";
  std::optional<std::string> user = "alice";
  mutable int guidsIssued = 0;
  std::map<std::string, std::string> files;
  std::set<std::string> directories;

  // Faults: paths whose read, write or creation fails.
  std::set<std::string> unreadable;
  std::set<std::string> unwritable;
  std::set<std::string> uncreatable;
  // Files of another user: removeLeftoverFile leaves them.
  std::set<std::string> othersFiles;
  // Every path removeLeftoverFile was asked to remove, in order.
  std::vector<std::string> removeRequests;
  // When set, every write after this many successful writes fails.
  int writesBeforeFailure = -1;
  int writesDone = 0;
  // What the last failed write or directory creation gave as its reason.
  std::string lastFailure;
  // Directories held by a run, and every hold asked for (path, waiting or not), in order.
  std::set<std::string> held;
  std::vector<std::pair<std::string, bool>> holdRequests;
  // Directories another run holds: a hold that does not wait is refused, one that waits is given.
  // A staging directory in it is being filled by another run.
  std::set<std::string> heldElsewhere;
  // Whether new directories are made whole (createStagingDirectory gives one). Off by default, so
  // that the faults injected at a file's path reach its write.
  bool stagesNewDirectories = false;
  // Staging directories this run is filling.
  std::set<std::string> stagingFilled;
  // Directories another program creates just before a staging directory is moved to them.
  std::set<std::string> appearingDirectories;
};

// Collects the log and the messages a run produces.
class RecordingHost : public Host {
 public:
  void appendLog(const std::string& line) override { log.push_back(line); }
  void showMessage(const std::string& text, const std::string& caption) override {
    messages.push_back({caption, text});
  }
  void reportBesideLog(const std::string& line) override { besideLog.push_back(line); }
  struct Message {
    std::string caption;
    std::string text;
  };
  std::vector<std::string> log;
  std::vector<Message> messages;
  std::vector<std::string> besideLog;
};

}  // namespace vlm::test
