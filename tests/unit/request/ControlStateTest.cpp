/*
 * Checks that the window's captions, readouts and enabled or visible flags follow from a
 * ProjectRequest alone. Each test fills a request, passes it to computeControlState and compares
 * the returned ControlState, so no window is needed. Names and paths are shown as entered, and
 * judging them is no part of this step. The derived serial number is checked at the end.
 */
#include <gtest/gtest.h>

#include "request/ControlState.h"

namespace vlm {
namespace {

struct ProjectKindCase {
  bool plugin;
  bool dialog;
  const char* caption;
  bool enabled;
};

TEST(ControlState, CreateButtonFollowsTheProjectKinds) {
  // The table covers all four combinations of the two kinds. The button is off just when neither
  // kind is chosen.
  const ProjectKindCase cases[] = {
      {true, true, "Create Plugin and Dialog", true},
      {true, false, "Create Plugin", true},
      {false, true, "Create Dialog Project Only", true},
      {false, false, "-", false},
  };
  for (const ProjectKindCase& c : cases) {
    ProjectRequest request;
    request.createPluginProject = c.plugin;
    request.createDialogProject = c.dialog;
    const ControlState state = computeControlState(request);
    EXPECT_EQ(state.createCaption, c.caption) << c.plugin << c.dialog;
    EXPECT_EQ(state.createEnabled, c.enabled) << c.plugin << c.dialog;
    // There is no column for this flag, because the dialog kind alone decides it: the framework
    // choice shows for a dialog, with or without a plugin.
    EXPECT_EQ(state.frameworkVisible, c.dialog) << c.plugin << c.dialog;
  }
}

TEST(ControlState, ReadoutsAndCaptionsCarryTheRequestTexts) {
  ProjectRequest request;
  request.compiler = "VisualC 2008 (VC 9.0)";
  request.projectDirectory = R"(c:\Velmorand\NewPlugins)";
  request.projectName = "Cam";
  const ControlState state = computeControlState(request);
  EXPECT_EQ(state.compilerReadout, "VisualC 2008 (VC 9.0)");
  EXPECT_EQ(state.pathReadout, R"(c:\Velmorand\NewPlugins)");
  EXPECT_EQ(state.pluginProjectCaption, "Create: \"Cam\"");
  EXPECT_EQ(state.dialogProjectCaption, "Create: \"CamDialog\"");
}

// The button depends on the project kinds and not on the name, so it stays enabled here; a new
// request has the plugin kind switched on.
TEST(ControlState, EmptyProjectNameKeepsTheQuotesAndTheButton) {
  ProjectRequest request;
  request.projectName.clear();
  const ControlState state = computeControlState(request);
  EXPECT_EQ(state.pluginProjectCaption, "Create: \"\"");
  EXPECT_EQ(state.dialogProjectCaption, "Create: \"Dialog\"");
  EXPECT_TRUE(state.createEnabled);
}

TEST(ControlState, NamesAreTakenAsEntered) {
  ProjectRequest request;
  // The name is a blank, a"b\c and a blank. The caption neither trims it nor escapes the quote or
  // the backslash, it just puts quotes around it.
  request.projectName = " a\"b\\c ";
  request.compiler = "no such compiler";
  request.projectDirectory.clear();
  const ControlState state = computeControlState(request);
  EXPECT_EQ(state.pluginProjectCaption, "Create: \" a\"b\\c \"");
  EXPECT_EQ(state.compilerReadout, "no such compiler");
  EXPECT_EQ(state.pathReadout, "");
}

TEST(ControlState, StartUpRequestOffersThePluginProject) {
  // A request nobody has touched: "Create Plugin" together with a hidden framework choice means
  // plugin on and dialog off.
  const ControlState state = computeControlState(ProjectRequest{});
  EXPECT_EQ(state.compilerReadout, "Delphi 7");
  EXPECT_EQ(state.pluginProjectCaption, "Create: \"Enter_Project_Name\"");
  EXPECT_EQ(state.dialogProjectCaption, "Create: \"Enter_Project_NameDialog\"");
  EXPECT_EQ(state.createCaption, "Create Plugin");
  EXPECT_TRUE(state.createEnabled);
  EXPECT_FALSE(state.frameworkVisible);
}

TEST(ControlState, SerialNumberIsThePluginNameWithSerial) {
  // The suffix is added without a look at the name, so an empty name still gives "Serial".
  EXPECT_EQ(serialNumberForPluginName("MyCam"), "MyCamSerial");
  EXPECT_EQ(serialNumberForPluginName(""), "Serial");
}

}  // namespace
}  // namespace vlm
