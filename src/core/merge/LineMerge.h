#pragma once
// Three-way merge of a text file line by line, for files that have no structure of their own to
// merge by (the main source, the dialog files, the formats without sections).
#include <string_view>

#include "merge/MergeResult.h"

namespace vlm {

// Merges the developer's file and this run's generation, both descended from `base` (what the
// last run generated). Bytes are opaque; lines keep their own line ends, so every line taken from
// one side comes out byte for byte as it was.
//
// A change that only one side made is taken; the same change on both sides is taken once. Two
// changes conflict when their base lines overlap, when both insert different lines at the same
// place, or when one inserts strictly inside the lines the other replaces or deletes. Changes that
// only touch (one ends where the other begins) are both taken, in the order of the base; where one
// side inserts lines there that the other side's change holds at that edge, they are taken once.
//
// A conflict covers the base lines of all changes that conflict with one another; it is written
// into `merged` with markers (see MergeResult.h) and listed with the developer's lines: `line` is
// the first of them (or, when the developer has none there, the line that follows), and `where`
// reads "lines A-B", "line A", "after line A" or "at the start of the file".
MergeResult mergeLines(std::string_view base, std::string_view developer, std::string_view generated);

}  // namespace vlm
