#pragma once
// The compiler as the command line takes it: a row's display name, short key or batch key, in
// any letter case.
#include <string>
#include <string_view>

namespace vlm::cli {

// The display name of the row that `typed` names: an exact display name (the empty name
// included, which finds the first row) stays as it is; otherwise a display name, short key or
// batch key compared without regard to letter case. Throws RequestError listing the choices when
// no row matches.
std::string compilerDisplayName(std::string_view typed);

// The names a compiler may be given by, for a message: the short keys, the batch keys and the
// display names.
std::string compilerChoices();

}  // namespace vlm::cli
