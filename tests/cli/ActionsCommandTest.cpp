// vlm-create actions, run as a process.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "CliProcess.h"

namespace vlm::test {
namespace {

TEST(VlmCreateActions, JsonListsTheCatalogInListOrder) {
  const CliResult result = runVlmCreate("actions --json");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::ordered_json actions = nlohmann::ordered_json::parse(result.out);
  ASSERT_EQ(actions.size(), 353u);
  std::size_t withLocalChannel = 0;
  for (const auto& action : actions) withLocalChannel += action["hasLocalChannel"].get<bool>() ? 1 : 0;
  EXPECT_EQ(withLocalChannel, 177u);
  EXPECT_EQ(actions.front()["name"], "BlockingFilterActivate");
  EXPECT_EQ(actions.back()["name"], "SMSSystemInformation");
  EXPECT_EQ(actions.back()["group"], "SMS Actions");

  const auto playFile = std::find_if(actions.begin(), actions.end(), [](const auto& a) { return a["name"] == "ABCPlayFile"; });
  ASSERT_NE(playFile, actions.end());
  EXPECT_EQ(playFile->dump(), nlohmann::ordered_json::parse(R"({
    "group": "Audio Actions", "name": "ABCPlayFile", "hasLocalChannel": false, "parameters": [
      {"name": "FileID", "baseType": "__int64", "optional": false, "comment": "File ID."},
      {"name": "FileName", "baseType": "wchar_t", "optional": false, "comment": "Name of the file."},
      {"name": "AutoRepeat", "baseType": "bool", "optional": false, "comment": "Repeat file automatically"}]})").dump());
}

TEST(VlmCreateActions, GroupAndSearchChooseTheActions) {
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
  const CliResult result = runVlmCreate("actions --group Audio");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "Audio Actions\n"
            "  ABCConnect        (const wchar_t* aAddress)\n"
            "  ABCDisconnect     ()\n"
            "  ABCPlayFile       (const __int64& aFileID, const wchar_t* aFileName, const bool aAutoRepeat)\n"
            "  SensorAudioAlarm  (unsigned int localChannel, const TPlcMediaChannelID& aChannel)\n");
}

TEST(VlmCreateActions, UnknownGroupExitsWithTwoAndOneLine) {
  const CliResult result = runVlmCreate("actions --group Nowhere");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
  EXPECT_NE(result.err.find("\"Nowhere\""), std::string::npos);
}

}  // namespace
}  // namespace vlm::test
