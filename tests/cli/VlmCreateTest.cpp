/*
 * Runs vlm-create with chosen arguments, environment and request input, then checks the exit code,
 * both output streams and the files left on disk. Tests of the generate command take their
 * templates from a scratch SDK that the fixture fills before each test, and write to a project
 * directory that does not exist until the tool creates it. The targets and createall tests use no
 * such fixture: one parses the printed JSON, the others compare the log with the directories
 * written. Exit code 0 stands for success, 1 for a template directory that is not there, and 2 for
 * a request that is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ScratchSdkFixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// A small SDK below a VlmProjects directory: one plugin and one dialog tree of the VC 9.0 row.
class VlmCreateTest : public ScratchSdkTest {
 protected:
  // The base class has built its scratch directories by the time this body runs, so sdk() can be
  // used here. The template's own name turns into the project's: VlmPluginVC9_0.vcproj is expected
  // as Cam.vcproj, while PluginActions.cpp keeps its name.
  VlmCreateTest() {
    write(sdk() / "Templates/CPP/VC9_0/VlmPluginVC9_0.cpp", "// {binDir}\r\n");
    write(sdk() / "Templates/CPP/VC9_0/VlmPluginVC9_0.vcproj", "<P Name=\"{projectname}\"/>\r\n");
    write(sdk() / "Templates/CPP/VC9_0/PluginActions.cpp", "// actions\r\n");
    // The template is nothing but the placeholder, so the generated file shows the bare
    // substituted text, which for project Cam is "CamDialog".
    write(sdk() / "TemplatesSettingsDialog/CPP/VC9_0/VlmPluginDialogVC9_0.vcproj", "{projectname}");
  }

  // Nothing in the fixture creates this directory, so its absence after a run proves that the tool
  // wrote nothing.
  std::string projectDir() const { return (output.path() / "Cam").string(); }
  // The compiler's name holds spaces and parentheses and must stay quoted to arrive as one
  // argument. Further options go at the end, after the project directory.
  std::string vc9(const std::string& more = "") const {
    return "generate --compiler 'VisualC 2008 (VC 9.0)' --project-name Cam --project-dir " +
           shellQuote(projectDir()) + " " + more;
  }
};

TEST_F(VlmCreateTest, GeneratesAndPrintsTheLogOnStdout) {
  const CliResult result = runVlmCreate(vc9("--dialog"), environment);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string dir = projectDir();
  // The whole log is compared, so one extra or reordered line fails the test. The plugin and the
  // dialog each log a block with the SDK path and the directory, and the project record comes
  // last. Files follow the order of the template names, PluginActions.cpp before
  // VlmPluginVC9_0.cpp, not that of the generated names.
  EXPECT_EQ(result.out,
            "SDK Path: sdk\n\nCreating directory " + dir + "\n"
            "Creating file " + inDirectory(dir, "PluginActions.cpp") + "\n"
            "Creating file " + inDirectory(dir, "Cam.cpp") + "\n"
            "Creating file " + inDirectory(dir, "Cam.vcproj") + "\n"
            "SDK Path: sdk\n\nCreating directory " + dir + "\n"
            "Creating file " + inDirectory(dir, "CamDialog.vcproj") + "\n"
            "Recording the project in " + inDirectory(dir, "Cam.vlmproject") + "\n");
  EXPECT_EQ(slurp(fs::path(dir) / "CamDialog.vcproj"), "CamDialog");
}

// The dialog takes the compiler's framework; another framework is refused and nothing is written.
TEST_F(VlmCreateTest, DialogGetsTheCompilersFrameworkAndNoOther) {
  // Replaces the fixture's dialog template, so that the generated file shows the framework value
  // alone.
  write(sdk() / "TemplatesSettingsDialog/CPP/VC9_0/VlmPluginDialogVC9_0.vcproj", "{frameworkType}");
  EXPECT_EQ(runVlmCreate(vc9("--dialog"), environment).exitCode, 0);
  EXPECT_EQ(slurp(fs::path(projectDir()) / "CamDialog.vcproj"), "pfMFC");
  // The request spells the framework "MFC", while the template receives "pfMFC". Naming the
  // compiler's own framework is accepted, also over the project that the first run left.
  EXPECT_EQ(runVlmCreate(vc9("--dialog --request -"), environment, R"({"guiFramework": "MFC"})").exitCode, 0);
  // Even --force must not get the other framework through; the file checked last still holds the
  // text of the earlier runs.
  const CliResult refused = runVlmCreate(vc9("--dialog --force --request -"), environment, R"({"guiFramework": "VCL"})");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, "vlm-create: GUI framework \"VCL\" is not the framework of VisualC 2008 (VC 9.0), which is \"MFC\"\n");
  EXPECT_EQ(slurp(fs::path(projectDir()) / "CamDialog.vcproj"), "pfMFC");
}

TEST_F(VlmCreateTest, RequestFileAndOptionsCombine) {
  // Compiler, project name and dialog all contradict the command line. The scratch SDK has no
  // Delphi templates, so the run could not succeed if the request's compiler won.
  const std::string request = R"({"compiler": "Delphi 7", "projectName": "FromFile",
                                  "createDialogProject": true, "resolutionRows": [["640", "480"]]})";
  const CliResult result = runVlmCreate(vc9("--request - --no-dialog"), environment, request);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::exists(fs::path(projectDir()) / "Cam.vcproj"));  // options win over the file
  EXPECT_FALSE(fs::exists(fs::path(projectDir()) / "CamDialog.vcproj"));
}

TEST_F(VlmCreateTest, DryRunWritesNothing) {
  const CliResult result = runVlmCreate(vc9("--dry-run"), environment);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("Creating file " + inDirectory(projectDir(), "Cam.vcproj") + "\n"), std::string::npos);
  // Not even the directory may appear, although the log announces the files in it.
  EXPECT_FALSE(fs::exists(projectDir()));
}

// The dry run's log says of each file what the real run would do with it.
TEST_F(VlmCreateTest, DryRunLogTellsEachFilesFate) {
  // The dry run below needs a finished project to compare with, so a failure here ends the test.
  ASSERT_EQ(runVlmCreate(vc9(), environment).exitCode, 0);
  write(fs::path(projectDir()) / "PluginActions.cpp", "// my actions\r\n");
  // No scratch template contains the plugin's name, so the new name changes no generated text and
  // the two Cam files stay up to date. Only the edited PluginActions.cpp differs from its
  // template, and it is reported as kept.
  const CliResult result = runVlmCreate(vc9("--dry-run --plugin-name Other"), environment);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  for (const std::string& line : {"Keeping file " + inDirectory(projectDir(), "PluginActions.cpp"),
                                  "Up to date " + inDirectory(projectDir(), "Cam.vcproj"),
                                  "Up to date " + inDirectory(projectDir(), "Cam.cpp")}) {
    EXPECT_NE(result.out.find(line + "\n"), std::string::npos) << line << "\n" << result.out;
  }
  EXPECT_EQ(result.out.find("Creating file"), std::string::npos) << result.out;
}

TEST_F(VlmCreateTest, MissingTemplateDirectoryExitsWithOne) {
  // The scratch SDK holds only VC 9.0 trees, so this compiler is known but its templates are not
  // found. That gives exit code 1, unlike the refused requests below.
  const CliResult result = runVlmCreate(
      "generate --compiler 'CBuilder 6' --project-name Cam --project-dir " + shellQuote(projectDir()), environment);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("Velmorand plugin template directory not found"), std::string::npos);
  EXPECT_EQ(result.out.find("####"), std::string::npos);
}

TEST_F(VlmCreateTest, BadRequestsExitWithTwoAndWriteNothing) {
  struct Case {
    const char* arguments;
    const char* input;
    const char* mentions;  // the stderr line names what was wrong
  };
  const Case cases[] = {
      {"--request -", "{", "JSON"},
      {"--request -", "[1]", "object"},
      {"--request -", R"({"projectName": 5})", "projectName"},
      {"--request -", R"({"dualStream": "yes"})", "dualStream"},
      {"--request -", R"({"instanceMode": 3})", "instanceMode"},
      {"--request -", R"({"resolutionRows": [["640"]]})", "resolutionRows"},
      {"--request -", R"({"colour": "red"})", "colour"},
      {"--request -", R"({"projectName": "a\u0000b"})", "NUL"},
      {"--request -", R"({"compiler": "Delphi 3"})", "Delphi 3"},
      {"--request -", R"({"pluginCategory": "Camera"})", "Camera"},
      {"--request /nonexistent/request.json", "", "/nonexistent/request.json"},
      {"--project-name ..", "", "project name"},
      {"--project-name a/b", "", "project name"},
      {"--device-setting Port", "", "--device-setting"},
      {"--resolution 640", "", "--resolution"},
      {"--no-such-option", "", "--no-such-option"},
      {"--local-action Zoomin", "", "closest: ZoomIn"},
      {"--request -", R"({"hookedActions": ["NoSuchAction"]})", "NoSuchAction"},
      {"--request -", R"({"localActions": "ZoomIn"})", "localActions"},
  };
  for (const Case& c : cases) {
    const CliResult result = runVlmCreate(
        "generate " + std::string(c.arguments) + " --project-dir " + shellQuote(projectDir()), environment, c.input);
    EXPECT_EQ(result.exitCode, 2) << c.arguments << " " << c.input;
    // The refusal has to come before the first log line, and as exactly one line on stderr.
    EXPECT_EQ(result.out, "") << c.arguments << " " << c.input;
    EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // All cases share one project directory, so a case that wrongly creates it makes the later
    // ones fail too; look at the first failure.
    EXPECT_FALSE(fs::exists(projectDir())) << c.arguments << " " << c.input;
  }
}

TEST(VlmCreateTargets, JsonListsTheTenRowsWithTheirTemplates) {
  const CliResult result = runVlmCreate("targets --json");
  ASSERT_EQ(result.exitCode, 0);
  const nlohmann::json rows = nlohmann::json::parse(result.out);
  // Must stop the test on a mismatch: the rows are indexed below, and reading a const JSON array
  // past its end is undefined.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0]["displayName"], "Delphi 7");
  // One suffix carries two entries: \VisualC\90, which continues a path begun elsewhere, and after
  // the semicolon a complete path for \VisualC\80.
  EXPECT_EQ(rows[6]["pluginTemplate"]["libraryPathSuffix"], "\\VisualC\\90;$(VlmLibraryPath)\\VisualC\\80");
  EXPECT_EQ(rows[9]["dialogTemplate"]["projectFileExt"], "cbproj");
  EXPECT_EQ(rows[7]["batchKey"], "VC90Managed");
  EXPECT_EQ(rows[5]["language"], "C++/CLI");
  EXPECT_EQ(rows[2]["isDelphi"], true);
}

}  // namespace
}  // namespace vlm::test

namespace vlm::test {
namespace {

TEST(VlmCreateAll, WritesTheTwentyProjectsFromTheBundledSdk) {
  ScratchDir root;
  const CliResult result = runVlmCreate("createall --root " + shellQuote(root.path().string()),
                                        {{"VLMSDKPATH", "sdk"}});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string base = root.path().string();
  // The projects are written side by side, and logged one after the other: each file's line
  // follows the line of its own project's directory.
  std::vector<std::string> directories;
  std::size_t files = 0;
  std::istringstream log(result.out);
  for (std::string line; std::getline(log, line);) {
    // rfind with position 0 matches only at the start of the line. The numbers passed to substr
    // are the prefix lengths: 19 for "Creating directory " and 14 for "Creating file ".
    if (line.rfind("Creating directory ", 0) == 0) directories.push_back(line.substr(19));
    if (line.rfind("Creating file ", 0) != 0) continue;
    ++files;
    // Guards the back() call below, which is undefined on an empty vector.
    ASSERT_FALSE(directories.empty()) << line;
    EXPECT_EQ(std::filesystem::path(line.substr(14)).parent_path(), std::filesystem::path(directories.back())) << line;
  }
  EXPECT_EQ(files, 142u);
  const std::vector<std::string> sets = {"Plugins/SingleStream", "Dialogs", "Plugins/DualStream",
                                         "Plugins/SingleStreamActions", "Plugins/DualStreamActions"};
  // The order counts, because the directories are compared in sequence: the dialog set starts with
  // VC90 and ends with CB2009, the plugin sets start with CB2009. Five sets of four keys make the
  // twenty projects.
  const std::vector<std::vector<std::string>> keys = {
      {"CB2009", "VC90", "VC90Managed", "D2009"}, {"VC90", "VC90Managed", "D2009", "CB2009"}};
  std::vector<std::string> expected;
  for (const std::string& set : sets) {
    for (const std::string& key : keys[set == "Dialogs" ? 1 : 0]) {
      // The set names contain forward slashes; make_preferred turns them into the platform's
      // separator, since the log is compared as text.
      expected.push_back((std::filesystem::path(base) / set / key).make_preferred().string());
    }
  }
  EXPECT_EQ(directories, expected);
  for (const std::string& directory : expected) EXPECT_TRUE(std::filesystem::is_directory(directory));
}

// Without --root and without VlmProjects the batch writes below Velmorand in the home directory;
// without a home directory either it writes nothing and says where it could write.
TEST(VlmCreateAll, WithoutVlmProjectsWritesBelowTheHomeDirectory) {
  ScratchDir home;
  // Both variables name the scratch home, so the test does not depend on which one the platform
  // uses.
  const std::map<std::string, std::string> environment = {
      {"VLMSDKPATH", "sdk"}, {"HOME", home.path().string()}, {"USERPROFILE", home.path().string()}};
  const CliResult result = runVlmCreate("createall", environment);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The fs alias comes from the unnamed namespace further up, which is the same one within this
  // source file; moving this test elsewhere means declaring it again.
  const fs::path root = home.path() / "Velmorand" / "Test" / "PluginGeneratorTest";
  for (const char* set : {"Plugins/SingleStream/VC90", "Dialogs/D2009", "Plugins/DualStreamActions/CB2009"})
    EXPECT_TRUE(fs::is_directory(root / set)) << set;
  // The home directory must hold exactly one entry, so a stray file beside Velmorand fails the
  // test.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(home.path()), {}), std::vector<fs::path>{home.path() / "Velmorand"});

#ifndef _WIN32  // a Windows process may be handed a user profile by the system
  const CliResult nowhere = runVlmCreate("createall", {{"VLMSDKPATH", "sdk"}, {"HOME", ""}});
  // Handled like a bad request: exit code 2, an empty stdout and a single line on stderr, which
  // here must point to --root.
  EXPECT_EQ(nowhere.exitCode, 2);
  EXPECT_EQ(nowhere.out, "");
  EXPECT_EQ(std::count(nowhere.err.begin(), nowhere.err.end(), '\n'), 1) << nowhere.err;
  EXPECT_NE(nowhere.err.find("--root"), std::string::npos) << nowhere.err;
#endif
}

}  // namespace
}  // namespace vlm::test
