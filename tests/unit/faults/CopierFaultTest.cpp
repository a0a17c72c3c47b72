// What a template walk does when the template tree, the project directory or the file system is
// not as it should be: each row a fault, the log the user sees, and the files that are there after
// it. Nothing the user had in the project directory is lost, and the log never hides a failure.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codegen/CodeTemplates.h"
#include "base/Paths.h"
#include "support/FakePlatform.h"
#include "unit/faults/FakeSdkPaths.h"
#include "templates/TemplateGenerator.h"

namespace vlm {
namespace {

using test::fakePath;
using namespace faults;

const std::string kCreating = "Creating file " + kOut + kPathSeparator;

const std::string kMineText = "the user's own notes";
const std::string kOldProjectFile = "the user's edited project file";

// A plugin tree of the VC 7.1 row, in the byte order the walk lists it: a byte copy, the main
// source, a project file, another byte copy. The project directory already holds a file of the
// user's own and an older project file of the same name as one the walk writes.
void addPluginTree(test::FakePlatform& platform) {
  platform.addFile(fakePath(kPluginDir + "/PluginActions.cpp"), "// actions\r\n");
  platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.cpp"), "// {binDir}\r\n");
  platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.vcproj"), "Name=\"{projectname}\"\r\n");
  platform.addFile(fakePath(kPluginDir + "/res.ico"), std::string("\x00\x01\xFF", 3));
  platform.addFile(fakePath(kOut + "/mine.txt"), kMineText);
  platform.addFile(fakePath(kOut + "/Cam.vcproj"), kOldProjectFile);
}

struct FaultRow {
  const char* name;
  bool isDialog;
  std::function<void(test::FakePlatform&)> arrange;  // the fault, on top of addPluginTree
  std::vector<std::string> logAfterHeader;          // what follows "SDK Path", "", "Creating directory"
  std::vector<std::string> messageCaptions;
  // Files of the project directory after the run, by name, with their bytes; and names that must
  // not be there.
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> absent;
};

void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

const std::string kIcon("\x00\x01\xFF", 3);
const std::string kMainSource = "// $(VlmPath)\\MediaPlugins\r\n";

const FaultRow kFaultRows[] = {
    {"NoFault", false, [](test::FakePlatform&) {},
     {kCreating + "PluginActions.cpp", kCreating + "Cam.cpp", kCreating + "Cam.vcproj",
      kCreating + "res.ico"},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", "Name=\"Cam\"\r\n"}, {"Cam.cpp", kMainSource},
      {"PluginActions.cpp", "// actions\r\n"}, {"res.ico", kIcon}},
     {}},

    {"TemplateDirectoryMissing", false,
     [](test::FakePlatform& p) {
       for (const std::string& file : p.filesBelow(kPluginDir)) p.files.erase(file);
       p.directories.erase(kPluginDir);
     },
     {},
     {"Velmorand plugin template directory not found"},
     {{"mine.txt", kMineText}, {"Cam.vcproj", kOldProjectFile}},
     {"Cam.cpp", "PluginActions.cpp"}},

    {"TemplateDirectoryEmpty", false,
     [](test::FakePlatform& p) {
       for (const std::string& file : p.filesBelow(kPluginDir)) p.files.erase(file);
     },
     {},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", kOldProjectFile}},
     {"Cam.cpp"}},

    {"MainSourceUnreadable", false,
     [](test::FakePlatform& p) { p.unreadable.insert(fakePath(kPluginDir + "/VlmPluginVC7_1.cpp")); },
     {kCreating + "PluginActions.cpp", kCreating + "Cam.cpp", kError},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", kOldProjectFile}, {"PluginActions.cpp", "// actions\r\n"}},
     {"Cam.cpp", "res.ico"}},

    {"ProjectFileUnreadable", false,
     [](test::FakePlatform& p) { p.unreadable.insert(fakePath(kPluginDir + "/VlmPluginVC7_1.vcproj")); },
     {kCreating + "PluginActions.cpp", kCreating + "Cam.cpp", kCreating + "Cam.vcproj", kError},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", kOldProjectFile}, {"Cam.cpp", kMainSource}},
     {"res.ico"}},

    {"ByteCopySourceUnreadable", false,
     [](test::FakePlatform& p) { p.unreadable.insert(fakePath(kPluginDir + "/PluginActions.cpp")); },
     {kCreating + "PluginActions.cpp", kError + kPathSeparator + "PluginActions.cpp", kCreating + "Cam.cpp",
      kCreating + "Cam.vcproj", kCreating + "res.ico"},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", "Name=\"Cam\"\r\n"}, {"res.ico", kIcon}},
     {"PluginActions.cpp"}},

    {"WriteFailsAtTheThirdFile", false, [](test::FakePlatform& p) { p.writesBeforeFailure = 2; },
     {kCreating + "PluginActions.cpp", kCreating + "Cam.cpp", kCreating + "Cam.vcproj", kError},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", kOldProjectFile}, {"Cam.cpp", kMainSource}},
     {"res.ico"}},

    {"EveryWriteFails", false, [](test::FakePlatform& p) { p.writesBeforeFailure = 0; },
     {kCreating + "PluginActions.cpp", kError + kPathSeparator + "PluginActions.cpp", kCreating + "Cam.cpp", kError},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", kOldProjectFile}},
     {"PluginActions.cpp", "Cam.cpp"}},

    {"LastByteCopyTargetUnwritable", false,
     [](test::FakePlatform& p) { p.unwritable.insert(fakePath(kOut + "/res.ico")); },
     {kCreating + "PluginActions.cpp", kCreating + "Cam.cpp", kCreating + "Cam.vcproj",
      kCreating + "res.ico", kError + kPathSeparator + "res.ico"},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", "Name=\"Cam\"\r\n"}, {"Cam.cpp", kMainSource}},
     {"res.ico"}},

    {"SameNamedDirectoryOfTheUser", false,
     [](test::FakePlatform& p) { p.addFile(fakePath(kOut + "/Cam.cpp/kept.txt"), "kept"); },
     {kCreating + "PluginActions.cpp", kCreating + "Cam.cpp", kError},
     {},
     {{"mine.txt", kMineText}, {"Cam.vcproj", kOldProjectFile}, {"Cam.cpp/kept.txt", "kept"}},
     {"res.ico"}},

    {"ProjectDirectoryCannotBeCreated", false,
     [](test::FakePlatform& p) {
       p.files.erase(fakePath(kOut + "/mine.txt"));
       p.files.erase(fakePath(kOut + "/Cam.vcproj"));
       p.directories.erase(kOut);
       p.uncreatable.insert(kOut);
     },
     {kCreating + "PluginActions.cpp", kError + kPathSeparator + "PluginActions.cpp", kCreating + "Cam.cpp", kError},
     {},
     {},
     {"PluginActions.cpp", "Cam.cpp"}},

    {"DialogFileUnreadable", true,
     [](test::FakePlatform& p) {
       p.addFile(fakePath(kDialogDir + "/A.h"), "{projectname}");
       p.addFile(fakePath(kDialogDir + "/B.h"), "{projectname}");
       p.addFile(fakePath(kDialogDir + "/C.h"), "{projectname}");
       p.unreadable.insert(fakePath(kDialogDir + "/B.h"));
     },
     {kCreating + "A.h", kCreating + "B.h", kError},
     {},
     {{"mine.txt", kMineText}, {"A.h", "CamDialog"}},
     {"B.h", "C.h"}},
};

