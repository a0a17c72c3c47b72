#pragma once
// The window's question before a create command changes a project that is already there: one box
// lists what will happen to each file (updated, merged, kept, in conflict, changed without a
// record), shows the diff of a file on request, and offers Replace (every file the developer
// changed takes the generated version, theirs kept as NAME.orig), Merge and Cancel.
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "request/CreateCommand.h"

class QWidget;

namespace vlm {

// The rule the user chose, or nothing for Cancel. Where nobody could answer (offscreen), the
// default answers Cancel, so that nothing of the developer's is touched unasked.
using UpdateQuestionFunction =
    std::function<std::optional<UpdateRule>(QWidget* owner, const std::vector<PlannedFile>& files)>;

// Returns the function it replaces; an empty function restores the default.
UpdateQuestionFunction setUpdateQuestionFunction(UpdateQuestionFunction function);

// For a new project, or one whose files all hold what the run generates, the merge rule without
// asking (nothing of the developer's is touched); otherwise the question's answer.
std::optional<UpdateRule> updateRuleFor(QWidget* owner, const std::vector<PlannedFile>& files);

// What happens to a file, in a few words ("merged: your changes and the new lines").
QString fateText(const PlannedFile& file);

// The diff of what the file holds now against what the Merge answer leaves there.
QString diffText(const PlannedFile& file);

}  // namespace vlm
