/*
 * Resolves a group name, picks catalog entries and lays them out as text. The entries are passed
 * along as pointers into the catalog, not copies.
 */
#include "actions/ActionListing.h"

#include <algorithm>

#include "actions/ActionRowFilter.h"
#include "base/Text.h"

namespace vlm {

const ActionGroup* findActionGroup(std::string_view text) {
  constexpr std::string_view kSuffix = " Actions";
  for (const ActionGroup& group : actionGroups()) {
    std::string_view word = group.label;
    if (word.ends_with(kSuffix)) word.remove_suffix(kSuffix.size());
    // The first match in catalog order wins; "system" and "SYSTEM ACTIONS" both match the label
    // "System Actions".
    if (equalsIgnoreAsciiCase(text, group.label) || equalsIgnoreAsciiCase(text, word)) return &group;
  }
  return nullptr;
}

std::vector<const ActionEntry*> selectActions(const ActionGroup* group, std::string_view search) {
  std::vector<const ActionEntry*> selected;
  for (const ActionEntry& entry : group ? group->entries : actionEntries())
    if (actionMatchesFilter(entry, search)) selected.push_back(&entry);
  return selected;
}

std::string formatActionTable(std::span<const ActionEntry* const> entries) {
  std::size_t width = 0;
  for (const ActionEntry* entry : entries) width = std::max(width, entry->name.size());
  std::string out;
  const ActionGroup* current = nullptr;
  for (const ActionEntry* entry : entries) {
    const ActionGroup& group = actionGroups()[entry->group];
    // Groups are compared by address, so entries of one group must be adjacent or its heading
    // appears again.
    if (&group != current) {
      if (current) out += '\n';
      out += group.label;
      out += '\n';
      current = &group;
    }
    out += "  ";
    out += entry->name;
    // With width 12, a 9-character name gets 5 blanks; width is the maximum, so the subtraction
    // cannot wrap.
    out.append(width - entry->name.size() + 2, ' ');
    out += '(';
    out += cppParameterList(*entry, "");
    out += ")\n";
  }
  return out;
}

}  // namespace vlm
