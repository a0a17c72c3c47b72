// A create command against what is already in the project directory and against values that
// would grow a file past its bound: files the user changed are replaced only with consent, a refusal writes
// nothing, every failed write is named beside the log with the system's reason, and a generated
// file never grows past its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actions/ActionCheckList.h"
#include "base/Paths.h"
#include "codegen/CodeTemplates.h"
#include "request/CreateCommand.h"
#include "update/PlanUpdate.h"
#include "support/FakePlatform.h"
#include "unit/faults/FakeSdkPaths.h"

namespace vlm {
namespace {

using test::fakePath;
using namespace faults;

class CreateCommandFaultTest : public ::testing::Test {
 protected:
  CreateCommandFaultTest() {
    platform.setVariable("VlmProjects", kProjects);
    platform.setVariable("VLMSDKPATH", "/sdk");
    platform.addFile(fakePath(kPluginDir + "/PluginActions.cpp"), "// actions\r\n");
    platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.cpp"), "// {binDir}\r\n{devprop}\r\n");
    platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.vcproj"), "Name=\"{projectname}\"\r\n");
    platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.vcproj._UserConfig_.user"), "user\r\n");
    platform.addFile(fakePath(kDialogDir + "/VlmPluginDialogVC7_1.vcproj"), "Name=\"{projectname}\"\r\n");
    platform.addFile(fakePath(kDialogDir + "/Dialog.h"), "// {projectname}\r\n");
    request.compiler = "VisualC 2003 (VC 7.1)";
    request.projectName = "Cam";
    request.projectDirectory = kOut;
    request.pluginDestinationDir = "$(VlmPath)\\MediaPlugins";
    request.createDialogProject = true;
  }

  // Runs the create command; the decision records what it was shown and, when a changed file is
  // in the way, answers `replace` (the generated side, the user's file kept beside it).
  CreateCommandResult run(bool replace) {
    host = {};
    shown.clear();
    return RunCreateCommand({request, platform, host, codeTemplates},
                            [this, replace](const std::vector<PlannedFile>& files) {
                              for (const PlannedFile& file : files) shown[file.path.substr(kOut.size() + 1)] = file.change;
                              if (replace) return std::optional<UpdateRule>(UpdateRule::TakeGenerated);
                              if (filesInTheWay(files).empty()) return std::optional<UpdateRule>(UpdateRule::Merge);
                              return std::optional<UpdateRule>();
                            });
  }

  std::map<std::string, std::string> projectFiles() const {
    std::map<std::string, std::string> files;
    for (const std::string& path : platform.filesBelow(kOut)) files[path.substr(kOut.size() + 1)] = platform.file(path);
    return files;
  }

