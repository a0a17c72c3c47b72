#pragma once
// The rows that both action check lists show: per group an empty row, a dash row, the title row,
// a dash row and an empty row, all disabled, then one enabled row per action, " " + its name.
#include <cstddef>
#include <string>
#include <vector>

namespace vlm {

// The disabled rows in front of each group's actions: empty, dashes, title, dashes, empty.
inline constexpr std::size_t kGroupTitleRowCount = 5;

struct CheckListRow {
  std::string text;
  bool ticked = false;
  bool enabled = true;
};

// A check list as the catalog fills it; the window maps it onto its check list control.
class ActionCheckList {
 public:
  virtual ~ActionCheckList() = default;
  virtual void clearRows() = 0;
  // Adds an unticked row.
  virtual void addRow(const std::string& text, bool enabled) = 0;
};

// A check list in memory, for the core, the tests and the batch mode.
class VectorCheckList : public ActionCheckList {
 public:
  std::vector<CheckListRow> rows;

  void clearRows() override { rows.clear(); }
  void addRow(const std::string& text, bool enabled) override { rows.push_back({text, false, enabled}); }

  // Ticks or clears one row; a disabled row cannot be ticked. Returns whether the row changed.
  bool setTicked(std::size_t row, bool ticked);
  // Ticks or clears every enabled row (the select-all and deselect-all commands).
  void setAllTicked(bool ticked);
};

// Replaces all rows of the list with the catalog's 453 rows.
void FillActionCheckList(ActionCheckList& list);

// The action names of the ticked enabled rows, in row order (row text from its second character).
std::vector<std::string> tickedActionNames(const std::vector<CheckListRow>& rows);

}  // namespace vlm
