// The command line itself: help, version, commands, a flag for every request field, compiler
// names, the request command and its round trip, and a run that has nothing to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ScratchSdkFixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Matched as one unbroken piece of the error line, so order and separators count: a command added
// to the program's list has to be added here at the same place.
const char* const kCommands = "generate, request, targets, actions, createall";

// Counts line ends, not lines: "abc" without a newline gives 0. A test that expects 1 therefore
// also demands that the message ends its line.
std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// fs::is_empty throws for a path that does not exist, so a run that removed the directory fails
// the test instead of passing as empty.
bool isEmptyDirectory(const fs::path& path) { return fs::is_empty(path); }

TEST(CommandLine, BareCallPrintsTheHelpAndWritesNothing) {
  ScratchDir home;
  // HOME is an empty scratch directory, so anything the run leaves there shows up in the check at
  // the end.
  const CliResult result = runVlmCreate("", {{"HOME", home.path().string()}});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find("Usage: vlm-create"), std::string::npos) << result.out;
  for (const char* command : {"generate", "request", "targets", "actions", "createall", "--version"})
    EXPECT_NE(result.out.find(command), std::string::npos) << command;
  EXPECT_TRUE(isEmptyDirectory(home.path())) << "the start-up project directory lies below HOME";
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersion) {
  const CliResult result = runVlmCreate("--version");
  EXPECT_EQ(result.exitCode, 0);
  // VLM_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
  // The whole output is compared, so an extra line fails too.
  EXPECT_EQ(result.out, "vlm-create " VLM_VERSION "\n");
  EXPECT_EQ(result.err, "");
}

TEST(CommandLine, UnknownCommandIsNamedWithTheListOfCommands) {
  struct Case {
    const char* arguments;
    const char* named;
  };
  // "Generate" shows that commands, unlike compiler names, are matched in their exact letter case.
  // The quotes around 'gen erate' keep it one argument, and the expected names carry their own
  // double quotes because the message quotes the word.
  const Case cases[] = {
      {"frobnicate", "\"frobnicate\""},
      {"Generate --project-name Cam", "\"Generate\""},
      {"'gen erate'", "\"gen erate\""},
      {"--compiler VC90 --project-name Cam", "\"--compiler\""},  // generating takes the generate command
      {"--dry-run", "\"--dry-run\""},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so that a file left by one case cannot fail the cases after
    // it.
    ScratchDir home;
    const CliResult result = runVlmCreate(c.arguments, {{"HOME", home.path().string()}});
    EXPECT_EQ(result.exitCode, 2) << c.arguments;
    EXPECT_EQ(result.out, "") << c.arguments;
    EXPECT_EQ(lineCount(result.err), 1u) << result.err;
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(kCommands), std::string::npos) << result.err;
    EXPECT_TRUE(isEmptyDirectory(home.path())) << c.arguments;
  }
}

// ---- The request command ----

json printedRequest(const std::string& arguments, const std::string& input = "") {
  // The input is what the program reads when the arguments hold "--request -"; without that flag
  // it plays no part in the expected result.
  const CliResult result = runVlmCreate("request " + arguments, {}, input);
  // ASSERT_EQ needs a function that returns void, so these checks only record a failure. After a
  // failed run with empty output, json::parse throws and ends the calling test.
  EXPECT_EQ(result.exitCode, 0) << arguments << ": " << result.err;
  EXPECT_EQ(result.err, "") << arguments;
  return json::parse(result.out);
}

