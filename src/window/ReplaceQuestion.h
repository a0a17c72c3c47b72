#pragma once
// The window's question before a create command replaces files the user changed.
#include <vector>

#include "request/CreateCommand.h"

class QWidget;

namespace vlm {

// With no changed file among those a create command would write, true without asking; otherwise
// one box lists the changed files with the buttons Replace and Cancel, and Cancel writes nothing.
bool mayReplaceChangedFiles(QWidget* owner, const std::vector<PlannedFile>& files);

}  // namespace vlm
