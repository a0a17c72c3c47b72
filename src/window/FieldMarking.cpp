/*
 * Compares every registered control with a list of problems, marking those it names and unmarking
 * those it no longer names. Controls are registered first; each apply() is then a full pass, so a
 * problem missing from its list counts as solved. An edit remembers its mark in a dynamic
 * property, a grid cell in its tooltip.
 */
#include "window/FieldMarking.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include "window/AttentionColour.h"
#include "window/SettingsGrid.h"

namespace vlm {
namespace {

// An edit that never got this property returns an invalid QVariant, which toBool() reads as false,
// so it counts as unmarked.
const char* const kMarkedProperty = "vlmMarkedInvalid";

// The messages of the problems that a predicate picks, one a line.
template <typename Pick>
QString reasons(const std::vector<RequestProblem>& problems, Pick pick) {
  QStringList lines;
  for (const RequestProblem& problem : problems) {
    if (pick(problem)) lines.append(QString::fromStdString(problem.message));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Registering a second edit under the same field name replaces the first.
void FieldMarking::addEdit(const std::string& field, QLineEdit* edit) { edits_[field] = edit; }

void FieldMarking::addGrid(const std::string& field, SettingsGrid* grid) { grids_[field] = grid; }

void FieldMarking::apply(const std::vector<RequestProblem>& problems) {
  for (const auto& [field, edit] : edits_) applyToEdit(field, edit, problems);
  for (const auto& [field, grid] : grids_) applyToGrid(field, grid, problems);
}

void FieldMarking::applyToEdit(const std::string& field, QLineEdit* edit,
                               const std::vector<RequestProblem>& problems) {
  const QString text = reasons(problems, [&field](const RequestProblem& p) { return p.field == field; });
  if (!text.isEmpty()) {
    setBaseColour(edit, attentionColour());
    edit->setToolTip(text);
    edit->setProperty(kMarkedProperty, true);
    return;
  }
  if (!edit->property(kMarkedProperty).toBool()) return;
  restoreBaseColour(edit);
  edit->setToolTip(QString());
  edit->setProperty(kMarkedProperty, false);
}

void FieldMarking::applyToGrid(const std::string& field, SettingsGrid* grid,
                               const std::vector<RequestProblem>& problems) {
  const QSignalBlocker blocker(grid);  // marking a cell is no change of its text
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 0; column < 2; ++column) {
      QTableWidgetItem* item = grid->item(row, column);
      // QTableWidget returns null for a cell that has no item yet.
      if (item == nullptr) continue;
      const QString text = reasons(problems, [&](const RequestProblem& p) {
        return p.field == field && p.row == static_cast<std::size_t>(row) &&
               p.column == static_cast<std::size_t>(column);
      });
      // Equal text means the colour is right already. A valid cell without a tooltip also ends
      // here, since both texts are empty, and keeps its background.
      if (item->toolTip() == text) continue;
      item->setBackground(text.isEmpty() ? QBrush() : QBrush(attentionColour()));
      item->setToolTip(text);
    }
  }
}

}  // namespace vlm
