// Conflict blocks in merged text.
#include "merge/MarkedText.h"

#include <algorithm>

namespace vlm {

void MarkedText::append(std::string_view bytes) {
  // An empty append leaves the flag set, so the line end is still dropped from the next bytes that
  // arrive.
  if (afterConflict_ && !bytes.empty()) {
    if (bytes.substr(0, lineEnd_.size()) == lineEnd_) {
      // Only one line end goes; a blank line after the conflict survives. A bare LF is dropped too
      // when lineEnd_ is CR LF.
      bytes.remove_prefix(lineEnd_.size());
    } else if (bytes.front() == '\n') {
      bytes.remove_prefix(1);
    }
    afterConflict_ = false;
  }
  result_.merged += bytes;
}

std::string_view MarkedText::currentIndent() const {
  const std::string& text = result_.merged;
  const std::size_t lineStart = text.find_last_of('\n') == std::string::npos ? 0 : text.find_last_of('\n') + 1;
  const std::string_view line = std::string_view(text).substr(lineStart);
  // With other text on the line the result is empty, so conflictAtIndent removes nothing and
  // conflictLines breaks the line first.
  if (line.find_first_not_of(" \t") != std::string_view::npos) return {};
  return line;
}

void MarkedText::conflictLines(std::size_t line, std::string where, std::string developerLines,
                               std::string generatedLines) {
  std::string& text = result_.merged;
  if (!text.empty() && text.back() != '\n') text += lineEnd_;
  text += std::string("<<<<<<< ") + kDeveloperSideLabel + lineEnd_;
  text += developerLines;
  text += "=======" + lineEnd_;
  text += generatedLines;
  text += std::string(">>>>>>> ") + kGeneratorSideLabel + lineEnd_;
  afterConflict_ = true;
  result_.conflicts.push_back(
      MergeConflict{line, std::move(where), std::move(developerLines), std::move(generatedLines)});
}

void MarkedText::conflictAtIndent(std::size_t line, std::string where, std::string_view developerNode,
                                  std::string_view generatedNode) {
  // Copied because currentIndent returns a view into `merged`, which the next line shortens.
  const std::string indent(currentIndent());
  result_.merged.resize(result_.merged.size() - indent.size());
  auto lines = [&](std::string_view node) {
    // An absent node gives no line at all, not a line of bare indentation.
    return node.empty() ? std::string() : indent + std::string(node) + lineEnd_;
  };
  conflictLines(line, std::move(where), lines(developerNode), lines(generatedNode));
}

MergeResult MarkedText::finish() && { return std::move(result_); }

std::size_t lineOfOffset(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::size_t first = text.find_first_not_of(" \t\r\n", offset);
  const std::size_t end = first == std::string_view::npos ? text.size() : first;
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace vlm
