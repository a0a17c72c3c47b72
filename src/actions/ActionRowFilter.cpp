/*
 * Works out which action rows a filter text leaves visible. The text is trimmed, then searched
 * for, ignoring ASCII case, in an action's name and its group's label. The row flags follow
 * catalog order, each group's title rows directly before its entries.
 */
#include "actions/ActionRowFilter.h"

#include <algorithm>

#include "actions/ActionCheckList.h"

namespace vlm {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  // An empty part is found at the start, so a blank filter matches non-empty text.
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                 [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
  return found != text.end();
}

std::string_view trimmedFilter(std::string_view filterText) {
  // Without the unsigned cast, UTF-8 bytes above 127 would count as blank where char is signed.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!filterText.empty() && blank(filterText.front())) filterText.remove_prefix(1);
  while (!filterText.empty() && blank(filterText.back())) filterText.remove_suffix(1);
  return filterText;
}

}  // namespace

bool isEmptyActionFilter(std::string_view filterText) { return trimmedFilter(filterText).empty(); }

bool actionMatchesFilter(const ActionEntry& entry, std::string_view filterText) {
  const std::string_view filter = trimmedFilter(filterText);
  // A label match keeps the group's whole set of entries.
  return containsIgnoringCase(entry.name, filter) ||
         containsIgnoringCase(actionGroups()[entry.group].label, filter);
}

std::vector<bool> shownActionRows(std::string_view filterText) {
  std::vector<bool> shown;
  for (const ActionGroup& group : actionGroups()) {
    std::vector<bool> entries;
    entries.reserve(group.entries.size());
    for (const ActionEntry& entry : group.entries) entries.push_back(actionMatchesFilter(entry, filterText));
    // Titles show only if some entry does: entries {false, true} give true titles, then false,
    // true.
    const bool groupShown = std::find(entries.begin(), entries.end(), true) != entries.end();
    shown.insert(shown.end(), kGroupTitleRowCount, groupShown);
    shown.insert(shown.end(), entries.begin(), entries.end());
  }
  return shown;
}

}  // namespace vlm
