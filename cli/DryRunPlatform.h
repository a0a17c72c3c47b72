#pragma once
// A platform that reads the real system and writes nothing: what a dry run works on.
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
  std::vector<std::string> listDirectory(const std::string& path) const override {
    return real_.listDirectory(path);
  }
  bool directoryExists(const std::string& path) const override { return real_.directoryExists(path); }
  bool fileExists(const std::string& path) const override { return real_.fileExists(path); }
  std::optional<std::string> readFile(const std::string& path) const override {
    return real_.readFile(path);
  }

  // The writes a real run would do succeed without touching the disk.
  bool createDirectory(const std::string&) override { return true; }
  bool writeFile(const std::string& path, std::string_view) override {
    return !real_.directoryExists(path);
  }
  bool copyFile(const std::string& from, const std::string& to) override {
    return real_.fileExists(from) && !real_.directoryExists(from) && !real_.directoryExists(to);
  }

 private:
  Platform& real_;
};

}  // namespace vlm::cli