TEST(RequestCommand, PrintsTheStartUpRequestWithEveryKey) {
  ScratchDir home;
  const CliResult result = runVlmCreate("request", {{"HOME", home.path().string()}});
  ASSERT_EQ(result.exitCode, 0) << result.err;
#ifdef _WIN32
  // A fixed path that does not depend on HOME, unlike the one of the other platforms below.
  const std::string startDirectory = "c:\\Velmorand\\NewPlugins";  // the Windows start-up directory
#else
  const std::string startDirectory = (home.path() / "Velmorand/NewPlugins").string();
#endif
  // The two objects are compared whole: a missing key, an additional key or another type fails,
  // while the order of keys does not matter. The channel counts are texts ("1") and the instance
  // mode is a number (0), and JSON holds "0" and 0 to be different.
  const json expected = {
      {"compiler", "Delphi 7"},
      {"guiFramework", "-"},
      {"projectName", "Enter_Project_Name"},
      {"projectDirectory", startDirectory},
      {"pluginDestinationDir", "c:\\Velmorand\\PluginDLL\\MediaPlugins"},
      {"pluginName", "Enter_Name_of_Plugin"},
      {"serialNumber", "Enter_Serial_Number_of_plugin"},
      {"pluginCategory", "Plugin"},
      {"pluginDescription", ""},
      {"videoChannels", "1"},
      {"inputChannels", "0"},
      {"outputChannels", "0"},
      {"dualStream", false},
      {"instanceMode", 0},
      {"localActions", json::array()},
      {"hookedActions", json::array()},
      {"deviceSettingRows", json::array()},
      {"channelSettingRows", json::array()},
      {"resolutionRows", json::array()},
      {"createPluginProject", true},
      {"createDialogProject", false},
  };
  EXPECT_EQ(json::parse(result.out), expected);
  // The printed project directory is only a name at this point; printing the request must not
  // create it.
  EXPECT_TRUE(isEmptyDirectory(home.path()));
}

TEST(RequestCommand, GenerateHelpListsEveryRequestKey) {
  const CliResult help = runVlmCreate("generate --help");
  ASSERT_EQ(help.exitCode, 0);
  // Cuts off the help before the key list, so that a key mentioned further up does not count.
  // Without the heading, find returns npos and substr throws, which fails the test.
  const std::string keys = help.out.substr(help.out.find("Request file keys"));
  const json request = printedRequest("");
  // The keys come from the program's own output, so a new one is looked for without a change here.
  // The space before and the comma after keep a key from matching inside a longer word.
  // createDialogProject closes the list and is followed by a line end, so a key added behind it
  // needs this condition changed.
  for (const auto& [key, value] : request.items())
    EXPECT_NE(keys.find(" " + key + (key == "createDialogProject" ? "\n" : ",")), std::string::npos) << key;
}

// One flag per request field: each sets its field away from the start-up value.
TEST(RequestCommand, EveryRequestFieldHasAFlag) {
  struct Case {
    const char* arguments;
    const char* key;
    // Held as JSON so that the type is compared as well: --video-channels 4 has to give the text
    // "4", --instance-mode 2 the number 2.
    json value;
  };
  // The grid rows spell out json::array because a braced {{"Port", "8080"}} would be read as the
  // object {"Port": "8080"}. A plain braced list of names becomes an array by itself. The single
  // quotes keep $(VlmPath) literal text on the command line.
  const std::vector<Case> cases = {
      {"--compiler 'CBuilder 6'", "compiler", "CBuilder 6"},
      {"--framework Winforms", "guiFramework", "Winforms"},
      {"--project-name Cam", "projectName", "Cam"},
      {"--project-dir /tmp/projects", "projectDirectory", "/tmp/projects"},
      {"--dll-dir '$(VlmPath)\\Cams'", "pluginDestinationDir", "$(VlmPath)\\Cams"},
      {"--plugin-name 'Door cam'", "pluginName", "Door cam"},
      {"--serial-number DC-1", "serialNumber", "DC-1"},
      {"--category HardwarePlugin", "pluginCategory", "HardwarePlugin"},
      {"--description 'Front door'", "pluginDescription", "Front door"},
      {"--video-channels 4", "videoChannels", "4"},
      {"--input-channels 2", "inputChannels", "2"},
      {"--output-channels 3", "outputChannels", "3"},
      {"--dual-stream", "dualStream", true},
      {"--instance-mode 2", "instanceMode", 2},
      {"--local-action ZoomIn --local-action PanLeft", "localActions", {"ZoomIn", "PanLeft"}},
      {"--hooked-action ViewerConnected", "hookedActions", {"ViewerConnected"}},
      {"--device-setting Port=8080", "deviceSettingRows", json::array({json::array({"Port", "8080"})})},
      {"--channel-setting Gain=1.5", "channelSettingRows", json::array({json::array({"Gain", "1.5"})})},
      {"--resolution 640x480 --resolution 1280x720", "resolutionRows", json::array({json::array({"640", "480"}), json::array({"1280", "720"})})},
      {"--no-plugin", "createPluginProject", false},
      {"--dialog", "createDialogProject", true},
  };
  const json startUp = printedRequest("");
  std::vector<std::string> covered;
  for (const Case& c : cases) {
    const json request = printedRequest(c.arguments);
    EXPECT_EQ(request[c.key], c.value) << c.arguments;
    // Keeps a case from proving nothing: "--video-channels 1" would pass the check above even if
    // the flag were ignored, as "1" is the start-up value.
    EXPECT_NE(startUp[c.key], c.value) << c.key;
    covered.emplace_back(c.key);
  }
  std::vector<std::string> keys;
  for (const auto& [key, value] : startUp.items()) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  std::sort(covered.begin(), covered.end());
  // Both lists are sorted and compared whole, so a key without a case fails and so does a key with
  // two cases. A new request field needs exactly one row above.
  EXPECT_EQ(covered, keys) << "every key of the request has a flag";
}

