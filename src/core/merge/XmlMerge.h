#pragma once
// Three-way merge of an IDE's XML project file as a tree: elements are matched by identity
// (XmlIdentity.h), attributes and texts merged by the three-way rule (ThreeWay.h), children the
// generator adds are placed where the generated file has them, children the generator removes go
// when the developer left them as they were, and what the developer added or removed stays so.
// The result keeps the developer's layout: every node nobody changed is written with the
// developer's bytes, a changed attribute in the developer's spelling with its new value. A file
// the IDE saved again in its own layout (attribute order, one attribute per line, indentation,
// an empty element as one tag or two) differs from the base in nothing.
#include <optional>
#include <string_view>

#include "merge/MergeResult.h"

namespace vlm {

// The merge, or nothing when one of the three is not well-formed XML or their root elements
// differ (then the file is merged line by line).
std::optional<MergeResult> mergeXml(std::string_view base, std::string_view developer,
                                    std::string_view generated);

}  // namespace vlm
