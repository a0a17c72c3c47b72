#include "window/FilteredActionList.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <vector>

#include "window/ActionToolTip.h"
#include "window/CheckListAdapter.h"
#include "actions/ActionCatalog.h"
#include "actions/ActionRowFilter.h"

namespace vlm {

FilteredActionList::FilteredActionList(QListWidget& list, QPushButton& select, QPushButton& deselect,
                                       QLabel& count, ActionListCaptions captions, QObject* parent)
    : QObject(parent), list_(list), select_(select), deselect_(deselect), count_(count),
      captions_(std::move(captions)) {
  connect(&list_, &QListWidget::itemChanged, this, &FilteredActionList::updateTickCount);
}

void FilteredActionList::listFilled() {
  {
    // Setting a tooltip is no change of a tick: the count is made once, below.
    const QSignalBlocker blocker(&list_);
    setActionToolTips();
  }
  updateTickCount();
  updateButtons();
}

void FilteredActionList::setActionToolTips() {
  for (int row = 0; row < list_.count(); ++row) {
    QListWidgetItem* item = list_.item(row);
    if (!isActionRow(*item)) continue;
    if (const ActionEntry* entry = FindAction(actionNameOfRow(*item))) {
      item->setToolTip(actionToolTip(*entry));
    }
  }
}

void FilteredActionList::setFilterText(const QString& text) {
  const std::string filter = text.toStdString();
  filterSet_ = !isEmptyActionFilter(filter);
  const std::vector<bool> shown = shownActionRows(filter);
  list_.setUpdatesEnabled(false);
  for (int row = 0; row < list_.count(); ++row) {
    const auto index = static_cast<std::size_t>(row);
    list_.setRowHidden(row, index < shown.size() && !shown[index]);
  }
  list_.setUpdatesEnabled(true);
  updateButtons();
}

void FilteredActionList::updateTickCount() {
  int actions = 0;
  int ticked = 0;
  for (int row = 0; row < list_.count(); ++row) {
    const QListWidgetItem* item = list_.item(row);
    if (!isActionRow(*item)) continue;
    ++actions;
    if (item->checkState() == Qt::Checked) ++ticked;
  }
  count_.setText(QStringLiteral("%1 of %2 ticked").arg(ticked).arg(actions));
}

void FilteredActionList::updateButtons() {
  if (!filterSet_) {
    select_.setText(captions_.selectAll);
    deselect_.setText(captions_.deselectAll);
    select_.setEnabled(true);
    deselect_.setEnabled(true);
    return;
  }
  int shown = 0;
  for (int row = 0; row < list_.count(); ++row) {
    if (isActionRow(*list_.item(row)) && !list_.isRowHidden(row)) ++shown;
  }
  select_.setText(captions_.selectShown.arg(shown));
  deselect_.setText(captions_.deselectShown.arg(shown));
  select_.setEnabled(shown > 0);
  deselect_.setEnabled(shown > 0);
}

}  // namespace vlm
