#pragma once
// The dispatcher texts of every catalog action, made at build time by makeActionText and compiled
// into the program (the generated BuiltActionTextData.cpp), so that a run only puts them together.
#include <cstddef>
#include <string_view>

#include "actions/ActionTexts.h"

namespace vlm {

// The texts of that kind and list of the entries at positions first to end - 1 of actionEntries(),
// one after the other in catalog order, as one view; it lives as long as the program.
std::string_view builtActionTexts(ActionTextKind kind, bool hooked, std::size_t first, std::size_t end);

// True when every built-in text is ASCII, so that it reads the same in every code page.
bool builtActionTextsAreAscii();

}  // namespace vlm
