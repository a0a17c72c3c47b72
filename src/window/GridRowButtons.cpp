/*
 * Builds four buttons in a row and connects their clicks to the grid's own row operations; only
 * adding a row takes extra steps here. The grid is held by reference and must outlive the use of
 * the buttons.
 */
#include "window/GridRowButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "window/SettingsGrid.h"

namespace vlm {

GridRowButtons::GridRowButtons(SettingsGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto addButton = [&](const QString& caption, const char* role, const QString& tip) {
    auto* button = new QPushButton(caption, this);
    // The grid's object name is read once, here, so it has to be set before this widget is built.
    button->setObjectName(grid.objectName() + QLatin1String(role));
    button->setToolTip(tip);
    layout->addWidget(button);
    return button;
  };
  connect(addButton(tr("Add row"), "AddRow", tr("Adds an empty row at the end")),
          &QPushButton::clicked, this, &GridRowButtons::addRowAtEnd);
  connect(addButton(tr("Delete row"), "DeleteRow", tr("Deletes the current row (Ctrl+Delete)")),
          &QPushButton::clicked, &grid_, &SettingsGrid::deleteCurrentRow);
  // With the grid as context object, the connection ends when the grid is destroyed.
  connect(addButton(tr("Move up"), "MoveRowUp", tr("Moves the current row up (Ctrl+Up)")),
          &QPushButton::clicked, &grid_, [this] { grid_.moveCurrentRow(-1); });
  connect(addButton(tr("Move down"), "MoveRowDown", tr("Moves the current row down (Ctrl+Down)")),
          &QPushButton::clicked, &grid_, [this] { grid_.moveCurrentRow(1); });
  layout->addStretch(1);
}

void GridRowButtons::addRowAtEnd() {
  grid_.appendEmptyRow();
  // The row count is read after the append: a grid that had 3 rows now makes row 3 current.
  grid_.setCurrentCell(grid_.rowCount() - 1, 0);
  // Moves the focus from the button to the grid, so that typing goes to the new row.
  grid_.setFocus();
}

}  // namespace vlm
