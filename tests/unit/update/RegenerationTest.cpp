// A project generated with a record is brought up to date by later runs: unchanged files take the
// new generation, the developer's changes are kept or merged, overlapping changes are conflicts,
// a run with nothing to change writes nothing, and the project's GUIDs stay.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "codegen/CodeTemplates.h"
#include "base/Paths.h"
#include "record/ProjectRecord.h"
#include "request/CreateCommand.h"
#include "support/FakePlatform.h"
#include "templates/Messages.h"
#include "unit/faults/FakeSdkPaths.h"
#include "update/PlanUpdate.h"

namespace vlm {
namespace {

using test::fakePath;
using namespace faults;

// The record lies in the project directory beside the generated files and is named after the
// project, so it changes place when the request's directory or name does.
const std::string kRecord = fakePath(kOut + "/Cam.vlmproject");

// Turns a bare file name into the key under which the fake platform holds that file in the output
// directory.
std::string at(const std::string& name) { return fakePath(kOut + "/" + name); }

// The fixture for every test here: a small fake SDK in memory and a request that generates both a
// plugin and a dialog project from it. GoogleTest builds a new object for each test, so files,
// request and host start afresh, while several runs within one test share the same platform and so
// see the files of the run before.
class RegenerationTest : public ::testing::Test {
 protected:
  RegenerationTest() {
    platform.setVariable("VlmProjects", kProjects);
    platform.setVariable("VLMSDKPATH", "/sdk");
    // This template holds no placeholder, so no change of the request alters its generation, and
    // only an edit by the developer can make a later run judge it other than Identical.
    platform.addFile(fakePath(kPluginDir + "/PluginActions.cpp"), "// actions\r\n");
    // Only the first line depends on the request: with the destination "D:\Out" it becomes "//
    // dest D:\Out". The four lines below it give the developer somewhere to edit that the
    // generator leaves alone.
    platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.cpp"), "// dest {binDir}\r\nint a;\r\nint b;\r\nint c;\r\nint d;\r\n");
    // The serial number stands in this project and in Dialog.h but not in the dialog project
    // below, so a run with a new serial number updates Cam.vcproj and Dialog.h and leaves
    // CamDialog.vcproj Identical.
    platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.vcproj"),
                     "<VisualStudioProject\r\n\tName=\"{projectname}\"\r\n\tProjectGUID=\"{projectguid}\"\r\n"
                     "\tSerial=\"{serialnumber}\">\r\n</VisualStudioProject>\r\n");
    platform.addFile(fakePath(kDialogDir + "/VlmPluginDialogVC7_1.vcproj"),
                     "<VisualStudioProject\r\n\tName=\"{projectname}\"\r\n\tProjectGUID=\"{projectguid}\">\r\n"
                     "</VisualStudioProject>\r\n");
    platform.addFile(fakePath(kDialogDir + "/Dialog.h"), "// {serialnumber}\r\nclass A;\r\nclass B;\r\nclass C;\r\n");
    request.compiler = "VisualC 2003 (VC 7.1)";
    request.projectName = "Cam";
    request.projectDirectory = kOut;
    request.pluginDestinationDir = "$(VlmPath)\\MediaPlugins";
    request.serialNumber = "S1";
    request.createDialogProject = true;
  }

  // One generate run with a record, carried out by `rule` whatever the files are; `shown`
  // collects each file's judgement.
  CreateCommandResult run(UpdateRule rule = UpdateRule::Merge) {
    // The host and the judgements are emptied so that a test sees those of its latest run alone.
    // The platform stays as it is, because its files are what the next run compares with.
    host = {};
    shown.clear();
    return RunCreateCommand(
        {request, platform, host, codeTemplates},
        [this, rule](const std::vector<PlannedFile>& files) {
          // The key is the name after the last separator. That is enough because the plugin and
          // dialog files land in one directory; two files of the same name would overwrite each
          // other's entry here.
          for (const PlannedFile& file : files) shown[file.path.substr(file.path.find_last_of(kPathSeparator) + 1)] = file.change;
          return std::optional<UpdateRule>(rule);
        },
        RecordKeeping{"1.0", "{\"projectName\": \"Cam\"}"});
  }

  // Parsed anew from the platform's files on every call, so a copy taken before a later run keeps
  // the earlier state for comparison.
  ProjectRecord record() const { return parseProjectRecord(platform.file(kRecord)); }

