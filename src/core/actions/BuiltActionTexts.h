#pragma once
// The dispatcher texts of every catalog action, made at build time by makeActionText and compiled
// into the program (the generated BuiltActionTextData.cpp), so that a run only puts them together.
#include <cstddef>
#include <string_view>

#include "actions/ActionTexts.h"

namespace vlm {

// The text of the entry at `entryIndex` in actionEntries(); it lives as long as the program.
std::string_view builtActionText(std::size_t entryIndex, ActionTextKind kind, bool hooked);

// True when every built-in text is ASCII, so that it reads the same in every code page.
bool builtActionTextsAreAscii();

}  // namespace vlm
