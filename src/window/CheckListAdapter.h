#pragma once
// A check list on a QListWidget: one checkable row per action, the group header rows disabled and
// without a tick mark, so that neither a person nor a command can tick them.
#include <string>
#include <vector>

#include "actions/ActionCheckList.h"

class QListWidget;
class QListWidgetItem;

namespace vlm {

class CheckListAdapter final : public ActionCheckList {
 public:
  explicit CheckListAdapter(QListWidget& list) : list_(list) {}

  void clearRows() override;
  void addRow(const std::string& text, bool enabled) override;

  // The rows as the list holds them now, ticks included.
  std::vector<CheckListRow> rows() const;

 private:
  QListWidget& list_;
};

// Whether a row of such a list is an action's row; the group header rows are disabled.
bool isActionRow(const QListWidgetItem& item);

// The name of the action that an action row shows after its leading blank.
std::string actionNameOfRow(const QListWidgetItem& item);

// Ticks or clears every enabled row of the list that is shown; header rows and rows a filter hides
// are passed over (without a filter every row is shown). Repainting is suspended meanwhile.
void setAllActionTicks(QListWidget& list, bool ticked);

// Ticks exactly the action rows of these names, shown or not, and clears every other.
void setTickedActions(QListWidget& list, const std::vector<std::string>& names);

}  // namespace vlm