  test::FakePlatform platform;
  test::RecordingHost host;
  // Tests change this between runs, and the change lasts for the rest of the test.
  ProjectRequest request;
  CodeTemplates codeTemplates;
  std::map<std::string, FileChange> shown;
};

// The record must hold the full bytes of each generated file, not just its name, since a later run
// needs them as the common base when it merges the developer's text with the new generation.
TEST_F(RegenerationTest, FirstRunRecordsWhatItGenerated) {
  ASSERT_EQ(run(), CreateCommandResult::Done);
  const ProjectRecord written = record();
  EXPECT_EQ(written.toolVersion, "1.0");
  EXPECT_EQ(written.requestJson, "{\"projectName\": \"Cam\"}");
  EXPECT_EQ(written.seed.size(), 32u);
  for (const char* name : {"PluginActions.cpp", "Cam.cpp", "Cam.vcproj", "CamDialog.vcproj", "Dialog.h"}) {
    ASSERT_EQ(written.files.count(name), 1u) << name;
    EXPECT_EQ(written.files.at(name), platform.file(at(name))) << name;
  }
  // Stops the test here if a GUID is missing, since at() below would throw for an absent key.
  ASSERT_EQ(written.guids.size(), 2u);
  EXPECT_NE(written.guids.at("plugin"), written.guids.at("dialog"));
  EXPECT_NE(platform.file(at("Cam.vcproj")).find(written.guids.at("plugin")), std::string::npos);
  EXPECT_NE(platform.file(at("CamDialog.vcproj")).find(written.guids.at("dialog")), std::string::npos);
  EXPECT_EQ(host.log.back(), std::string(kRecordingProjectPrefix) + kRecord);
}

TEST_F(RegenerationTest, SameRequestAgainWritesNothing) {
  ASSERT_EQ(run(), CreateCommandResult::Done);
  const std::map<std::string, std::string> before = platform.files;
  // The count catches a file written again with the same bytes, which comparing the file contents
  // alone would miss.
  const int writes = platform.writesDone;
  ASSERT_EQ(run(), CreateCommandResult::Done);
  EXPECT_EQ(platform.writesDone, writes);
  EXPECT_EQ(platform.files, before);
  for (const auto& [name, change] : shown) EXPECT_EQ(change, FileChange::Identical) << name;
  for (const char* name : {"PluginActions.cpp", "Cam.cpp", "Cam.vcproj", "CamDialog.vcproj", "Dialog.h"}) {
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), std::string(kUpToDatePrefix) + at(name)), host.log.end()) << name;
  }
}

// What the developer did between two runs, what the second run asks for, and what it makes of it.
struct UpdateRow {
  // It becomes the end of the test's name, so it must be unique in the table and made of
  // characters GoogleTest accepts there.
  const char* name;
  // Runs after the first generation and edits the generated files in place, while the next
  // function alters the request for the second run.
  std::function<void(test::FakePlatform&)> developer;
  std::function<void(ProjectRequest&)> change;
  UpdateRule rule;
  CreateCommandResult outcome;
  std::map<std::string, FileChange> judged;       // the files whose judgement is not Identical
  std::map<std::string, std::string> expected;    // files whose bytes after the run are given
};

// GoogleTest finds this by the row's namespace and prints the name in failure messages; without it
// the row would appear as raw bytes.
void PrintTo(const UpdateRow& row, std::ostream* out) { *out << row.name; }

// Replaces the first occurrence of the given text. The text must be in the file: otherwise find
// returns npos and replace throws std::out_of_range.
void editLine(test::FakePlatform& p, const std::string& name, const std::string& from, const std::string& to) {
  std::string& text = p.files[at(name)];
  text.replace(text.find(from), from.size(), to);
}

const std::string kNewDest = "// dest D:\\Out\r\n";
const std::string kMainSource = "// dest $(VlmPath)\\MediaPlugins\r\nint a;\r\nint b;\r\nint c;\r\nint d;\r\n";

