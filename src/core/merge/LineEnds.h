#pragma once
// The line ends a text uses, and a text's lines given other line ends. A developer's editor may
// turn a generated CR LF file into LF (or the other way round, e.g. git's autocrlf); the merge
// then compares the three texts with the developer's line ends, so that such a file merges like
// any other and keeps the line ends the developer chose.
#include <string>
#include <string_view>

namespace vlm {

enum class LineEndStyle {
  None,   // no line end at all (empty, or a single line without one)
  Lf,     // every line end is LF
  CrLf,   // every line end is CR LF
  Mixed,  // both kinds
};

LineEndStyle lineEndStyleOf(std::string_view text);

// The line end a file uses: CR LF, unless it has line feeds alone.
std::string lineEndOf(std::string_view text);

// The text with every line end written in `style` (Lf or CrLf). A CR not followed by LF is part
// of its line and stays as it is.
std::string withLineEnds(std::string_view text, LineEndStyle style);

}  // namespace vlm
