#pragma once
// A name/value grid: a title row and rows of two text cells. Tab walks the cells in reading order
// (name, value, the next row's name) and leaves the grid after the last cell; Shift+Tab walks back
// and leaves it before the first. Both work from a cell editor too (the editor's text is kept).
// Every typed key arrives: a click on the current cell opens its editor at once, so keys typed
// right after the click go into it. Keys besides editing: Insert inserts an empty row above the
// current one, Ctrl+Delete deletes the current row, Ctrl+Up and Ctrl+Down move it; the same
// commands sit in the context menu. Every released key, in a cell editor or in the grid, is
// reported by keyReleased. Cell editors write their text into the cell at every change, so the
// cells always hold what is being typed.
#include <QTableWidget>
#include <vector>

#include "request/ProjectRequest.h"

namespace vlm {

class SettingsGrid final : public QTableWidget {
  Q_OBJECT

 public:
  SettingsGrid(const QString& firstTitle, const QString& secondTitle, QWidget* parent = nullptr);

  QString cellText(int row, int column) const;
  void setCellText(int row, int column, const QString& text);

  // Every row as entered, rows with an empty first cell included.
  std::vector<GridRow> gridRows() const;
  // Replaces every row; with no rows the grid keeps one empty row to type into.
  void setGridRows(const std::vector<GridRow>& rows);

  void appendEmptyRow();
  void insertRowAtCurrent();
  void deleteCurrentRow();
  void moveCurrentRow(int delta);

  // Moves the focus on to the next (or previous) control of the window.
  void leaveGrid(bool forward);

  // Tab (forward) or Shift+Tab: the next cell in reading order, or out of the grid past its end.
  void tabToNextCell(bool forward);

  // Makes a cell current once an editor that is closing has handed over its text (Enter in an
  // editor closes it one event-loop turn later).
  void setCurrentCellAfterEditing(int row, int column);

 signals:
  // 13 for Enter, 46 for Delete, 0 for any other key.
  void keyReleased(int keyCode);
  // The current cell moved, the current row's value changed, or the grid took the focus.
  void currentValueChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void reportKeyRelease(QKeyEvent* event);

  // The cell that was current when the mouse was pressed on it: its release opens the editor.
  QPersistentModelIndex pressedCurrentCell_;
};

}  // namespace vlm
