#pragma once
// Which element of one file is which element of another: elements are matched by an identity
// (a File by the path it names, a Configuration by its name, an MSBuild item by what it
// includes), and by their place among same-named siblings only where they have none.
#include <string>
#include <string_view>
#include <vector>

#include "merge/XmlDocument.h"

namespace vlm {

// The attribute that names an element of this name, or nullptr when it has none (rules are
// tried in order; the first whose attribute the tag has decides).
const XmlAttribute* identityAttribute(const XmlTag& tag);

// A key for each of the nodes that its siblings match by: the same key in two files means the
// same node. Layout text (the blanks between elements) gets an empty key.
std::vector<std::string> siblingKeys(const std::vector<XmlNode>& siblings);

// An element for a person: its name and, when it has one, its identity: <Tool Name="VCLinkerTool">.
std::string describeElement(const XmlTag& tag);

}  // namespace vlm