  test::FakePlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
  std::map<std::string, FileChange> shown;
};

// What the user did to the project directory after a first create, and what a second create
// with the same request makes of it.
struct OverwriteRow {
  const char* name;
  std::function<void(test::FakePlatform&)> userEdits;
  bool replace;  // the answer to the question
  CreateCommandResult outcome;
  std::map<std::string, FileChange> shown;  // what the question was shown, by file name
};

void PrintTo(const OverwriteRow& row, std::ostream* out) { *out << row.name; }

const std::map<std::string, FileChange> kAllIdentical = {
    {"PluginActions.cpp", FileChange::Identical}, {"Cam.cpp", FileChange::Identical},
    {"Cam.vcproj", FileChange::Identical},        {"Cam.vcproj.PC1.alice.user", FileChange::Identical},
    {"CamDialog.vcproj", FileChange::Identical},  {"Dialog.h", FileChange::Identical}};

std::map<std::string, FileChange> with(std::map<std::string, FileChange> changes,
                                       const std::map<std::string, FileChange>& rows) {
  for (const auto& [name, change] : rows) changes[name] = change;
  return changes;
}

void editMainSourceAndActions(test::FakePlatform& p) {
  p.files[fakePath(kOut + "/Cam.cpp")] += "// the user's handler\r\n";
  p.files[fakePath(kOut + "/PluginActions.cpp")] = "// the user's actions\r\n";
}

const OverwriteRow kOverwriteRows[] = {
    {"UnchangedFilesAreNoChange", [](test::FakePlatform&) {}, false, CreateCommandResult::Done, kAllIdentical},
    {"EditedFilesDeclinedWriteNothing", editMainSourceAndActions, false, CreateCommandResult::Declined,
     with(kAllIdentical, {{"Cam.cpp", FileChange::Replaced}, {"PluginActions.cpp", FileChange::Replaced}})},
    {"EditedFilesReplacedWithConsent", editMainSourceAndActions, true, CreateCommandResult::Done,
     with(kAllIdentical, {{"Cam.cpp", FileChange::Replaced}, {"PluginActions.cpp", FileChange::Replaced}})},
    {"DeletedFileIsCreatedAgain", [](test::FakePlatform& p) { p.files.erase(fakePath(kOut + "/Dialog.h")); }, false,
     CreateCommandResult::Done, with(kAllIdentical, {{"Dialog.h", FileChange::Created}})},
    {"UnreadableFileCountsAsChanged", [](test::FakePlatform& p) { p.unreadable.insert(fakePath(kOut + "/Cam.vcproj")); },
     false, CreateCommandResult::Declined, with(kAllIdentical, {{"Cam.vcproj", FileChange::Replaced}})},
    {"UsersOwnFilesAreNotTheRunsBusiness", [](test::FakePlatform& p) { p.addFile(fakePath(kOut + "/notes.txt"), "mine"); },
     false, CreateCommandResult::Done, kAllIdentical},
};

class OverwriteFaultTest : public CreateCommandFaultTest,
                           public ::testing::WithParamInterface<OverwriteRow> {};

TEST_P(OverwriteFaultTest, ChangedFilesAreReplacedOnlyWithConsent) {
  const OverwriteRow& row = GetParam();
  ASSERT_EQ(run(true), CreateCommandResult::Done);
  const std::map<std::string, std::string> generated = projectFiles();
  row.userEdits(platform);
  const std::map<std::string, std::string> beforeSecondRun = projectFiles();

  EXPECT_EQ(run(row.replace), row.outcome);

  EXPECT_EQ(shown, row.shown);
  std::map<std::string, std::string> expected = row.outcome == CreateCommandResult::Declined ? beforeSecondRun : generated;
  if (row.outcome == CreateCommandResult::Done && platform.hasFile(fakePath(kOut + "/notes.txt"))) expected["notes.txt"] = "mine";
  // A replaced file of the user's is kept beside it.
  for (const auto& [name, change] : row.shown) {
    if (change == FileChange::Replaced && row.replace) expected[name + ".orig"] = beforeSecondRun.at(name);
  }
  EXPECT_EQ(projectFiles(), expected);  // byte for byte
  EXPECT_EQ(host.log.empty(), row.outcome == CreateCommandResult::Declined);
}

INSTANTIATE_TEST_SUITE_P(Faults, OverwriteFaultTest, ::testing::ValuesIn(kOverwriteRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The project directory is held against other runs while the changed files are looked for and
// the files written; a run that finds it held says that it waits, then waits.
TEST_F(CreateCommandFaultTest, ProjectDirectoryIsHeldAndAWaitIsTold) {
  platform.heldElsewhere.insert(kOut);
  ASSERT_EQ(run(true), CreateCommandResult::Done);
  const std::vector<std::pair<std::string, bool>> expected = {{kOut, false}, {kOut, true}};
  EXPECT_EQ(platform.holdRequests, expected);
  ASSERT_EQ(host.besideLog.size(), 1u);
  EXPECT_EQ(host.besideLog[0], "waiting for another run that writes into " + kOut);
  EXPECT_TRUE(platform.held.empty());  // given up at the end
}

// Beside the unchanged error line, each failed write and directory creation is named with the
// system's reason.
TEST_F(CreateCommandFaultTest, FailedWritesAreNamedWithTheSystemsReason) {
  struct Row {
    const char* name;
    std::function<void(test::FakePlatform&)> arrange;
    std::vector<std::string> besideLog;
  };
  const Row rows[] = {
      {"filled file", [](test::FakePlatform& p) { p.unwritable.insert(fakePath(kOut + "/Cam.vcproj")); },
       {"cannot write " + fakePath(kOut + "/Cam.vcproj: Permission denied (injected)")}},
      {"byte copy", [](test::FakePlatform& p) { p.unwritable.insert(fakePath(kOut + "/PluginActions.cpp")); },
       {"cannot copy " + fakePath(kPluginDir + "/PluginActions.cpp to ") + fakePath(kOut + "/PluginActions.cpp: Permission denied (injected)")}},
      {"directory",
       [](test::FakePlatform& p) {
         p.directories.erase(kOut);
         p.uncreatable.insert(kOut);
       },
       {"cannot create directory " + kOut + ": Permission denied (injected)",
        "cannot copy " + fakePath(kPluginDir + "/PluginActions.cpp to ") + fakePath(kOut + "/PluginActions.cpp: No such file or directory"),
        "cannot write " + fakePath(kOut + "/Cam.cpp: No such file or directory"),
        "cannot create directory " + kOut + ": Permission denied (injected)",
        "cannot write " + fakePath(kOut + "/Dialog.h: No such file or directory")}},
  };
  for (const Row& row : rows) {
    test::FakePlatform pristine = platform;
    row.arrange(platform);
    run(true);
    EXPECT_EQ(host.besideLog, row.besideLog) << row.name;
    EXPECT_TRUE(std::any_of(host.log.begin(), host.log.end(),
                            [](const std::string& line) { return line.rfind(kError, 0) == 0; }))
        << row.name;
    platform = pristine;
  }
}

// Values that hold placeholders are inserted as typed, and later replacements fill those too: a
// plugin name of "{binDir}" fifteen times with a DLL directory of 8 MiB would make a main source
// of 120 MiB. The run stops before building it, says why, and writes nothing of that file.
TEST_F(CreateCommandFaultTest, GeneratedFilePastItsBoundStopsTheRun) {
  struct Row {
    const char* name;
    std::function<void(ProjectRequest&)> arrange;
  };
  const Row rows[] = {
      {"many places for a large destination directory",
       [this](ProjectRequest& r) {
         std::string text;
         for (int i = 0; i < 70; ++i) text += "// {binDir}\r\n";
         platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.cpp"), text);
         // a megabyte of names Windows can hold
         for (int i = 0; i < 5000; ++i) r.pluginDestinationDir += std::string(200, 'd') + "\\";
       }},
      {"a large setting value",
       [this](ProjectRequest& r) {
         platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.cpp"), "{settingscode}\r\n");
         r.deviceSettingRows = {{"Large", std::string(65 << 20, 'v')}};
       }},
  };
  for (const Row& row : rows) {
    request.createDialogProject = false;
    row.arrange(request);
    platform.files.erase(fakePath(kOut + "/Cam.cpp"));
    run(true);
    const std::vector<std::string> expectedTail = {"Creating file " + fakePath(kOut + "/Cam.cpp"), kError};
    ASSERT_GE(host.log.size(), 2u) << row.name << (host.messages.empty() ? "" : ": " + host.messages.front().text);
    EXPECT_EQ(std::vector<std::string>(host.log.end() - 2, host.log.end()), expectedTail) << row.name;
    EXPECT_EQ(host.besideLog, std::vector<std::string>{"cannot write " + fakePath(kOut + "/Cam.cpp") +
                                                       ": the generated file would be larger than 64 MiB; "
                                                       "the run stops"})
        << row.name;
    EXPECT_FALSE(platform.hasFile(fakePath(kOut + "/Cam.cpp"))) << row.name;
    request = ProjectRequest{};
    request.compiler = "VisualC 2003 (VC 7.1)";
    request.projectName = "Cam";
    request.projectDirectory = kOut;
  }
}

// Computer and user names come from the system; whatever they hold, the user configuration file
// stays a file of the project directory.
TEST_F(CreateCommandFaultTest, NamesInTheUserConfigurationFileStayNames) {
  struct Row {
    const char* computer;
    const char* user;
    const char* fileName;
  };
  const Row rows[] = {
      {"evil/../../x", "alice", "Cam.vcproj.evil_.._.._x.alice.user"},
      {"PC1", "dom\\bob", "Cam.vcproj.PC1.dom_bob.user"},
      {"a:b*c?d", "\"e\"<f>|g", "Cam.vcproj.a_b_c_d._e__f__g.user"},
      {"tab\there", "nl\nuser", "Cam.vcproj.tab_here.nl_user.user"},
  };
  for (const Row& row : rows) {
    platform.computer = row.computer;
    platform.user = row.user;
    run(true);
    EXPECT_TRUE(platform.hasFile(kOut + std::string(1, kPathSeparator) + row.fileName)) << row.computer << " " << row.user;
    for (const auto& [path, bytes] : platform.files) {
      const bool insideProject = path.rfind(fakePath(kOut + "/"), 0) == 0 && path.find('/', kOut.size() + 1) == std::string::npos;
      const bool insideSdk = path.rfind(fakePath(kSdk + "/"), 0) == 0;
      EXPECT_TRUE(insideProject || insideSdk) << path;
    }
    platform.files.erase(kOut + std::string(1, kPathSeparator) + row.fileName);
  }
}

}  // namespace
}  // namespace vlm
