/*
 * An editable two-column table of text rows that can be worked entirely from the keyboard. Rows
 * enter through setGridRows and leave through gridRows; in between, the delegate writes each edit
 * into its cell at once, and the resulting item change is announced as currentValueChanged when it
 * is in the current row. Keys arrive either at the grid or at an open cell editor, and both ways
 * meet again: Tab in tabToNextCell, key releases in reportKeyRelease. The row operations keep at
 * least one row in the table.
 */
#include "window/SettingsGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "request/GridRules.h"

namespace vlm {
namespace {

// Cell editors write their text into the cell at every change, so that the grid's rules always
// see what is being typed.
// The grid also watches the editors' key releases, which do not reach it on their own.
// Tab and Shift+Tab in an editor hand its text over, close it and move on as they do in the grid.
class LiveCommitDelegate final : public QStyledItemDelegate {
 public:
  explicit LiveCommitDelegate(SettingsGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // The text has to be committed while the editor still exists. NoHint then closes it
        // without the view choosing a next cell, since tabToNextCell does that.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        // Going back can arrive as Key_Backtab or as Key_Tab with Shift held, so only Tab without
        // Shift counts as forward.
        grid_->tabToNextCell(key->key() == Qt::Key_Tab &&
                             !key->modifiers().testFlag(Qt::ShiftModifier));
        // Stops the base class from handling the same Tab again and moving a second time.
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor != nullptr) editor->installEventFilter(grid_);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      // createEditor is const, but emitting commitData needs a non-const delegate.
      auto* self = const_cast<LiveCommitDelegate*>(this);
      // textEdited fires for typing and not for setText, so text put in by setEditorData does not
      // cause another commit.
      connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
    }
    return editor;
  }

  // The cell was just written from this very editor: setting the same text again would move the
  // cursor to the end in the middle of typing.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      if (line->text() == index.data(Qt::EditRole).toString()) return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

 private:
  SettingsGrid* grid_;
};

// The shortcut context covers the grid and its children, so the keys also work while a cell editor
// has the focus, and grids in the same window do not answer each other's shortcuts. Adding the
// action to the grid also puts it in the context menu.
QAction* addGridAction(QTableWidget* grid, const QString& text, const QKeySequence& key) {
  auto* action = new QAction(text, grid);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  grid->addAction(action);
  return action;
}

}  // namespace

SettingsGrid::SettingsGrid(const QString& firstTitle, const QString& secondTitle, QWidget* parent)
    : QTableWidget(1, 2, parent) {
  setHorizontalHeaderLabels({firstTitle, secondTitle});
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // A click on the current cell opens its editor in mouseReleaseEvent, at once: the view's own
  // trigger for it waits for a possible double click and drops the keys typed meanwhile.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::DoubleClicked);
  // Tab walks the cells in focusNextPrevChild, and leaves the grid past its last cell.
  setTabKeyNavigation(false);
  // setItemDelegate takes no ownership; the delegate is deleted as a child of the grid.
  setItemDelegate(new LiveCommitDelegate(this));
  for (int column = 0; column < 2; ++column) setItem(0, column, new QTableWidgetItem);

  connect(this, &QTableWidget::currentCellChanged, this, &SettingsGrid::currentValueChanged);
  // Changes in other rows are left out, because listeners are told only about the current row.
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
    if (changed->row() == currentRow()) emit currentValueChanged();
  });

  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(addGridAction(this, tr("Insert row"), QKeySequence(Qt::Key_Insert)),
          &QAction::triggered, this, &SettingsGrid::insertRowAtCurrent);
  connect(addGridAction(this, tr("Delete row"), QKeySequence(Qt::CTRL | Qt::Key_Delete)),
          &QAction::triggered, this, &SettingsGrid::deleteCurrentRow);
  connect(addGridAction(this, tr("Move row up"), QKeySequence(Qt::CTRL | Qt::Key_Up)),
          &QAction::triggered, this, [this] { moveCurrentRow(-1); });
  connect(addGridAction(this, tr("Move row down"), QKeySequence(Qt::CTRL | Qt::Key_Down)),
          &QAction::triggered, this, [this] { moveCurrentRow(1); });
  setToolTip(tr("Enter: next cell, or a new row after the last one\n"
                "Tab / Shift+Tab: next / previous cell, out of the grid past its end\n"
                "Insert: insert row    Ctrl+Delete: delete row\n"
                "Ctrl+Up / Ctrl+Down: move row"));
}

// A cell without an item reads as empty text.
QString SettingsGrid::cellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void SettingsGrid::setCellText(int row, int column, const QString& text) {
  QTableWidgetItem* cell = item(row, column);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    setItem(row, column, cell);
  }
  cell->setText(text);
}

// Blank rows are returned as well, so a grid the user never filled gives one pair of empty
// strings, not an empty list.
std::vector<GridRow> SettingsGrid::gridRows() const {
  std::vector<GridRow> rows;
  rows.reserve(static_cast<std::size_t>(rowCount()));
  for (int row = 0; row < rowCount(); ++row) {
    rows.push_back({cellText(row, 0).toStdString(), cellText(row, 1).toStdString()});
  }
  return rows;
}

void SettingsGrid::setGridRows(const std::vector<GridRow>& rows) {
  setRowCount(0);
  for (const GridRow& row : rows) {
    appendEmptyRow();
    setCellText(rowCount() - 1, 0, QString::fromStdString(row.first));
    setCellText(rowCount() - 1, 1, QString::fromStdString(row.second));
  }
  if (rowCount() == 0) appendEmptyRow();
  setCurrentCell(0, 0);
}

