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
  std::string newGuid() override { return real_.newGuid(); }
  std::vector<std::string> listDirectory(const std::string& path) const override {
    return real_.listDirectory(path);
  }
  bool directoryExists(const std::string& path) const override { return real_.directoryExists(path); }
  bool fileExists(const std::string& path) const override { return real_.fileExists(path); }
  std::optional<std::string> readFile(const std::string& path) const override {
    return real_.readFile(path);
  }

  // The writes a real run would do succeed without touching the disk, and those it could not do
  // fail: a directory is created only where nothing of that name is, and a file is written only
  // into a directory that exists or would have been created.
  bool createDirectory(const std::string& path) override {
    if (real_.fileExists(path) || created_.count(path) != 0 || !isDirectory(parentPath(path))) {
      return false;
    }
    created_.insert(path);
    return true;
  }
  bool writeFile(const std::string& path, std::string_view) override {
    return isDirectory(parentPath(path)) && !isDirectory(path);
  }
  bool copyFile(const std::string& from, const std::string& to) override {
    return real_.fileExists(from) && !real_.directoryExists(from) && writeFile(to, {});
  }

 private:
  // The empty parent of a top-level or relative name is the root or the working directory.
  bool isDirectory(const std::string& path) const {
    return path.empty() || real_.directoryExists(path) || created_.count(path) != 0;
  }

  Platform& real_;
  std::set<std::string> created_;
};

}  // namespace vlm::cli