const UpdateRow kUpdateRows[] = {
    {"UntouchedFilesTakeTheNewGeneration", [](test::FakePlatform&) {},
     [](ProjectRequest& r) { r.serialNumber = "S2"; }, UpdateRule::Merge, CreateCommandResult::Done,
     {{"Cam.vcproj", FileChange::Updated}, {"Dialog.h", FileChange::Updated}},
     {{"Dialog.h", "// S2\r\nclass A;\r\nclass B;\r\nclass C;\r\n"}}},
    {"DevelopersChangeStaysWhenTheGenerationDidNotChange",
     [](test::FakePlatform& p) { editLine(p, "Dialog.h", "class B;", "class B { int mine; };"); },
     [](ProjectRequest&) {}, UpdateRule::Merge, CreateCommandResult::Done, {{"Dialog.h", FileChange::Kept}},
     {{"Dialog.h", "// S1\r\nclass A;\r\nclass B { int mine; };\r\nclass C;\r\n"}}},
    {"ChangesInDifferentPlacesAreMerged",
     [](test::FakePlatform& p) { editLine(p, "Cam.cpp", "int c;", "int c = 3; // mine"); },
     [](ProjectRequest& r) { r.pluginDestinationDir = "D:\\Out"; }, UpdateRule::Merge, CreateCommandResult::Done,
     {{"Cam.cpp", FileChange::Merged}},
     {{"Cam.cpp", kNewDest + "int a;\r\nint b;\r\nint c = 3; // mine\r\nint d;\r\n"}}},
    {"SameLineChangedBothWaysIsAConflictWithMarkers",
     [](test::FakePlatform& p) { editLine(p, "Cam.cpp", "$(VlmPath)\\MediaPlugins", "my own dest"); },
     [](ProjectRequest& r) { r.pluginDestinationDir = "D:\\Out"; }, UpdateRule::Merge,
     CreateCommandResult::DoneWithConflicts, {{"Cam.cpp", FileChange::Conflict}},
     {{"Cam.cpp", "<<<<<<< developer\r\n// dest my own dest\r\n=======\r\n" + kNewDest +
                      ">>>>>>> generator\r\nint a;\r\nint b;\r\nint c;\r\nint d;\r\n"}}},
    {"TakingTheGeneratedSideKeepsTheDevelopersFileBesideIt",
     [](test::FakePlatform& p) { editLine(p, "Cam.cpp", "$(VlmPath)\\MediaPlugins", "my own dest"); },
     [](ProjectRequest& r) { r.pluginDestinationDir = "D:\\Out"; }, UpdateRule::TakeGenerated,
     CreateCommandResult::Done, {{"Cam.cpp", FileChange::Conflict}},
     {{"Cam.cpp", kNewDest + "int a;\r\nint b;\r\nint c;\r\nint d;\r\n"},
      {"Cam.cpp.orig", "// dest my own dest\r\nint a;\r\nint b;\r\nint c;\r\nint d;\r\n"}}},
    {"DeletedFileIsCreatedAgain", [](test::FakePlatform& p) { p.files.erase(at("Dialog.h")); },
     [](ProjectRequest&) {}, UpdateRule::Merge, CreateCommandResult::Done, {{"Dialog.h", FileChange::Created}},
     {{"Dialog.h", "// S1\r\nclass A;\r\nclass B;\r\nclass C;\r\n"}}},
    {"CopiedFileTheDeveloperChangedIsKept",
     [](test::FakePlatform& p) { p.files[at("PluginActions.cpp")] = "// my actions\r\n"; }, [](ProjectRequest&) {},
     UpdateRule::Merge, CreateCommandResult::Done, {{"PluginActions.cpp", FileChange::Kept}},
     {{"PluginActions.cpp", "// my actions\r\n"}}},
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class UpdateTest : public RegenerationTest, public ::testing::WithParamInterface<UpdateRow> {};

TEST_P(UpdateTest, SecondRunJudgesEachFileAndKeepsTheDevelopersWork) {
  const UpdateRow& row = GetParam();
  // The first run must come before the developer's edit, because it creates the files to be edited
  // and the record that serves as the base.
  ASSERT_EQ(run(), CreateCommandResult::Done);
  row.developer(platform);
  row.change(request);
  EXPECT_EQ(run(row.rule), row.outcome);
  std::map<std::string, FileChange> judged;
  for (const auto& [name, change] : shown) {
    // Identical files are dropped so that a row names just the exceptions; a file unexpectedly
    // judged otherwise still makes the comparison below fail.
    if (change != FileChange::Identical) judged[name] = change;
  }
  EXPECT_EQ(judged, row.judged);
  for (const auto& [name, bytes] : row.expected) {
    ASSERT_TRUE(platform.hasFile(at(name))) << name;
    EXPECT_EQ(platform.file(at(name)), bytes) << name;
  }
  // The record now holds this run's generation as the base of the next run: the same request
  // again changes nothing more.
  const std::map<std::string, std::string> after = platform.files;
  // This run uses Merge for every row, whatever rule the row had. After the conflict row, for
  // example, the file with its markers differs from the recorded base while the generation does
  // not, so it stays as a developer's change. The compared map includes the record, whose bytes
  // must not change either.
  run(UpdateRule::Merge);
  EXPECT_EQ(platform.files, after);
}

INSTANTIATE_TEST_SUITE_P(Regeneration, UpdateTest, ::testing::ValuesIn(kUpdateRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegenerationTest, DamagedRecordStopsTheRunBeforeAnyWrite) {
  ASSERT_EQ(run(), CreateCommandResult::Done);
  // The first run's seed had 32 characters and this one has two, so the text begins like a record
  // but cannot be read as one.
  platform.files[kRecord] = "Velmorand plugin project record 1\nseed 12\n";
  const std::map<std::string, std::string> before = platform.files;
  // The new serial number gives the run something to write: had it gone on, Cam.vcproj and
  // Dialog.h would differ from the copy taken above.
  request.serialNumber = "S2";
  EXPECT_EQ(run(), CreateCommandResult::RecordUnreadable);
  EXPECT_EQ(platform.files, before);
  EXPECT_TRUE(host.log.empty());
  ASSERT_EQ(host.messages.size(), 1u);
  // A result of 0 from rfind with position 0 means that the text begins with this prefix; the rest
  // of the message is left open.
  EXPECT_EQ(host.messages[0].text.rfind(kRecord + ": the project record is damaged", 0), 0u) << host.messages[0].text;
}

TEST_F(RegenerationTest, GuidsStayWhenTheProjectMovesOrHasNoRecord) {
  ASSERT_EQ(run(), CreateCommandResult::Done);
  const ProjectRecord first = record();

  // The project directory copied elsewhere, and generated there.
  const std::string moved = fakePath("/elsewhere/Cam");
  // The record lies in this directory as well, so it is copied along and carries the GUIDs to the
  // new place. The extra 1 drops the separator after the directory.
  for (const std::string& path : platform.filesBelow(kOut)) {
    platform.addFile(fakePath(moved + "/" + path.substr(kOut.size() + 1)), platform.file(path));
  }
  request.projectDirectory = moved;
  ASSERT_EQ(run(), CreateCommandResult::Done);
  // These templates take in the project name, the GUID and, for the plugin, the serial number, but
  // no directory, so equal bytes mean that the GUIDs stayed.
  EXPECT_EQ(platform.file(fakePath(moved + "/Cam.vcproj")), platform.file(at("Cam.vcproj")));
  EXPECT_EQ(platform.file(fakePath(moved + "/CamDialog.vcproj")), platform.file(at("CamDialog.vcproj")));

  // Without a record, the GUID an existing project file holds is kept.
  platform.files.erase(kRecord);
  request.projectDirectory = kOut;
  // The new serial number makes the run generate a different Cam.vcproj, so the GUID found there
  // afterwards has passed through a new generation. TakeGenerated ends in Done even where the old
  // text differs.
  request.serialNumber = "S2";
  ASSERT_EQ(run(UpdateRule::TakeGenerated), CreateCommandResult::Done);
  EXPECT_EQ(record().guids, first.guids);
  EXPECT_NE(platform.file(at("Cam.vcproj")).find(first.guids.at("plugin")), std::string::npos);
}

TEST_F(RegenerationTest, TwoProjectsGetDifferentGuids) {
  ASSERT_EQ(run(), CreateCommandResult::Done);
  const ProjectRecord first = record();
  // Everything but the directory stays equal, name included, and the new directory holds neither a
  // record nor a project file to take GUIDs from.
  request.projectDirectory = fakePath("/other/Cam");
  ASSERT_EQ(run(), CreateCommandResult::Done);
  const ProjectRecord second = parseProjectRecord(platform.file(fakePath("/other/Cam/Cam.vlmproject")));
  EXPECT_NE(first.guids.at("plugin"), second.guids.at("plugin"));
  EXPECT_NE(first.guids.at("dialog"), second.guids.at("dialog"));
}

}  // namespace
}  // namespace vlm
