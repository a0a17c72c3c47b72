/*
 * Keeps a list's buttons, tick count and row visibility in step with its ticks and its filter. The
 * list is filled elsewhere and listFilled() called after it; from then on itemChanged drives the
 * count, while setFilterText() hides rows and then refreshes the buttons. The count covers hidden
 * rows too, so filtering leaves it alone.
 */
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
namespace {

QString tickCountText(int ticked, int actions) {
  return QStringLiteral("%1 of %2 ticked").arg(ticked).arg(actions);
}

}  // namespace

FilteredActionList::FilteredActionList(QListWidget& list, QPushButton& select, QPushButton& deselect,
                                       QLabel& count, ActionListCaptions captions, QObject* parent)
    : QObject(parent), list_(list), select_(select), deselect_(deselect), count_(count),
      captions_(std::move(captions)) {
  // Fires for each changed item, so ticking many rows at once recounts the whole list once per
  // changed row.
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
  holdWidths();
}

int FilteredActionList::actionRowCount() const {
  int actions = 0;
  for (int row = 0; row < list_.count(); ++row) {
    if (isActionRow(*list_.item(row))) ++actions;
  }
  return actions;
}

void FilteredActionList::holdWidths() {
  const int actions = actionRowCount();
  // sizeHint() depends on the text shown, so each caption is set in turn to be measured and the
  // current one is put back.
  const auto holdWidestCaption = [](QPushButton& button, const QStringList& captions) {
    const QString shown = button.text();
    int widest = 0;
    for (const QString& caption : captions) {
      button.setText(caption);
      widest = qMax(widest, button.sizeHint().width());
    }
    button.setText(shown);
    button.setMinimumWidth(widest);
  };
  // The number of all actions is the largest a filtered caption can show: with 353 actions, room
  // is kept for three digits.
  holdWidestCaption(select_, {captions_.selectAll, captions_.selectShown.arg(actions)});
  holdWidestCaption(deselect_, {captions_.deselectAll, captions_.deselectShown.arg(actions)});
  count_.setMinimumWidth(count_.fontMetrics().horizontalAdvance(tickCountText(actions, actions)));
}

void FilteredActionList::setActionToolTips() {
  for (int row = 0; row < list_.count(); ++row) {
    QListWidgetItem* item = list_.item(row);
    if (!isActionRow(*item)) continue;
    // An action that the catalog does not know keeps its row without a tooltip from here.
    if (const ActionEntry* entry = FindAction(actionNameOfRow(*item))) {
      item->setToolTip(actionToolTip(*entry));
    }
  }
}

void FilteredActionList::setFilterText(const QString& text) {
  const std::string filter = text.toStdString();
  // Set before updateButtons() runs, which chooses the captions by it.
  filterSet_ = !isEmptyActionFilter(filter);
  const std::vector<bool> shown = shownActionRows(filter);
  list_.setUpdatesEnabled(false);
  for (int row = 0; row < list_.count(); ++row) {
    const auto index = static_cast<std::size_t>(row);
    // The answer is indexed by list row, headers included, so the list must hold its rows in the
    // order shownActionRows() uses. A row beyond the end of the answer stays visible.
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
  count_.setText(tickCountText(ticked, actions));
}

void FilteredActionList::updateButtons() {
  // Without a filter both buttons stay enabled, even for a list with no actions.
  if (!filterSet_) {
    select_.setText(captions_.selectAll);
    deselect_.setText(captions_.deselectAll);
    select_.setEnabled(true);
    deselect_.setEnabled(true);
    return;
  }
  // Reads the hidden flags, so the filter has to be applied to the rows first. Headers are not
  // counted: a header with two actions shown gives 2.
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
