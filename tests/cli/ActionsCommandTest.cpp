// vlm-create actions, run as a process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliProcess.h"

namespace vlm::test {
namespace {

TEST(VlmCreateActions, JsonListsTheCatalogInListOrder) {
  const CliResult result = runVlmCreate("actions --json");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The ordered type keeps the keys as printed, which the dump comparison below relies on.
  const nlohmann::ordered_json actions = nlohmann::ordered_json::parse(result.out);
  ASSERT_EQ(actions.size(), 353u);
  std::size_t withLocalChannel = 0;
  for (const auto& action : actions) withLocalChannel += action["hasLocalChannel"].get<bool>() ? 1 : 0;
  // The other 176 of the 353 actions have no local channel.
  EXPECT_EQ(withLocalChannel, 177u);
  EXPECT_EQ(actions.front()["name"], "BlockingFilterActivate");
  EXPECT_EQ(actions.back()["name"], "SMSSystemInformation");
  EXPECT_EQ(actions.back()["group"], "SMS Actions");

  const auto playFile = std::find_if(actions.begin(), actions.end(), [](const auto& a) { return a["name"] == "ABCPlayFile"; });
  ASSERT_NE(playFile, actions.end());
  // Both sides are dumped from parsed JSON, so spacing does not matter, but the order of the keys,
  // the order of the parameters and every value do.
  EXPECT_EQ(playFile->dump(), nlohmann::ordered_json::parse(R"({
    "group": "Audio Actions", "name": "ABCPlayFile", "hasLocalChannel": false, "parameters": [
      {"name": "FileID", "baseType": "__int64", "optional": false, "comment": "File ID."},
      {"name": "FileName", "baseType": "wchar_t", "optional": false, "comment": "Name of the file."},
      {"name": "AutoRepeat", "baseType": "bool", "optional": false, "comment": "Repeat file automatically"}]})").dump());
}

TEST(VlmCreateActions, GroupAndSearchChooseTheActions) {
  // The group is given in lower case and the search in upper case, so the single hit shows that
  // both ignore case. The quotes keep the two-word title one argument.
  const CliResult result = runVlmCreate("actions --json --group 'cameracontrol actions' --search DAYNIGHT");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json actions = nlohmann::json::parse(result.out);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["name"], "CameraDayNightMode");
  EXPECT_EQ(actions[0]["hasLocalChannel"], true);
  EXPECT_EQ(actions[0]["parameters"][0]["baseType"], "TPlcMediaChannelID");
  EXPECT_EQ(actions[0]["parameters"][1]["baseType"], "PlcDayNightMode");
}

TEST(VlmCreateActions, TableForPeople) {
  // "Audio" alone is enough to choose the group titled "Audio Actions".
  const CliResult result = runVlmCreate("actions --group Audio");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Compares the whole output, padding included: the longest name, SensorAudioAlarm, has 16
  // characters and two blanks follow it, so ABCConnect with 10 gets eight. The table shows C++
  // parameters where the JSON has plain names and types: FileID of type __int64 becomes const
  // __int64& aFileID.
  EXPECT_EQ(result.out,
            "Audio Actions\n"
            "  ABCConnect        (const wchar_t* aAddress)\n"
            "  ABCDisconnect     ()\n"
            "  ABCPlayFile       (const __int64& aFileID, const wchar_t* aFileName, const bool aAutoRepeat)\n"
            "  SensorAudioAlarm  (unsigned int localChannel, const TPlcMediaChannelID& aChannel)\n");
}

// --search finds what the window's filter finds: a part of an action's name or of its group's
// title, in any case; nothing found says so on stderr and exits 1.
TEST(VlmCreateActions, SearchMatchesNameOrGroupAndSaysWhenNothingMatches) {
  struct Case {
    const char* arguments;
    int exitCode;
    std::vector<std::string> someNames;  // among the listed actions
    std::size_t count;
  };
  // The counts pin down what someNames only samples. "audio" gives 6: the four actions of the
  // Audio group plus VCSetAudioLevel and ViewerSyncAudioAndVideo, with SensorAudioAlarm counted
  // once although its name and its title both match. Blanks around ' daynight ' do not prevent the
  // hit. A group and a search must both match, so Audio with "zoom" finds nothing although "zoom"
  // alone finds 4.
  const std::vector<Case> cases = {
      {"--search audio", 0, {"ABCConnect", "ABCPlayFile", "VCSetAudioLevel", "ViewerSyncAudioAndVideo"}, 6},  // title or name
      {"--search 'AUDIO ACTIONS'", 0, {"ABCDisconnect"}, 4},
      {"--search zoom", 0, {"CameraAreaZoom", "ZoomIn", "ZoomOut", "ZoomStop"}, 4},  // names
      {"--search ' daynight '", 0, {"CameraDayNightMode"}, 1},
      {"--group Audio --search connect", 0, {"ABCConnect", "ABCDisconnect"}, 2},
      {"--search nothinglikeit", 1, {}, 0},
      {"--group Audio --search zoom", 1, {}, 0},
  };
  for (const Case& c : cases) {
    const CliResult result = runVlmCreate("actions --json " + std::string(c.arguments));
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << ": " << result.err;
    // Parsed for the failing cases too: parse throws on empty output, so a search without hits
    // still has to print valid JSON.
    const nlohmann::json actions = nlohmann::json::parse(result.out);  // an empty array when none
    EXPECT_EQ(actions.size(), c.count) << c.arguments;
    for (const std::string& name : c.someNames) {
      EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [&](const auto& a) { return a["name"] == name; }))
          << name << " for " << c.arguments;
    }
    // Success leaves stderr empty; a search without hits writes exactly one line there.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.exitCode == 0 ? 0 : 1) << result.err;
    if (c.exitCode != 0) {
      EXPECT_NE(result.err.find("no action"), std::string::npos) << result.err;
    }

