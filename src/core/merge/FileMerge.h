#pragma once
// Merges one generated file three ways, by the file's own structure where it has one: the IDE's
// XML project files as trees, the Borland option files by sections and keys, every other text
// file by lines. A file that is not text cannot be merged: when both sides changed it, that is
// one conflict, and the merge keeps the developer's bytes.
//
// When the developer's file uses one kind of line end throughout (an editor or git turned CR LF
// into LF, or LF into CR LF) and the generator's texts the other, the base and the generation
// are read with the developer's line ends: the file merges like any other, and the result keeps
// the developer's line ends.
#include <string_view>

#include "merge/MergeResult.h"

namespace vlm {

MergeResult mergeGeneratedFile(std::string_view fileName, std::string_view base, std::string_view developer,
                               std::string_view generated);

}  // namespace vlm
