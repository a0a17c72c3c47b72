#pragma once
// Merges one generated file three ways, by the file's own structure where it has one: the IDE's
// XML project files as trees, the Borland option files by sections and keys, every other text
// file by lines. A file that is not text cannot be merged: when both sides changed it, that is
// one conflict, and the merge keeps the developer's bytes.
#include <string_view>

#include "merge/MergeResult.h"

namespace vlm {

MergeResult mergeGeneratedFile(std::string_view fileName, std::string_view base, std::string_view developer,
                               std::string_view generated);

}  // namespace vlm
