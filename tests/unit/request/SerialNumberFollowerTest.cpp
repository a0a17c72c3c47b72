/*
 * Checks how a serial number follows a plugin name while a user types in both fields. Each table
 * row replays its steps on a fresh SerialNumberFollower, which gets the starting texts through
 * reset first. A released name key may return a proposed serial, the name with "Serial" appended,
 * while an edited serial is reported so that proposals stop. A second test resets one follower to
 * fields that are already filled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "request/SerialNumberFollower.h"

namespace vlm {
namespace {

// One step of a user in the two fields: a key released in the plugin name field (with the text it
// then holds), or an edit of the serial field; and what the serial field holds after it.
struct Step {
  enum Kind { NameKey, SerialEdit } kind;
  const char* text;
  const char* serialAfter;
};

struct FollowCase {
  const char* what;
  std::vector<Step> steps;
};

TEST(SerialNumberFollower, SerialFollowsOnlyARealNameChangeAndNeverATypedSerial) {
  const char* startSerial = "Enter_Serial_Number_of_plugin";
  const FollowCase cases[] = {
      {"typing a name", {{Step::NameKey, "C", "CSerial"}, {Step::NameKey, "Ca", "CaSerial"}}},
      {"tabbing in and out changes nothing",
       {{Step::NameKey, "Enter_Name_of_Plugin", startSerial}}},
      {"a typed serial survives the name",
       {{Step::NameKey, "Cam", "CamSerial"}, {Step::SerialEdit, "X-1", "X-1"},
        {Step::NameKey, "Cam2", "X-1"}, {Step::NameKey, "Cam", "X-1"}}},
      {"a typed serial survives a shift-tab back into the name",
       {{Step::SerialEdit, "Mine", "Mine"}, {Step::NameKey, "Enter_Name_of_Plugin", "Mine"}}},
      {"a serial typed empty follows again",
       {{Step::SerialEdit, "Mine", "Mine"}, {Step::SerialEdit, "", ""},
        {Step::NameKey, "Enter_Name_of_Plugin", ""}, {Step::NameKey, "Cam", "CamSerial"}}},
  };
  for (const FollowCase& c : cases) {
    SerialNumberFollower follower;
    follower.reset("Enter_Name_of_Plugin", startSerial);
    std::string serial = startSerial;
    for (const Step& step : c.steps) {
      if (step.kind == Step::SerialEdit) {
        serial = step.text;
        follower.serialEdited(serial);
      } else if (const std::optional<std::string> proposed = follower.pluginNameKeyReleased(step.text)) {
        // A proposal replaces the field without a call to serialEdited, so it does not count as
        // typed text: after "CSerial" the name "Ca" still gives "CaSerial".
        serial = *proposed;
      }
      EXPECT_EQ(serial, step.serialAfter) << c.what << ", after \"" << step.text << "\"";
    }
  }
}

TEST(SerialNumberFollower, AnOpenedSerialIsTheUsersOwnUnlessTheNameProposedIt) {
  SerialNumberFollower follower;
  follower.reset("Cam", "CamSerial");
  EXPECT_EQ(follower.pluginNameKeyReleased("Cam2"), std::optional<std::string>("Cam2Serial"));
  // "SN-0042" is not "Cam" plus "Serial", so it counts as typed and a new name brings no proposal.
  follower.reset("Cam", "SN-0042");
  EXPECT_EQ(follower.pluginNameKeyReleased("Cam2"), std::nullopt);
  // An empty serial may be filled again, but only by a changed name: "Cam" gives nothing, then
  // "Cam3" does.
  follower.reset("Cam", "");
  EXPECT_EQ(follower.pluginNameKeyReleased("Cam"), std::nullopt);  // the name did not change
  EXPECT_EQ(follower.pluginNameKeyReleased("Cam3"), std::optional<std::string>("Cam3Serial"));
}

}  // namespace
}  // namespace vlm
