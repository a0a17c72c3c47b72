#pragma once
// The merged text as it is written, with each conflict set between conflict markers on lines of
// their own (see MergeResult.h) and listed with both sides.
#include <cstddef>
#include <string>
#include <string_view>

#include "merge/MergeResult.h"

namespace vlm {

class MarkedText {
 public:
  explicit MarkedText(std::string lineEnd) : lineEnd_(std::move(lineEnd)) {}

  const std::string& lineEnd() const { return lineEnd_; }

  // Appends bytes. Right after a conflict block the line end that would close the block's last
  // line is left out, since the marker line has its own.
  void append(std::string_view bytes);

  // True when nothing has been written on the current line yet.
  bool atLineStart() const { return result_.merged.empty() || result_.merged.back() == '\n'; }

  // The blanks the current line begins with, when nothing else is on it yet.
  std::string_view currentIndent() const;

  // A conflict whose sides are whole lines, each ending with its line end (a side may be empty).
  // The block starts on a new line.
  void conflictLines(std::size_t line, std::string where, std::string developerLines,
                     std::string generatedLines);

  // A conflict between two versions of one node written at the current line's indentation: the
  // indentation moves into both sides, each side becomes its lines. `generatedNode` is already
  // indented like the developer's; either may be empty (the node is absent on that side).
  void conflictAtIndent(std::size_t line, std::string where, std::string_view developerNode,
                        std::string_view generatedNode);

  MergeResult finish() &&;

 private:
  std::string lineEnd_;
  MergeResult result_;
  bool afterConflict_ = false;
};

// The 1-based line of `offset` in `text`, taken at the first byte from there on that is not a
// blank or line end.
std::size_t lineOfOffset(std::string_view text, std::size_t offset);

}  // namespace vlm
