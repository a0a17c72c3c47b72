#pragma once
// The real operating system behind the Platform interface: SystemPlatform.cpp and
// SystemFilesPosix.cpp on POSIX systems, SystemPlatformWindows.cpp and SystemFilesWindows.cpp on
// Windows. Paths, names and values are UTF-8 on every system.
#include <mutex>
#include <optional>
#include <string>

#include "base/Platform.h"
#include "base/StagingFileName.h"

namespace vlm {

class SystemPlatform final : public Platform {
 public:
  std::optional<std::string> environmentVariable(const std::string& name) const override;
  std::string programDirectory() const override;
  std::optional<std::string> computerName() const override;
  std::optional<std::string> userName() const override;
  std::vector<std::string> listDirectory(const std::string& path) const override;
  bool directoryExists(const std::string& path) const override;
  bool fileExists(const std::string& path) const override;
  bool createDirectory(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path) const override;
  bool writeFile(const std::string& path, std::string_view bytes) override;
  bool copyFile(const std::string& from, const std::string& to) override;
  std::string lastFailureReason() const override { return lastFailure(); }
  std::optional<std::string> creationRefusal(const std::string& path) const override;
  std::string resolvedPath(const std::string& path) const override;
  bool nameTaken(const std::string& path) const override;
  bool removeLeftoverFile(const std::string& path) override;
  std::unique_ptr<DirectoryHold> holdDirectory(const std::string& path, bool wait) override;
  std::unique_ptr<StagingDirectory> createStagingDirectory(const std::string& target) override;
  bool writeNewFile(const StagingDirectory& staging, const std::string& name,
                    std::span<const std::string_view> pieces) override;
  bool copyNewFile(const std::string& from, const StagingDirectory& staging, const std::string& name) override;
#if !defined(_WIN32)
  // Reads the file a block at a time; on Windows, whole (readFile).
  bool fileHolds(const std::string& path, std::span<const std::string_view> pieces) const override;
  // A copy keeps the permissions of the original; on Windows, the bytes are all a copy takes.
  std::optional<FileToCopy> readFileToCopy(const std::string& path) const override;
  bool writeNewCopy(const StagingDirectory& staging, const std::string& name, const FileToCopy& file) override;
#endif
  bool moveStagingDirectory(const StagingDirectory& staging, const std::string& target) override;
  bool removeLeftoverDirectory(const std::string& path) override;

 private:
  // The system's words for the calling thread's last failed write or directory creation, kept
  // for each thread as errno is: a batch writes several projects at once, each on a thread.
  static std::string& lastFailure() {
    thread_local std::string reason;
    return reason;
  }
  // What `ask` answers, asked of the system by the first call only; threads may ask at once.
  template <typename Value, typename Ask>
  Value askedOnce(std::optional<Value>& answer, Ask ask) const {
    const std::lock_guard lock(askedMutex_);
    if (!answer) answer = ask();
    return *answer;
  }

  // Asked of the system once: none changes while the program runs, finding the user's name can
  // mean reading the user database, and a batch asks for the names once for each project.
  mutable std::mutex askedMutex_;
  mutable std::optional<std::string> programDirectory_;
  mutable std::optional<std::optional<std::string>> computerName_;
  mutable std::optional<std::optional<std::string>> userName_;
};

}  // namespace vlm
