#pragma once
// A platform that reads the real system and writes nothing: what a dry run works on.
#include <set>

#include "base/Paths.h"
#include "base/Platform.h"

namespace vlm::cli {

class DryRunPlatform final : public Platform {
 public:
  explicit DryRunPlatform(Platform& real) : real_(real) {}

  std::optional<std::string> environmentVariable(const std::string& name) const override {
    return real_.environmentVariable(name);
  }
  std::string programDirectory() const override { return real_.programDirectory(); }
  std::optional<std::string> computerName() const override { return real_.computerName(); }
  std::optional<std::string> userName() const override { return real_.userName(); }
  std::string newGuid() const override { return real_.newGuid(); }
  std::vector<std::string> listDirectory(const std::string& path) const override {
    return real_.listDirectory(path);
  }
  bool directoryExists(const std::string& path) const override {
    return real_.directoryExists(path) || created_.count(path) != 0;
  }
  bool fileExists(const std::string& path) const override {
    return real_.fileExists(path) || created_.count(path) != 0;
  }
  std::optional<std::string> readFile(const std::string& path) const override {
    return real_.readFile(path);
  }

  // The writes a real run would do succeed without touching the disk, and those it could not do
  // fail: a directory is created only where nothing of that name is, and a file is written only
  // into a directory that exists or would have been created; both only where the system allows
  // the effective user to create them, with a name and path within its limits.
  bool createDirectory(const std::string& path) override {
    if (fileExists(path)) return fail("File exists");
    if (!isDirectory(parentPath(path))) return fail("No such file or directory");
    if (!creatable(path)) return false;
    created_.insert(path);
    return true;
  }
  bool writeFile(const std::string& path, std::string_view) override {
    if (!isDirectory(parentPath(path))) return fail("No such file or directory");
    if (isDirectory(path)) return fail("Is a directory");
    return creatable(path);
  }
  bool copyFile(const std::string& from, const std::string& to) override {
    if (!real_.fileExists(from) || real_.directoryExists(from)) return fail("not a regular file");
    return writeFile(to, {});
  }
  std::string lastFailureReason() const override { return lastFailure_; }
  std::optional<std::string> creationRefusal(const std::string& path) const override {
    return real_.creationRefusal(path);
  }

 private:
  bool fail(const std::string& reason) {
    lastFailure_ = reason;
    return false;
  }
  bool creatable(const std::string& path) {
    const std::optional<std::string> refusal = real_.creationRefusal(path);
    return refusal ? fail(*refusal) : true;
  }

  // The empty parent of a top-level or relative name is the root or the working directory.
  bool isDirectory(const std::string& path) const {
    return path.empty() || real_.directoryExists(path) || created_.count(path) != 0;
  }

  Platform& real_;
  std::set<std::string> created_;
  std::string lastFailure_;
};

}  // namespace vlm::cli