TEST(RequestCommand, ActionFlagsAddToTheFilesListsAndClearFlagsEmptyThem) {
  const std::string file = R"({"localActions": ["PanLeft"], "hookedActions": ["ZoomIn"]})";
  // The file's names come first and the flag's are appended: ["PanLeft"] and ZoomIn give
  // ["PanLeft", "ZoomIn"].
  const json added = printedRequest("--request - --local-action ZoomIn --hooked-action PanRight", file);
  EXPECT_EQ(added["localActions"], json({"PanLeft", "ZoomIn"}));
  EXPECT_EQ(added["hookedActions"], json({"ZoomIn", "PanRight"}));
  // The clear flags drop only what the file brought: ["PanLeft"] is emptied, then TiltUp is added,
  // which leaves ["TiltUp"]. The hooked list gets no new name and ends as an empty array, not as a
  // missing key.
  const json cleared = printedRequest("--request - --clear-local-actions --clear-hooked-actions --local-action TiltUp", file);
  EXPECT_EQ(cleared["localActions"], json({"TiltUp"}));
  EXPECT_EQ(cleared["hookedActions"], json::array());
}

// A target is named by its short key, its batch key or its display name, in any letter case, on
// the command line and in a request file alike; a request file's name comes back as the display name.
TEST(RequestCommand, CompilerIsTakenByKeyBatchKeyOrDisplayNameInAnyLetterCase) {
  struct Case {
    const char* typed;
    const char* displayName;
  };
  const Case cases[] = {
      {"D7", "Delphi 7"},
      {"d2006", "Delphi 2006 - BDS"},
      {"D2009", "Delphi 2009 - Codegear RAD Studio"},
      {"BCB6", "CBuilder 6"},
      {"cb2009", "CBuilder 2009 Codegear RAD Studio"},
      {"VC71", "VisualC 2003 (VC 7.1)"},
      {"Vc80", "VisualC 2005 (VC 8.0)"},
      {"vc80cli", "VisualC 2005 (VC 8.0) C++/CLI - managed"},
      {"VC90", "VisualC 2008 (VC 9.0)"},
      {"VC90CLI", "VisualC 2008 (VC 9.0) C++/CLI - managed"},
      {"vc90managed", "VisualC 2008 (VC 9.0) C++/CLI - managed"},  // the batch mode's key
      {"VisualC 2008 (VC 9.0)", "VisualC 2008 (VC 9.0)"},
      {"delphi 7", "Delphi 7"},
      {"VISUALC 2005 (VC 8.0) C++/CLI - MANAGED", "VisualC 2005 (VC 8.0) C++/CLI - managed"},
      {"cbuilder 6", "CBuilder 6"},
  };
  for (const Case& c : cases) {
    // The display names hold spaces and parentheses, so the name is quoted to arrive as one
    // argument.
    EXPECT_EQ(printedRequest("--compiler " + shellQuote(c.typed))["compiler"], c.displayName) << c.typed;
    const json file = {{"compiler", c.typed}};
    EXPECT_EQ(printedRequest("--request -", file.dump())["compiler"], c.displayName) << c.typed;
  }
  EXPECT_EQ(printedRequest("--compiler ''")["compiler"], "");  // the empty name stays: it finds the first row
}

