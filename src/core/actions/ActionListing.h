#pragma once
// The catalog as the "actions" command shows it: chosen by group and by a part of the name, and
// laid out as a table for people.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/ActionCatalog.h"

namespace vlm {

// The group whose label ("System Actions"), or label without " Actions" ("System"), equals the
// text without regard to case; null when none does.
const ActionGroup* findActionGroup(std::string_view text);

// The entries of `group` (of every group when null) that `search` finds as the window's action
// filter does (actionMatchesFilter: the name or the group's title contains it, without regard to
// case; every entry when it is blank), in list order.
std::vector<const ActionEntry*> selectActions(const ActionGroup* group, std::string_view search);

// One heading line per group, then one line per entry: two blanks, the name padded to the longest
// listed name, two blanks and the C++ parameter list of the local form in parentheses. An empty
// line separates the groups. Lines end with "\n".
std::string formatActionTable(std::span<const ActionEntry* const> entries);

}  // namespace vlm
