#pragma once
// The files of the SDK's template trees that keep their own names in a generated project: every
// file that is not named after the template's project base name (and, in a dialog tree, not a
// skipped .scc file). A project may not take the name of one of them, or its own files would
// replace them.
#include <span>
#include <string_view>

namespace vlm {

// The names for the template directory (a TemplateInfo's templateSubdir); none for an unknown one.
std::span<const std::string_view> templateFilesKeepingTheirNames(std::string_view templateSubdir);

}  // namespace vlm
