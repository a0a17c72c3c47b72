/*
 * Fills, reads and ticks the rows of a list widget, with an item's enabled flag as the one mark
 * that tells an action from a group header. Ticks are kept in the items alone, so rows() has to be
 * called again after a change.
 */
#include "window/CheckListAdapter.h"

#include <QListWidget>
#include <set>

namespace vlm {

void CheckListAdapter::clearRows() { list_.clear(); }

void CheckListAdapter::addRow(const std::string& text, bool enabled) {
  // Passing the list to the constructor appends the item and gives the list its ownership.
  auto* item = new QListWidgetItem(QString::fromStdString(text), &list_);
  if (enabled) {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  } else {
    item->setFlags(Qt::NoItemFlags);
  }
}

std::vector<CheckListRow> CheckListAdapter::rows() const {
  std::vector<CheckListRow> rows;
  rows.reserve(static_cast<std::size_t>(list_.count()));
  for (int i = 0; i < list_.count(); ++i) {
    const QListWidgetItem* item = list_.item(i);
    CheckListRow row;
    row.text = item->text().toStdString();
    row.enabled = isActionRow(*item);
    row.ticked = row.enabled && item->checkState() == Qt::Checked;
    rows.push_back(std::move(row));
  }
  return rows;
}

bool isActionRow(const QListWidgetItem& item) { return item.flags().testFlag(Qt::ItemIsEnabled); }

// The row text " Jump" gives "Jump"; an empty text gives an empty name.
std::string actionNameOfRow(const QListWidgetItem& item) { return item.text().mid(1).toStdString(); }

void setAllActionTicks(QListWidget& list, bool ticked) {
  // Only repainting stops: itemChanged is still emitted for each changed row, and the tick count
  // of FilteredActionList depends on it.
  list.setUpdatesEnabled(false);
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem* item = list.item(i);
    if (isActionRow(*item) && !list.isRowHidden(i)) {
      item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  list.setUpdatesEnabled(true);
}

void setTickedActions(QListWidget& list, const std::vector<std::string>& names) {
  // Duplicate names collapse in the set, and a name without a row has no effect.
  const std::set<std::string> wanted(names.begin(), names.end());
  list.setUpdatesEnabled(false);
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem* item = list.item(i);
    if (!isActionRow(*item)) continue;
    const bool ticked = wanted.count(actionNameOfRow(*item)) > 0;
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  list.setUpdatesEnabled(true);
}

}  // namespace vlm
