/*
 * Gives a test a template tree, a project directory path and a way to run the generator from one
 * to the other, all inside a scratch directory removed with the test. DiskPlatform answers
 * questions about the environment itself and hands file operations to one SystemPlatform, so the
 * walk meets the disk's own refusals. DiskFaultTest points VlmProjects at the scratch tree; a test
 * then writes templates, calls generate() and compares the recorded log and the files under out.
 */
#pragma once
// The walk on a real disk: the system's file layer with the environment of the test, and a
// template tree below a scratch directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/SystemPlatform.h"
#include "codegen/CodeTemplates.h"
#include "support/DiskFiles.h"
#include "support/FakePlatform.h"
#include "templates/TemplateGenerator.h"

namespace vlm {

namespace fs = std::filesystem;

using test::processId;
using test::slurp;
using test::tree;
using test::write;

// The real file system with the environment of the test instead of the process's.
class DiskPlatform final : public Platform {
 public:
  std::optional<std::string> environmentVariable(const std::string& name) const override {
    // A name absent from the map gives nullopt, while one set to an empty string still gives a
    // value.
    auto it = variables.find(name);
    return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::string programDirectory() const override { return "/nonexistent/Bin"; }
  std::optional<std::string> computerName() const override { return "PC1"; }
  std::optional<std::string> userName() const override { return "alice"; }
  std::vector<std::string> listDirectory(const std::string& path) const override {
    return disk.listDirectory(path);
  }
  bool directoryExists(const std::string& path) const override { return disk.directoryExists(path); }
  bool fileExists(const std::string& path) const override { return disk.fileExists(path); }
  bool createDirectory(const std::string& path) override { return disk.createDirectory(path); }
  std::optional<std::string> readFile(const std::string& path) const override {
    return disk.readFile(path);
  }
  bool writeFile(const std::string& path, std::string_view bytes) override {
    return disk.writeFile(path, bytes);
  }
  bool copyFile(const std::string& from, const std::string& to) override {
    return disk.copyFile(from, to);
  }
  std::string lastFailureReason() const override { return disk.lastFailureReason(); }
  std::optional<std::string> creationRefusal(const std::string& path) const override {
    return disk.creationRefusal(path);
  }
  std::unique_ptr<DirectoryHold> holdDirectory(const std::string& path, bool wait) override {
    return disk.holdDirectory(path, wait);
  }
  bool nameTaken(const std::string& path) const override { return disk.nameTaken(path); }
  std::string resolvedPath(const std::string& path) const override { return disk.resolvedPath(path); }
  bool removeLeftoverFile(const std::string& path) override { return disk.removeLeftoverFile(path); }

  std::map<std::string, std::string> variables;

 private:
  // The forwarded calls share this one object, so lastFailureReason() asks the same instance whose
  // operation failed.
  SystemPlatform disk;
};

class DiskFaultTest : public ::testing::Test {
 protected:
  DiskFaultTest() {
    // Process id and test name keep tests that run side by side out of each other's trees.
    root = fs::temp_directory_path() / ("vlm-disk-faults-" + std::to_string(processId()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a killed run may have left a tree of this very name.
    fs::remove_all(root);
    pluginDir = root / "Projects/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP/VC7_1";
    dialogDir = root / "Projects/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/TemplatesSettingsDialog/CPP/VC7_1";
    out = root / "out/Cam";
    // Only the template directories are made; out stays absent so that a test can put a file or a
    // directory in its place.
    fs::create_directories(pluginDir);
    fs::create_directories(dialogDir);
    platform.variables = {{"VlmProjects", (root / "Projects").string()}, {"VLMSDKPATH", "sdk"}};
    request.projectName = "Cam";
  }
  ~DiskFaultTest() override { fs::remove_all(root); }

  void generate(bool isDialog = false) {
    // The lookup must succeed, since its result is dereferenced here. A test that generates more
    // than once needs a fresh host for each run, because logAfterHeader() drops just the first
    // three lines.
    const CompilerTarget& target = *findCompilerTarget("VisualC 2003 (VC 7.1)");
    GenerateTemplate({request, platform, host, codeTemplates}, out.string(),
                     isDialog ? target.dialogTemplate : target.pluginTemplate, false, isDialog);
  }

  // The log without its first three lines ("SDK Path", the empty line, "Creating directory").
  std::vector<std::string> logAfterHeader() const {
    return host.log.size() < 3 ? std::vector<std::string>{}
                               : std::vector<std::string>(host.log.begin() + 3, host.log.end());
  }
  std::string creating(const std::string& name) const { return "Creating file " + (out / name).string(); }
  // Without a name the line carries the project directory, as expected when a filled file fails;
  // with a name it carries the one file whose copy failed.
  std::string error(const std::string& name = "") const {
    return "#### Error creating / copying " + (name.empty() ? out.string() : (out / name).string());
  }

  fs::path root, pluginDir, dialogDir, out;
  DiskPlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
};

}  // namespace vlm
