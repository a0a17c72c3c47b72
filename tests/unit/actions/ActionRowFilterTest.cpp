// Narrowing the action check lists with a filter text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/ActionCheckList.h"
#include "actions/ActionRowFilter.h"

namespace vlm {
namespace {

// The texts of the shown rows, cut of blanks; empty rows left out.
std::vector<std::string> shownTexts(const std::string& filter) {
  VectorCheckList list;
  FillActionCheckList(list);
  const std::vector<bool> shown = shownActionRows(filter);
  // An EXPECT, because gtest's ASSERT macros work only in functions that return void. The test
  // therefore goes on after a mismatch, and the loop below checks both sizes.
  EXPECT_EQ(shown.size(), list.rows.size()) << "one flag per row";
  std::vector<std::string> texts;
  for (std::size_t row = 0; row < list.rows.size() && row < shown.size(); ++row) {
    std::string text = list.rows[row].text;
    text.erase(0, text.find_first_not_of(' '));
    // For a text without any other character than blanks, find_last_not_of gives npos; adding 1
    // wraps it to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    // Hyphen rows are skipped like empty ones, so a title block leaves just its title.
    if (shown[row] && !text.empty() && text.front() != '-') texts.push_back(text);
  }
  return texts;
}

TEST(ActionRowFilter, AnEmptyFilterShowsEveryRow) {
  for (const char* filter : {"", "  ", "\t"}) {
    EXPECT_TRUE(isEmptyActionFilter(filter));
    // Asks for the flags directly, because shownTexts would drop the empty and hyphen rows that
    // are to be counted here.
    const std::vector<bool> shown = shownActionRows(filter);
    EXPECT_EQ(shown.size(), 453u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 453) << "\"" << filter << "\"";
  }
  EXPECT_FALSE(isEmptyActionFilter(" x "));
}

struct FilterCase {
  const char* filter;
  std::vector<std::string> shown;  // title rows and action names, in row order
};

TEST(ActionRowFilter, NameOrGroupContainsTheTextInAnyCase) {
  // "System Actions" matches none of these filters itself; its title is shown because an action
  // below it matches. With no match at all, no title is left either.
  const FilterCase cases[] = {
      {"customaction", {"System Actions", "CustomAction"}},
      {" CUSTOMACTION ", {"System Actions", "CustomAction"}},
      {"userlogin", {"System Actions", "UserLogin", "UserLoginFailed"}},
      {"no action has this", {}},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(shownTexts(c.filter), c.shown) << c.filter;
}

TEST(ActionRowFilter, AGroupTitleFindsTheWholeGroup) {
  // The filter reaches across the blank in the title, so it can match no action name, and yet all
  // actions of the group are shown.
  const std::vector<std::string> shown = shownTexts("lenel ACT");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Lenel Actions");
  const auto& groups = actionGroups();
  const auto lenel = std::find_if(groups.begin(), groups.end(),
                                  [](const ActionGroup& g) { return g.label == "Lenel Actions"; });
  ASSERT_NE(lenel, groups.end());
  // One more than the entries, for the title row in front; the loop below skips it with i + 1.
  ASSERT_EQ(shown.size(), lenel->entries.size() + 1);
  for (std::size_t i = 0; i < lenel->entries.size(); ++i) EXPECT_EQ(shown[i + 1], lenel->entries[i].name);
}

}  // namespace
}  // namespace vlm
