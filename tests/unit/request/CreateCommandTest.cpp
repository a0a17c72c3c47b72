/*
 * Runs the create command from a request to the files written, with a fake platform for the disk
 * and a recording host for log lines and messages. The fixture sets up one plugin and one dialog
 * template for a single compiler, and the tests vary the request before calling run(). The log
 * shows which project runs took place and in which order, and the messages show refusals.
 */
#include <gtest/gtest.h>

#include "request/CreateCommand.h"
#include "base/Paths.h"
#include "support/FakePlatform.h"

namespace vlm {
namespace {

using test::fakePath;

// Must be the VlmProjects value of the fixture, "/p", followed by the SDK's place below it;
// otherwise the templates added there are not found.
const std::string kSdk = fakePath("/p/Media/VlmMediaAPI/SDK/VlmRecPluginSDK");

// GoogleTest builds a new fixture for each test, so changes to the request, files and log do not
// carry over.
class CreateCommandTest : public ::testing::Test {
 protected:
  CreateCommandTest() {
    platform.setVariable("VlmProjects", fakePath("/p"));
    platform.addFile(fakePath(kSdk + "/Templates/CPP/VC9_0/VlmPluginVC9_0.vcproj"), "{projectname}");
    platform.addFile(fakePath(kSdk + "/TemplatesSettingsDialog/CPP/VC9_0/VlmPluginDialogVC9_0.vcproj"),
                     "{projectname}");
    request.compiler = "VisualC 2008 (VC 9.0)";
    request.projectName = "Cam";
    request.projectDirectory = fakePath("/out");
  }
  void run() { RunCreateCommand({request, platform, host, codeTemplates}); }

  test::FakePlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
};

TEST_F(CreateCommandTest, PluginRunComesBeforeDialogRun) {
  request.createDialogProject = true;
  run();
  // Both runs log the same four steps, including the directory that the first one has already
  // made.
  const std::vector<std::string> expected = {
      "SDK Path: ", "", "Creating directory " + fakePath("/out"), "Creating file " + fakePath("/out/Cam.vcproj"),
      "SDK Path: ", "", "Creating directory " + fakePath("/out"), "Creating file " + fakePath("/out/CamDialog.vcproj"),
  };
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(platform.file(fakePath("/out/CamDialog.vcproj")), "CamDialog");
}

TEST_F(CreateCommandTest, NothingHappensWithoutAProjectKindOrAMatchingCompiler) {
  request.createPluginProject = false;
  run();
  request.createPluginProject = true;
  // Compiler names are matched with their case: "delphi 7" is not "Delphi 7", and the command then
  // does nothing, without a message.
  request.compiler = "delphi 7";
  run();
  EXPECT_TRUE(host.log.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CreateCommandTest, ProjectNamesThatLeaveTheDirectoryAreRefused) {
  for (const char* name : {"..", ".", "../Cam", "a/b", "a\\b"}) {
    // Clears the messages of the previous name, as the count of one below is meant for each name.
    host = {};
    request.projectName = name;
    run();
    EXPECT_TRUE(host.log.empty()) << name;
    ASSERT_EQ(host.messages.size(), 1u) << name;
    EXPECT_NE(host.messages[0].text.find("project name"), std::string::npos);
  }
  // The refusal comes before the output directory is created, so nothing is left on the disk.
  EXPECT_TRUE(platform.filesBelow(fakePath("/out")).empty());
  EXPECT_FALSE(platform.directoryExists(fakePath("/out")));
}

}  // namespace
}  // namespace vlm
