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
  bool nameTaken(const std::string& path) const override {
    return real_.nameTaken(path) || created_.count(path) != 0;
  }
  std::string resolvedPath(const std::string& path) const override { return real_.resolvedPath(path); }
  std::optional<std::string> readFile(const std::string& path) const override {
    return real_.readFile(path);
  }

  // The writes a real run would do succeed without touching the disk, and those it could not do
  // fail with the system's reason: a directory is created only where nothing of that name is (a
  // dangling link included), and a file is written only into a directory that exists or would
  // have been created; both only where the system allows the effective user to create or replace
  // them (Platform::creationRefusal), with a name and path within its limits.
  bool createDirectory(const std::string& path) override {
    if (nameTaken(path)) return fail("File exists");
    if (!isDirectory(parentPath(path))) return failAsTheSystemWould(path);
    if (!creatable(path)) return false;
    created_.insert(path);
    return true;
  }
  bool writeFile(const std::string& path, std::string_view) override {
    if (!isDirectory(parentPath(path))) return failAsTheSystemWould(path);
    if (isDirectory(path)) return fail("Is a directory");
    return creatable(path);
  }
  // A dry run removes nothing: what a killed run left stays for the real run to remove.
  bool removeLeftoverFile(const std::string&) override { return false; }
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
  // A write below something that is not a directory: the system's reason where it tells one (a
  // dangling link, a loop of links), else that the directory is missing.
  bool failAsTheSystemWould(const std::string& path) {
    return fail(real_.creationRefusal(path).value_or("No such file or directory"));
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
