#pragma once
// The window's question before a create command replaces files the user changed.
#include <optional>
#include <vector>

#include "request/CreateCommand.h"

class QWidget;

namespace vlm {

// With no file the developer changed in the way (no conflict, no changed file without a record),
// the merge rule without asking; otherwise one box lists those files with the buttons Replace
// (the generated side, the developer's files kept as NAME.orig) and Cancel (nothing written).
std::optional<UpdateRule> updateRuleFor(QWidget* owner, const std::vector<PlannedFile>& files);

}  // namespace vlm
