/*
 * Turns a filter text into one visibility flag per check list row, testing a group's actions first
 * because its title rows depend on the result.
 */
#include "actions/ActionRowFilter.h"

#include <algorithm>

#include "actions/ActionCheckList.h"
#include "base/Text.h"

namespace vlm {

bool isEmptyActionFilter(std::string_view filterText) { return isBlank(filterText); }

bool actionMatchesFilter(const ActionEntry& entry, std::string_view filterText) {
  const std::string filter = trimControl(filterText);
  // A hit in the group's label keeps every action of that group, whatever the actions' own names
  // are.
  return containsIgnoreAsciiCase(entry.name, filter) ||
         containsIgnoreAsciiCase(actionGroups()[entry.group].label, filter);
}

std::vector<bool> shownActionRows(std::string_view filterText) {
  std::vector<bool> shown;
  for (const ActionGroup& group : actionGroups()) {
    std::vector<bool> entries;
    entries.reserve(group.entries.size());
    for (const ActionEntry& entry : group.entries) entries.push_back(actionMatchesFilter(entry, filterText));
    const bool groupShown = std::find(entries.begin(), entries.end(), true) != entries.end();
    // Flags are matched to rows by position, so the title flags must go in before the action
    // flags.
    shown.insert(shown.end(), kGroupTitleRowCount, groupShown);
    shown.insert(shown.end(), entries.begin(), entries.end());
  }
  return shown;
}

}  // namespace vlm
