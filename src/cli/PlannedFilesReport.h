#pragma once
// What vlm-create says, on stderr, about the files a create command would write.
#include <ostream>
#include <vector>

#include "request/CreateCommand.h"

namespace vlm::cli {

// Exit status of a create command that would replace files the user changed, without --force.
inline constexpr int kExitChangedFiles = 3;

// For a dry run: each file, and whether it would be created, replaced (its bytes differ) or
// left identical. Always goes on.
bool reportPlannedFiles(const std::vector<PlannedFile>& files, std::ostream& err);

// For a real run: without `force`, the changed files that would be replaced are listed and the
// run stops before writing anything (false); with `force`, or with no changed file, it goes on.
bool refuseToReplaceChangedFiles(const std::vector<PlannedFile>& files, bool force, std::ostream& err);

}  // namespace vlm::cli