// vlm-create targets lists each target's key, as text and as JSON.
TEST(TargetsCommand, ListsTheKeyOfEveryTarget) {
  // In the order in which the program lists its targets; the loop below compares row by row, so a
  // new target belongs at its own place here.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"D7", "Delphi 7"},
      {"D2006", "Delphi 2006 - BDS"},
      {"D2009", "Delphi 2009 - Codegear RAD Studio"},
      {"VC71", "VisualC 2003 (VC 7.1)"},
      {"VC80", "VisualC 2005 (VC 8.0)"},
      {"VC80CLI", "VisualC 2005 (VC 8.0) C++/CLI - managed"},
      {"VC90", "VisualC 2008 (VC 9.0)"},
      {"VC90CLI", "VisualC 2008 (VC 9.0) C++/CLI - managed"},
      {"BCB6", "CBuilder 6"},
      {"CB2009", "CBuilder 2009 Codegear RAD Studio"},
  };
  const CliResult asJson = runVlmCreate("targets --json");
  ASSERT_EQ(asJson.exitCode, 0) << asJson.err;
  const json rows = json::parse(asJson.out);
  // Stops the test on a different count, since the loop indexes the rows by the positions in keys.
  ASSERT_EQ(rows.size(), keys.size());
  const CliResult asText = runVlmCreate("targets");
  ASSERT_EQ(asText.exitCode, 0) << asText.err;
  std::istringstream lines(asText.out);
  std::string line;
  // Takes the heading off the stream, so that the loop starts at the first target.
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("Key ", 0), 0u) << line;  // the key comes first
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(rows[i]["key"], keys[i].first);
    EXPECT_EQ(rows[i]["displayName"], keys[i].second);
    ASSERT_TRUE(std::getline(lines, line));
    // rfind from position 0 tests how the line begins. The space after the key tells VC80 from
    // VC80CLI.
    EXPECT_EQ(line.rfind(keys[i].first + " ", 0), 0u) << line;
    // " VisualC 2008 (VC 9.0) " also occurs in the line of its C++/CLI sibling; the key check
    // above is what tells these two apart.
    EXPECT_NE(line.find(" " + keys[i].second + " "), std::string::npos) << line;
  }
}

TEST(RequestCommand, UnknownCompilerListsTheChoices) {
  // "Delphi" and "VC9" are beginnings of known names: a partial name is refused, not completed to
  // the first match.
  for (const char* typed : {"VC10", "Delphi", "VC9"}) {
    const CliResult result = runVlmCreate(std::string("request --compiler ") + typed);
    EXPECT_EQ(result.exitCode, 2) << typed;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(lineCount(result.err), 1u) << result.err;
    for (const char* choice : {typed, "\"Delphi 7\"", "\"CBuilder 2009 Codegear RAD Studio\"", "VC90Managed", "D2009",
                               "VC80CLI", "BCB6"})
      EXPECT_NE(result.err.find(choice), std::string::npos) << choice << " in " << result.err;
  }
}

TEST(RequestCommand, PrintedRequestReadsBackUnchanged) {
  // Values that need care in JSON: double quotes, backslashes, letters outside ASCII, and a
  // setting with two equals signs. The compiler goes in as a key and is printed as its display
  // name, so the second run reads the other spelling.
  const std::string flags =
      "--compiler vc90 --framework MFC --project-name Cam --project-dir /tmp/p --dll-dir 'D:\\Dll' "
      "--plugin-name 'Cam \"one\"' --serial-number 'Ünïcödé' --category IPCameraPlugin --description 'a\\tb' "
      "--video-channels 2 --input-channels 1 --output-channels 1 --dual-stream --instance-mode 1 "
      "--local-action ZoomIn --hooked-action ViewerConnected --device-setting 'A=1' --device-setting 'Mode=x y' "
      "--channel-setting 'B=a=b' --resolution 640x480 --dialog";
  const CliResult first = runVlmCreate("request " + flags);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const CliResult second = runVlmCreate("request --request -", {}, first.out);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  // Compared as text, not as parsed JSON, so layout and key order have to be stable as well.
  EXPECT_EQ(second.out, first.out);
}

// ---- Generating from the command line ----

// A small SDK below a VlmProjects directory: the VC 9.0 plugin tree, whose main source shows the
// handlers of the ticked actions, and its dialog tree.
class GenerateCommandTest : public ScratchSdkTest {
 protected:
  GenerateCommandTest() {
    // The template is nothing but the placeholder, so the generated main source holds just the
    // code of the ticked actions.
    write(sdk() / "Templates/CPP/VC9_0/VlmPluginVC9_0.cpp", "{actionCode}");
    write(sdk() / "TemplatesSettingsDialog/CPP/VC9_0/VlmPluginDialogVC9_0.vcproj", "{projectname}");
  }

