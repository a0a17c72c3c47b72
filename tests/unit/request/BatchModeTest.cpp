/*
 * Checks the batch run at three levels: where its output root comes from, which steps it asks for
 * and in what order, and which files come out. RunBatchMode takes a root and a BatchDriver; a
 * recording driver turns the calls into strings for the order, while RequestBatchDriver carries
 * them out on a request against a fake platform. Settings stay in force until the next call
 * changes them, so the framework or stream mode of a project depends on the steps before it. That
 * makes the order of the sequence part of the result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Paths.h"
#include "codegen/CodeTemplates.h"
#include "request/BatchMode.h"
#include "request/Startup.h"
#include "support/FakePlatform.h"

namespace vlm {
namespace {

struct RootCase {
  const char* projects;  // VlmProjects, nullptr: unset
  const char* home;      // the home directory's variable, nullptr: unset
  const char* kept;      // what of either comes before the test directories; nullptr: no root
  bool belowHome;        // Velmorand comes between
};

// The test root follows VlmProjects; without it, Velmorand below the home directory; without
// either, there is none (never the file system's root).
TEST(BatchMode, TestRootFollowsTheProjectsVariableElseTheHomeDirectory) {
#ifdef _WIN32
  const char* const homeVariable = "USERPROFILE";
#else
  const char* const homeVariable = "HOME";
#endif
  // The trimming order shows in "/p/Projects \": the separator goes first, which exposes the
  // blank, and that goes next. A value that is empty, blank or a lone "/" counts as unset, so "/"
  // with "/home/u" falls through to the home directory, and an unset variable with "/" as home
  // leaves no root.
  const RootCase cases[] = {
      {"/p/Projects",      "/home/u",   "/p/Projects", false},
      {"/p/Projects/",     nullptr,     "/p/Projects", false},
      {"/p/Projects\\",    nullptr,     "/p/Projects", false},
      {"  /p/Projects \t", nullptr,     "/p/Projects", false},
      {"/p/Projects \\",   nullptr,     "/p/Projects", false},  // separator first, then blanks
      {nullptr,            "/home/u",   "/home/u",     true},
      {"",                 "/home/u/",  "/home/u",     true},
      {"   ",              " /home/u ", "/home/u",     true},
      {"/",                "/home/u",   "/home/u",     true},   // a lone separator is no directory
      {nullptr,            nullptr,     nullptr,       false},
      {"",                 "",          nullptr,       false},
      {nullptr,            "/",         nullptr,       false},
  };
  const std::string testDirectories = nativePath(R"(\Test\PluginGeneratorTest\)");
  for (const RootCase& c : cases) {
    test::FakePlatform platform;
    // A null entry leaves the variable unset, which is a different case from setting it to an
    // empty string.
    if (c.projects) platform.setVariable("VlmProjects", c.projects);
    if (c.home) platform.setVariable(homeVariable, c.home);
    const std::string described =
        std::string(c.projects ? c.projects : "(unset)") + " / " + (c.home ? c.home : "(unset)");
    if (c.kept == nullptr) {
      EXPECT_EQ(batchTestRoot(platform), std::nullopt) << described;
      continue;
    }
    // The std::string makes the "+" join text. With home "/home/u" the expected root is that, a
    // separator, "Velmorand" and then the test directories.
    const std::string velmorand = c.belowHome ? kPathSeparator + std::string("Velmorand") : "";
    EXPECT_EQ(batchTestRoot(platform), c.kept + velmorand + testDirectories) << described;
  }
  const std::string batch = test::fakePath("/tmp/batch");
  // A directory given directly gets a closing separator just when it lacks one, so both forms lead
  // to the same root.
  EXPECT_EQ(batchTestRootFromDirectory(batch), batch + kPathSeparator);
  EXPECT_EQ(batchTestRootFromDirectory(batch + kPathSeparator), batch + kPathSeparator);
}

// Notes every step the sequence asks of its driver.
class RecordingDriver final : public BatchDriver {
 public:
  void setDualStream(bool on) override { steps.push_back(on ? "dual stream on" : "dual stream off"); }
  void selectAllActions() override { steps.push_back("select all actions"); }
  void SetFrameworkForAutoBuild(const std::string& framework) override {
    steps.push_back("framework " + framework);
  }
  // One step reads as the target directory, a blank, the template directory and then a mark for
  // each flag that is on.
  void generateProject(const std::string& projectDirectory, const TemplateInfo& templateInfo,
                       bool isDelphi, bool isDialog) override {
    steps.push_back(projectDirectory + " " + templateInfo.templateSubdir + (isDelphi ? " delphi" : "") +
                    (isDialog ? " dialog" : ""));
  }
  std::vector<std::string> steps;
};

TEST(BatchMode, SequenceRunsTwentyProjectsInOrder) {
  const std::string r = "/r/";
  // The text before the blank is the last part of the target directory, the rest is the template
  // directory. The latter keeps its backslashes on each platform, because it is compared as the
  // target table spells it, while the target directories go through nativePath.
  const std::vector<std::string> pluginSet = {
      "CB2009 Templates\\CPP\\CB2009",
      "VC90 Templates\\CPP\\VC9_0",
      "VC90Managed Templates\\CPP\\VC9_0_CPP_CLI",
      "D2009 Templates\\Delphi\\Delphi2009 delphi",
  };
  // Four plugin sets of four projects and four dialogs make the twenty projects: 4 * 4 + 4.
  std::vector<std::string> expected;
  const auto addPluginSet = [&](const std::string& directory) {
    for (const std::string& run : pluginSet) expected.push_back(r + directory + run);
  };
  addPluginSet(nativePath(R"(Plugins\SingleStream\)"));
  expected.push_back("framework MFC");
  expected.push_back(r + nativePath(R"(Dialogs\)") + "VC90 TemplatesSettingsDialog\\CPP\\VC9_0 dialog");
  expected.push_back("framework Winforms");
  expected.push_back(r + nativePath(R"(Dialogs\)") + "VC90Managed TemplatesSettingsDialog\\CPP\\VC9_0_CPP_CLI dialog");
  // Set once for both the Delphi and the C++Builder dialog, and not changed again, so the plugin
  // sets that follow run with VCL as well.
  expected.push_back("framework VCL");
  expected.push_back(r + nativePath(R"(Dialogs\)") + "D2009 TemplatesSettingsDialog\\Delphi\\Delphi2009 delphi dialog");
  expected.push_back(r + nativePath(R"(Dialogs\)") + "CB2009 TemplatesSettingsDialog\\CPP\\CB2009 dialog");
  expected.push_back("dual stream on");
  addPluginSet(nativePath(R"(Plugins\DualStream\)"));
  // Dual stream has to go off again before the first set with actions, or that set would not be
  // single stream. The selection of all actions is not undone, so it covers the last two sets.
  expected.push_back("dual stream off");
  expected.push_back("select all actions");
  addPluginSet(nativePath(R"(Plugins\SingleStreamActions\)"));
  expected.push_back("dual stream on");
  addPluginSet(nativePath(R"(Plugins\DualStreamActions\)"));

  RecordingDriver driver;
  RunBatchMode(r, driver);
  // Comparing whole vectors catches a missing, extra or swapped step alike.
  EXPECT_EQ(driver.steps, expected);
}

// The whole batch on a request, against a small SDK whose project files show the framework.
TEST(BatchMode, RequestDriverWritesWhatTheWindowWould) {
  test::FakePlatform platform;
  platform.setVariable("VlmProjects", test::fakePath("/p"));
  const std::string sdk = test::fakePath("/p/Media/VlmMediaAPI/SDK/VlmRecPluginSDK");
  // The template text consists of three placeholders, so each generated file shows the project
  // name, the framework and the serial number in force when it was written.
  const auto addTemplate = [&](const TemplateInfo& info) {
    const std::string& dir = info.templateSubdir;  // "\" counts as a separator
    platform.addFile(test::fakePath(sdk + "/" + dir + "/" + info.projectBaseName + "." + info.projectFileExt),
                     "{projectname} {frameworkType} {serialnumber}");
  };
  // Four targets with a plugin and a dialog template each give eight template files, one for each
  // pairing the sequence uses.
  for (const char* key : {"CB2009", "VC90", "VC90Managed", "D2009"}) {
    addTemplate(findTargetByBatchKey(key)->pluginTemplate);
    addTemplate(findTargetByBatchKey(key)->dialogTemplate);
  }
  test::RecordingHost host;
  CodeTemplates codeTemplates;
  ProjectRequest request = startupRequest(platform);
  // The driver works on this very request, which is why the checks at the end can read from it
  // what the run left behind.
  RequestBatchDriver driver(request, platform, host, codeTemplates);
  // value() throws if there is no root, so a wrongly set up platform ends the test here instead of
  // writing somewhere else.
  RunBatchMode(batchTestRoot(platform).value(), driver);

  const std::string root = test::fakePath("/p/Test/PluginGeneratorTest");
  const std::string plugin = " Enter_Serial_Number_of_plugin";
  // The framework part traces the order of the steps: the SingleStream plugins come before any
  // framework is set and show "pf-", each dialog shows its own, and the later plugins show
  // "pfVCL", left over from the last dialogs.
  const std::vector<std::pair<std::string, std::string>> expectedFiles = {
      {"Plugins/SingleStream/CB2009/Enter_Project_Name.bpr", "Enter_Project_Name pf-" + plugin},
      {"Plugins/SingleStream/D2009/Enter_Project_Name.dproj", "Enter_Project_Name pf-" + plugin},
      {"Dialogs/VC90/Enter_Project_NameDialog.vcproj", "Enter_Project_NameDialog pfMFC" + plugin},
      {"Dialogs/VC90Managed/Enter_Project_NameDialog.vcproj", "Enter_Project_NameDialog pfWinforms" + plugin},
      {"Dialogs/D2009/Enter_Project_NameDialog.dpr", "Enter_Project_NameDialog pfVCL" + plugin},
      {"Dialogs/CB2009/Enter_Project_NameDialog.cbproj", "Enter_Project_NameDialog pfVCL" + plugin},
      {"Plugins/DualStream/VC90/Enter_Project_Name.vcproj", "Enter_Project_Name pfVCL" + plugin},
      {"Plugins/DualStreamActions/VC90Managed/Enter_Project_Name.vcproj", "Enter_Project_Name pfVCL" + plugin},
  };
  for (const auto& [path, content] : expectedFiles) {
    // Fatal, so that the content of a file that does not exist is not asked for.
    ASSERT_TRUE(platform.hasFile(test::fakePath(root + "/" + path))) << path;
    EXPECT_EQ(platform.file(test::fakePath(root + "/" + path)), content) << path;
  }
  // Each project yields one file here, so 20 files account for the projects whose content is not
  // compared above.
  EXPECT_EQ(platform.filesBelow(test::fakePath("/p/Test")).size(), 20u);
  EXPECT_TRUE(host.messages.empty());

  // The request keeps what the last step left.
  EXPECT_TRUE(request.dualStream);
  EXPECT_EQ(request.guiFramework, "VCL");
  EXPECT_EQ(request.localActions.size(), 353u);
  EXPECT_EQ(request.hookedActions.size(), 353u);
  EXPECT_EQ(request.localActions.front(), "BlockingFilterActivate");
  EXPECT_EQ(request.projectName, "Enter_Project_Name");
}

}  // namespace
}  // namespace vlm