void SettingsGrid::appendEmptyRow() {
  const int row = rowCount();
  insertRow(row);
  for (int column = 0; column < 2; ++column) setItem(row, column, new QTableWidgetItem);
}

// The new row goes above the current one: with row 2 current it becomes row 2 and the old one
// moves to 3. Without a current cell it goes to the top.
void SettingsGrid::insertRowAtCurrent() {
  const int row = currentRow() < 0 ? 0 : currentRow();
  insertRow(row);
  for (int column = 0; column < 2; ++column) setItem(row, column, new QTableWidgetItem);
  setCurrentCell(row, 0);
}

void SettingsGrid::deleteCurrentRow() {
  const int row = currentRow();
  if (row < 0) return;
  if (rowCount() == 1) {
    // The grid keeps one row to type into.
    setCellText(0, 0, {});
    setCellText(0, 1, {});
    return;
  }
  removeRow(row);
  // After the last of three rows is deleted, row is 2 and rowCount() is 2, so the current cell
  // becomes row 1. The column is raised to 0 if there is no current one.
  setCurrentCell(qMin(row, rowCount() - 1), qMax(currentColumn(), 0));
}

// Swaps the row with its neighbour; at the top or bottom edge, or without a current row, nothing
// happens.
void SettingsGrid::moveCurrentRow(int delta) {
  const int row = currentRow();
  const int target = row + delta;
  if (row < 0 || target < 0 || target >= rowCount()) return;
  const int column = currentColumn();
  for (int c = 0; c < 2; ++c) {
    // Both items are taken out before either is put back, because setItem deletes an item still
    // sitting in the cell.
    QTableWidgetItem* from = takeItem(row, c);
    QTableWidgetItem* to = takeItem(target, c);
    setItem(row, c, to);
    setItem(target, c, from);
  }
  setCurrentCell(target, column);
}

// Names the base class explicitly: the override in this class would lead back to tabToNextCell and
// never leave the grid.
void SettingsGrid::leaveGrid(bool forward) { QTableWidget::focusNextPrevChild(forward); }

void SettingsGrid::tabToNextCell(bool forward) {
  const int row = currentRow();
  // Cells are numbered row by row. From row 1, column 1, forward gives 1 * 2 + 1 + 1 = 4, which is
  // row 2, column 0; in a grid of two rows 4 is past the end, so the focus leaves.
  const int cell = row * 2 + currentColumn() + (forward ? 1 : -1);
  if (row < 0 || currentColumn() < 0 || cell < 0 || cell >= rowCount() * 2) {
    leaveGrid(forward);
    return;
  }
  setCurrentCell(cell / 2, cell % 2);
  // When Tab was pressed in an editor, the focus was there and has to come back to the grid.
  setFocus(Qt::TabFocusReason);
}

bool SettingsGrid::focusNextPrevChild(bool next) {
  if (!isVisible()) return QTableWidget::focusNextPrevChild(next);
  tabToNextCell(next);
  return true;
}

void SettingsGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // Sent even though the current cell has not moved, so that returning to the grid reports its row
  // again.
  emit currentValueChanged();
}

void SettingsGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex pressed = indexAt(event->position().toPoint());
  // Must be read before the base class handles the press, which makes the pressed cell current;
  // afterwards a first click could not be told from a click on the current cell.
  const bool onCurrent = pressed.isValid() && pressed == currentIndex() && state() != EditingState;
  pressedCurrentCell_ = onCurrent && event->button() == Qt::LeftButton ? pressed : QModelIndex();
  QTableWidget::mousePressEvent(event);
}

void SettingsGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  const QModelIndex released = indexAt(event->position().toPoint());
  // The editor opens only if the button comes up over the cell it went down on and the base class
  // has not already started editing.
  if (pressedCurrentCell_.isValid() && released == pressedCurrentCell_ && state() != EditingState) {
    edit(released);
  }
  pressedCurrentCell_ = QModelIndex();
}

// Queued so that it runs after the current event, when the view has finished its own handling of
// the key or editor. Rows are added as needed: with three rows, asking for row 3 appends one.
void SettingsGrid::setCurrentCellAfterEditing(int row, int column) {
  QMetaObject::invokeMethod(
      this,
      [this, row, column] {
        while (rowCount() <= row) appendEmptyRow();
        setCurrentCell(row, column);
      },
      Qt::QueuedConnection);
}

bool SettingsGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this && event->type() == QEvent::KeyRelease) {
    // Taken here, so that it does not travel on to the grid and count twice.
    reportKeyRelease(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

void SettingsGrid::keyReleaseEvent(QKeyEvent* event) {
  reportKeyRelease(event);
  QTableWidget::keyReleaseEvent(event);
}

// Both Enter keys report the same code, and keys other than Enter and Delete are still reported,
// with 0. Auto-repeat releases are dropped, so a key held down counts once.
void SettingsGrid::reportKeyRelease(QKeyEvent* event) {
  int keyCode = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) keyCode = kGridKeyEnter;
  else if (event->key() == Qt::Key_Delete) keyCode = kGridKeyDelete;
  if (!event->isAutoRepeat()) emit keyReleased(keyCode);
}

}  // namespace vlm