class CopierFaultTest : public ::testing::TestWithParam<FaultRow> {};

TEST_P(CopierFaultTest, LogMessagesAndFilesTellWhatHappened) {
  const FaultRow& row = GetParam();
  test::FakePlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
  platform.setVariable("VlmProjects", kProjects);
  platform.setVariable("VLMSDKPATH", "/sdk");
  request.projectName = "Cam";
  request.pluginDestinationDir = "$(VlmPath)\\MediaPlugins";
  addPluginTree(platform);
  row.arrange(platform);

  const CompilerTarget& target = *findCompilerTarget("VisualC 2003 (VC 7.1)");
  GenerateTemplate({request, platform, host, codeTemplates}, kOut,
                   row.isDialog ? target.dialogTemplate : target.pluginTemplate, false, row.isDialog);

  std::vector<std::string> expectedLog = {"SDK Path: /sdk", "", "Creating directory " + kOut};
  expectedLog.insert(expectedLog.end(), row.logAfterHeader.begin(), row.logAfterHeader.end());
  EXPECT_EQ(host.log, expectedLog);
  std::vector<std::string> captions;
  for (const auto& message : host.messages) captions.push_back(message.caption);
  EXPECT_EQ(captions, row.messageCaptions);
  for (const auto& [name, bytes] : row.files) {
    ASSERT_TRUE(platform.hasFile(fakePath(kOut + "/" + name))) << name;
    EXPECT_EQ(platform.file(fakePath(kOut + "/" + name)), bytes) << name;
  }
  for (const std::string& name : row.absent) EXPECT_FALSE(platform.hasFile(fakePath(kOut + "/" + name))) << name;
}

INSTANTIATE_TEST_SUITE_P(Faults, CopierFaultTest, ::testing::ValuesIn(kFaultRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A project directory that is a file of the user's: nothing can be written into it, the walk
// says so, and the file keeps its bytes.
TEST(CopierFaultTest, ProjectDirectoryThatIsAFileStaysAsItWas) {
  test::FakePlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
  platform.setVariable("VlmProjects", kProjects);
  request.projectName = "Cam";
  addPluginTree(platform);
  for (const std::string& file : platform.filesBelow(kOut)) platform.files.erase(file);
  platform.directories.erase(kOut);
  platform.addFile(kOut, kMineText);

  GenerateTemplate({request, platform, host, codeTemplates}, kOut,
                   findCompilerTarget("VisualC 2003 (VC 7.1)")->pluginTemplate, false, false);

  ASSERT_FALSE(host.log.empty());
  EXPECT_EQ(host.log.back(), kError);
  EXPECT_EQ(platform.file(kOut), kMineText);
  EXPECT_TRUE(platform.filesBelow(kOut).empty());
}

}  // namespace
}  // namespace vlm
