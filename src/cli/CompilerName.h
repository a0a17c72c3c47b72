#pragma once
// The compiler as the command line takes it: a row's display name or its batch key, in any
// letter case.
#include <string>
#include <string_view>

namespace vlm::cli {

// The display name of the row that `typed` names: an exact display name (the empty name
// included, which finds the first row) stays as it is; otherwise a display name or a batch key
// compared without regard to letter case. Throws RequestError listing the choices when no row
// matches.
std::string compilerDisplayName(std::string_view typed);

}  // namespace vlm::cli
