#pragma once
// Narrowing the action check lists to what a filter text finds: an action stays when its name or
// its group's title contains the text, without regard to letter case; a group's title rows stay
// while any of its actions does.
#include <string_view>
#include <vector>

#include "actions/ActionCatalog.h"

namespace vlm {

// True when the filter text, cut of leading and trailing blanks, is empty: every row is shown.
bool isEmptyActionFilter(std::string_view filterText);

// Whether the action is found by the filter text (an empty filter finds every action).
bool actionMatchesFilter(const ActionEntry& entry, std::string_view filterText);

// One flag per row of a check list filled by FillActionCheckList, in row order: shown or not.
std::vector<bool> shownActionRows(std::string_view filterText);

}  // namespace vlm
