// The catalog as the "actions" command lists it.
#include <gtest/gtest.h>

#include <string>

#include "actions/ActionListing.h"
#include "actions/ActionRowFilter.h"

namespace vlm {
namespace {

// Checks the catalog as a listing shows it. findActionGroup turns a group word into a group or
// null, selectActions narrows the catalog by that group and a search text, and formatActionTable
// prints the chosen entries. The first two feed the third, and a null group stands for all groups.
// This helper turns the entry pointers into names, in their order, so that a selection can be
// compared with a plain list.
std::vector<std::string> namesOf(const std::vector<const ActionEntry*>& entries) {
  std::vector<std::string> names;
  for (const ActionEntry* entry : entries) names.emplace_back(entry->name);
  return names;
}

TEST(ActionListing, GroupsAreFoundByLabelOrWordInAnyCase) {
  const ActionGroup* video = findActionGroup("Video Actions");
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->label, "Video Actions");
  // Compares pointers: the word, the label and their upper case forms must lead to the same group
  // object.
  EXPECT_EQ(findActionGroup("video"), video);
  EXPECT_EQ(findActionGroup("VIDEO ACTIONS"), video);
  EXPECT_EQ(findActionGroup("ViewerNotification")->label, "ViewerNotification Actions");
  // A part of the word is not enough, blanks are not cut off, and "Actions" alone names no group.
  // The search text of selectActions is more lenient on all three points.
  EXPECT_EQ(findActionGroup("Vid"), nullptr);
  EXPECT_EQ(findActionGroup(" Video"), nullptr);
  EXPECT_EQ(findActionGroup("Actions"), nullptr);
  EXPECT_EQ(findActionGroup(""), nullptr);
}

TEST(ActionListing, SelectionByGroupAndByPartOfTheName) {
  EXPECT_EQ(selectActions(nullptr, "").size(), 353u);
  // The text may stand anywhere in the name, so CameraAreaZoom is found along with the names that
  // start with it.
  EXPECT_EQ(namesOf(selectActions(nullptr, "zoom")),
            (std::vector<std::string>{"CameraAreaZoom", "ZoomIn", "ZoomOut", "ZoomStop"}));
  EXPECT_EQ(namesOf(selectActions(findActionGroup("Audio"), "")),
            (std::vector<std::string>{"ABCConnect", "ABCDisconnect", "ABCPlayFile", "SensorAudioAlarm"}));
  EXPECT_EQ(namesOf(selectActions(findActionGroup("Audio"), "ABCp")), std::vector<std::string>{"ABCPlayFile"});
  // Group and search text must both fit: zoom actions exist, but not in the audio group.
  EXPECT_TRUE(selectActions(findActionGroup("Audio"), "zoom").empty());
}

// The search finds what the window's filter finds: a part of the name or of the group's title,
// blanks around it dropped.
TEST(ActionListing, SearchMatchesNameOrGroupAsTheWindowsFilter) {
  // "AUDIO ACT" reaches across the blank in a group title, " Zoom\t" has a blank and a tab to
  // drop, and the last text matches nothing.
  for (const char* search : {"audio", "AUDIO ACT", "zoom", " Zoom\t", "Connect", "Actions", "nothing like it"}) {
    std::vector<std::string> filtered;
    // Walks the whole catalog in order, so the comparison covers the order of the selection as
    // well as its content.
    for (const ActionEntry& entry : actionEntries())
      if (actionMatchesFilter(entry, search)) filtered.emplace_back(entry.name);
    EXPECT_EQ(namesOf(selectActions(nullptr, search)), filtered) << search;
  }
  EXPECT_EQ(namesOf(selectActions(nullptr, "  audio actions ")),
            (std::vector<std::string>{"ABCConnect", "ABCDisconnect", "ABCPlayFile", "SensorAudioAlarm"}));
  // Every group title contains the word "Actions", so this search keeps the whole catalog.
  EXPECT_EQ(selectActions(nullptr, "actions").size(), 353u);
}

TEST(ActionListing, TableShowsEachGroupWithAlignedLocalParameterLists) {
  const std::string audio = formatActionTable(selectActions(findActionGroup("Audio"), ""));
  // The longest listed name, SensorAudioAlarm with 16 characters, sets the column: its list starts
  // two blanks behind it, and ABCConnect with 10 characters gets 8 blanks.
  EXPECT_EQ(audio,
            "Audio Actions\n"
            "  ABCConnect        (const wchar_t* aAddress)\n"
            "  ABCDisconnect     ()\n"
            "  ABCPlayFile       (const __int64& aFileID, const wchar_t* aFileName, const bool aAutoRepeat)\n"
            "  SensorAudioAlarm  (unsigned int localChannel, const TPlcMediaChannelID& aChannel)\n");
  // The width comes from the listed names, so ZoomIn on its own gets just the two blanks.
  EXPECT_EQ(formatActionTable(selectActions(nullptr, "ZoomI")),
            "CameraControl Actions\n"
            "  ZoomIn  (unsigned int localChannel, const TPlcMediaChannelID& aCamera, const __int32 aSpeed)\n");
  // An empty selection adds no text, not even a line break.
  EXPECT_EQ(formatActionTable(selectActions(nullptr, "CaseClosed")) + formatActionTable({}),
            "DigitalContacts Actions\n  CaseClosed  ()\n");
}

TEST(ActionListing, GroupsAreSeparatedByAnEmptyLine) {
  const std::string table = formatActionTable(selectActions(nullptr, "ABCConnect"));
  // "Connect" finds actions in more than one group, which the separating line needs.
  const std::string both = formatActionTable(selectActions(nullptr, "Connect"));
  EXPECT_NE(both.find("System Actions\n  SMRPViewerConnected"), std::string::npos);
  EXPECT_NE(both.find(")\n\nAudio Actions\n  ABCConnect"), std::string::npos);
  // With one group there is no empty line before or after it.
  EXPECT_EQ(table, "Audio Actions\n  ABCConnect  (const wchar_t* aAddress)\n");
}

}  // namespace
}  // namespace vlm
