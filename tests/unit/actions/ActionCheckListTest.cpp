// The rows of the two action check lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actions/ActionCatalog.h"
#include "actions/ActionCheckList.h"

namespace vlm {
namespace {

// Checks how the action catalog is laid out as check list rows and what ticking those rows does.
// FillActionCheckList writes five disabled title rows for a group and then one enabled row per
// action; setTicked and setAllTicked change the rows, and tickedActionNames turns the ticked ones
// back into action names. The helper gives each caller a list of its own, so ticks set by one test
// do not reach another.
VectorCheckList filledList() {
  VectorCheckList list;
  FillActionCheckList(list);
  return list;
}

TEST(ActionCheckList, FourHundredFiftyThreeRowsOfWhichOneHundredDisabled) {
  // 20 groups with 5 title rows each make the 100 disabled rows; the other 353 rows are actions.
  const VectorCheckList list = filledList();
  ASSERT_EQ(list.rows.size(), 453u);
  EXPECT_EQ(std::count_if(list.rows.begin(), list.rows.end(), [](const CheckListRow& r) { return !r.enabled; }),
            100);
  EXPECT_TRUE(std::none_of(list.rows.begin(), list.rows.end(), [](const CheckListRow& r) { return r.ticked; }));
}

TEST(ActionCheckList, FirstRowsAndLastRow) {
  const VectorCheckList list = filledList();
  ASSERT_EQ(list.rows.size(), 453u);
  const std::string dashes(28, '-');
  const struct {
    std::size_t row;
    std::string text;
    bool enabled;
  } expected[] = {
      {0, "", false},
      {1, dashes, false},
      {2, "       System Actions       ", false},
      {3, dashes, false},
      {4, "", false},
      {5, " BlockingFilterActivate", true},
      {6, " BlockingFilterDeactivate", true},
      {452, " SMSSystemInformation", true},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.row);
    EXPECT_EQ(list.rows[e.row].text, e.text);
    EXPECT_EQ(list.rows[e.row].enabled, e.enabled);
    EXPECT_FALSE(list.rows[e.row].ticked);
  }
}

// Every group's block: the label with half its length (rounded up) in blanks on each side,
// between rows of twice its length in hyphens.
struct TitleCase {
  const char* label;
  // Half of the 13 characters of "Video Actions" is 6.5, so 7 blanks stand on each side, while the
  // hyphen rows have 2 * 13 = 26.
  std::size_t blanks;
  std::size_t hyphens;
};

// Must keep the order of actionGroups(), because the test below pairs the two by index.
const TitleCase kTitles[] = {
    {"System Actions", 7, 28},           {"Video Actions", 7, 26},           {"Audio Actions", 7, 26},
    {"CameraControl Actions", 11, 42},   {"DigitalContacts Actions", 12, 46}, {"Device Actions", 7, 28},
    {"ATM Actions", 6, 22},              {"Backup Actions", 7, 28},          {"CashManagement Actions", 11, 44},
    {"Viewer Actions", 7, 28},           {"ViewerNotification Actions", 13, 52}, {"POS Actions", 6, 22},
    {"RemoteExport Actions", 10, 40},    {"SkiData Actions", 8, 30},         {"LPS Actions", 6, 22},
    {"Logistic Actions", 8, 32},         {"Lenel Actions", 7, 26},           {"Imex Actions", 6, 24},
    {"PP Actions", 5, 20},               {"SMS Actions", 6, 22},
};

TEST(ActionCheckList, EachGroupHasItsTitleBlockBeforeItsActions) {
  const VectorCheckList list = filledList();
  std::size_t row = 0;
  std::size_t group = 0;
  for (const TitleCase& title : kTitles) {
    SCOPED_TRACE(title.label);
    // Ends the test before the title rows are read past the end of the list.
    ASSERT_LE(row + 5, list.rows.size());
    const std::string blanks(title.blanks, ' ');
    EXPECT_EQ(list.rows[row].text, "");
    EXPECT_EQ(list.rows[row + 1].text, std::string(title.hyphens, '-'));
    EXPECT_EQ(list.rows[row + 2].text, blanks + title.label + blanks);
    EXPECT_EQ(list.rows[row + 3].text, std::string(title.hyphens, '-'));
    EXPECT_EQ(list.rows[row + 4].text, "");
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(list.rows[row + i].enabled);
    row += 5;
    for (const ActionEntry& entry : actionGroups()[group].entries) {
      ASSERT_LT(row, list.rows.size());
      EXPECT_EQ(list.rows[row].text, " " + std::string(entry.name));
      EXPECT_TRUE(list.rows[row].enabled);
      ++row;
    }
    ++group;
  }
  // Fails when rows are left over after the last group's actions.
  EXPECT_EQ(row, list.rows.size());
  // Group 1 takes 5 title rows and 41 actions, so the second block starts at row 46 and its title
  // is row 48. The text has 7 + 13 + 7 = 27 characters, one more than the hyphen rows around it.
  EXPECT_EQ(list.rows[2 + 5 + 41].text.size(), 27u);  // the title of group 2
}

TEST(ActionCheckList, FillingAListThatHoldsRowsReplacesThem) {
  VectorCheckList list;
  list.addRow(" Old", true);
  list.setTicked(0, true);
  FillActionCheckList(list);
  // Appending instead of replacing would leave 907 rows here, with " Old" still in row 0.
  FillActionCheckList(list);
  EXPECT_EQ(list.rows.size(), 453u);
  EXPECT_EQ(list.rows[0].text, "");
}

TEST(ActionCheckList, DisabledRowsCannotBeTicked) {
  VectorCheckList list = filledList();
  EXPECT_FALSE(list.setTicked(2, true));
  EXPECT_FALSE(list.rows[2].ticked);
  EXPECT_TRUE(list.setTicked(5, true));
  EXPECT_TRUE(list.rows[5].ticked);
  // Row 452 is the last one, so this index lies just outside the list and is refused with false.
  EXPECT_FALSE(list.setTicked(453, true));
  list.setAllTicked(true);
  for (const CheckListRow& row : list.rows) EXPECT_EQ(row.ticked, row.enabled) << row.text;
  list.setAllTicked(false);
  EXPECT_TRUE(tickedActionNames(list.rows).empty());
}

TEST(ActionCheckList, TickedNamesComeInTheGroupedOrder) {
  VectorCheckList list = filledList();
  list.setAllTicked(true);
  const std::vector<std::string> names = tickedActionNames(list.rows);
  ASSERT_EQ(names, allActionNames());
  // A name that is not found gets names.size(), one past the last index.
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_LT(at("BlockingFilterActivate"), at("ABCConnect"));
  // These three neighbours are not in alphabetical order, so a sorted result would fail.
  EXPECT_EQ(at("QUILMalarm"), at("FRCNotification") + 1);
  EXPECT_EQ(at("InfoEvent"), at("QUILMalarm") + 1);
}

TEST(ActionCheckList, TickedNamesTakeTheRowTextFromItsSecondCharacter) {
  VectorCheckList list = filledList();
  // Ticked from the bottom up, yet the names come back in row order, without the blank that starts
  // an action row.
  list.setTicked(452, true);
  list.setTicked(6, true);
  EXPECT_EQ(tickedActionNames(list.rows), (std::vector<std::string>{"BlockingFilterDeactivate", "SMSSystemInformation"}));
}

}  // namespace
}  // namespace vlm
