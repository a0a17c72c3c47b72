/*
 * Fills a check list from the catalog and turns ticked rows back into action names. Both
 * directions rely on the same row text, one blank before the name.
 */
#include "actions/ActionCheckList.h"

#include "actions/ActionCatalog.h"

namespace vlm {

bool VectorCheckList::setTicked(std::size_t row, bool ticked) {
  if (row >= rows.size() || !rows[row].enabled || rows[row].ticked == ticked) return false;
  rows[row].ticked = ticked;
  return true;
}

void VectorCheckList::setAllTicked(bool ticked) {
  for (CheckListRow& row : rows)
    if (row.enabled) row.ticked = ticked;
}

void FillActionCheckList(ActionCheckList& list) {
  list.clearRows();
  for (const ActionGroup& group : actionGroups()) {
    const std::size_t length = group.label.size();
    // Rounded up: a 14-character label gets 7 blanks a side and 28 dashes, a 15-character one 8
    // blanks and 30 dashes.
    const std::string blanks((length + 1) / 2, ' ');
    const std::string dashes(2 * length, '-');
    list.addRow("", false);
    list.addRow(dashes, false);
    list.addRow(blanks + std::string(group.label) + blanks, false);
    list.addRow(dashes, false);
    list.addRow("", false);
    for (const ActionEntry& entry : group.entries) list.addRow(" " + std::string(entry.name), true);
  }
}

std::vector<std::string> tickedActionNames(const std::vector<CheckListRow>& rows) {
  std::vector<std::string> names;
  // The empty-text check matters because substr(1) throws on an empty string.
  for (const CheckListRow& row : rows)
    if (row.enabled && row.ticked && !row.text.empty()) names.push_back(row.text.substr(1));
  return names;
}

}  // namespace vlm
