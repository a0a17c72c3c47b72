#pragma once
// Three-way merge of a [Section] key=value file (the .dof and .dsk option files of the Borland
// IDEs): keys are matched by section and key (without regard to ASCII case), their values merged
// by the three-way rule (ThreeWay.h). The developer's lines, order and blank lines stay; a key or
// section the generator adds is placed after the one that precedes it in the generated file; one
// the generator removes goes when the developer left it as it was.
#include <optional>
#include <string_view>

#include "merge/MergeResult.h"

namespace vlm {

// The merge, or nothing when one of the three is not such a file (SectionFile.h).
std::optional<MergeResult> mergeSections(std::string_view base, std::string_view developer,
                                         std::string_view generated);

}  // namespace vlm