  // The extra flags follow a fixed compiler, name and directory. A test that wants these from a
  // request file has to call runVlmCreate itself.
  CliResult generate(const std::string& more, const std::string& input = "") const {
    return runVlmCreate("generate --compiler vc90 --project-name Cam --project-dir " + shellQuote(projectDir()) +
                            " " + more,
                        environment, input);
  }

  // Not created beforehand, so its existence shows that a run wrote something.
  std::string projectDir() const { return (output.path() / "Cam").string(); }
  std::string mainSource() const { return slurp(fs::path(projectDir()) / "Cam.cpp"); }
};

TEST_F(GenerateCommandTest, ActionFlagsAddToTheRequestFilesActions) {
  const std::string file = R"({"localActions": ["PanLeft"], "hookedActions": ["TiltUp"]})";
  const CliResult result = generate("--request - --local-action ZoomIn", file);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string source = mainSource();
  // A local action gives On<Name>( and a hooked one OnHook<Name>(. "OnZoomIn(" is therefore not
  // found inside "OnHookZoomIn(".
  for (const char* handler : {"OnPanLeft(", "OnZoomIn(", "OnHookTiltUp("})
    EXPECT_NE(source.find(handler), std::string::npos) << handler;

  // The first run's files are still in the project directory, hence --force. Only the local list
  // is cleared, so the hooked TiltUp of the file has to survive.
  ASSERT_EQ(generate("--request - --force --clear-local-actions --local-action ZoomIn", file).exitCode, 0);
  EXPECT_EQ(mainSource().find("OnPanLeft("), std::string::npos);
  EXPECT_NE(mainSource().find("OnZoomIn("), std::string::npos);
  EXPECT_NE(mainSource().find("OnHookTiltUp("), std::string::npos);
}

TEST_F(GenerateCommandTest, EditedStartUpRequestGeneratesWhatItSays) {
  json request = json::parse(runVlmCreate("request", environment).out);
  // The start-up compiler is Delphi 7, while the fixture's constructor writes only VC 9.0 trees.
  request["compiler"] = "VisualC 2008 (VC 9.0)";
  request["projectName"] = "Edited";
  request["projectDirectory"] = projectDir();
  request["hookedActions"] = {"ZoomIn"};
  // Run without the generate helper, whose flags would set the very fields that the edited file is
  // meant to supply.
  const CliResult result = runVlmCreate("generate --request -", environment, request.dump());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(slurp(fs::path(projectDir()) / "Edited.cpp").find("OnHookZoomIn("), std::string::npos);
}

TEST_F(GenerateCommandTest, NothingToDoIsABadRequest) {
  struct Case {
    const char* arguments;
    const char* input;
  };
  // The start-up request has the plugin on and the dialog off, so --no-plugin alone leaves
  // nothing. --no-dialog prevails over --dialog before it and over a file that asks for the
  // dialog.
  const Case cases[] = {
      {"--no-plugin", ""},
      {"--no-plugin --no-dialog", ""},
      {"--dialog --no-plugin --no-dialog", ""},
      {"--request -", R"({"createPluginProject": false})"},
      {"--request -", R"({"createPluginProject": false, "createDialogProject": false})"},
      {"--request - --no-dialog", R"({"createPluginProject": false, "createDialogProject": true})"},
  };
  for (const Case& c : cases) {
    const CliResult result = generate(c.arguments, c.input);
    EXPECT_EQ(result.exitCode, 2) << c.arguments << " " << c.input;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(lineCount(result.err), 1u) << result.err;
    EXPECT_NE(result.err.find("nothing to do"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(projectDir())) << c.arguments;
  }
  // The counterpart: --no-plugin is no fault in itself as long as the dialog project is asked for.
  const CliResult dialogOnly = generate("--no-plugin --dialog");
  EXPECT_EQ(dialogOnly.exitCode, 0) << dialogOnly.err;
  EXPECT_TRUE(fs::exists(fs::path(projectDir()) / "CamDialog.vcproj"));
}

}  // namespace
}  // namespace vlm::test