    // The same arguments without --json must give the same exit code, but here no hits means no
    // output at all rather than an empty array.
    const CliResult table = runVlmCreate("actions " + std::string(c.arguments));
    EXPECT_EQ(table.exitCode, c.exitCode) << c.arguments;
    if (c.exitCode != 0) {
      EXPECT_EQ(table.out, "") << c.arguments;
    }
  }
}

// The help of the actions command says what the two lists of a request mean for the plugin.
TEST(VlmCreateActions, HelpSaysWhatLocalAndHookedActionsAre) {
  const CliResult result = runVlmCreate("actions --help");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::string help = result.out;
  // Makes the search independent of where the help wraps its lines. Line breaks become blanks
  // first, so that a break and the indent after it form one run, which the next step shrinks to a
  // single blank: "host", a break and four blanks, then "addresses" ends as "host addresses".
  std::replace(help.begin(), help.end(), '\n', ' ');
  help.erase(std::unique(help.begin(), help.end(), [](char a, char b) { return a == ' ' && b == ' '; }), help.end());
  for (const char* words : {"Local actions (--local-action, \"localActions\") are actions the host addresses to this "
                            "plugin's own device or channels",
                            "CameraDayNightMode", "handlers named On<Action>", "the plugin's local channel first",
                            "Hooked actions (--hooked-action, \"hookedActions\") are global actions of the host that "
                            "the plugin listens in on, whatever device they are for",
                            "ViewerConnected", "enables hook actions", "named OnHook<Action>"})
    EXPECT_NE(help.find(words), std::string::npos) << words << "\nin: " << result.out;
}

TEST(VlmCreateActions, UnknownGroupExitsWithTwoAndOneLine) {
  const CliResult result = runVlmCreate("actions --group Nowhere");
  // A group that does not exist exits with 2, unlike a known group in which the search finds
  // nothing, which exits with 1. The one line on stderr must repeat the name in double quotes.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
  EXPECT_NE(result.err.find("\"Nowhere\""), std::string::npos);
}

}  // namespace
}  // namespace vlm::test
