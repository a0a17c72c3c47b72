/*
 * Equal texts are settled by a single comparison; only a mismatch pays for splitting both sides
 * and walking their lines in step to build the failure message.
 */
#pragma once
// Whole-text comparison of generated code that names the first line where the texts differ.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::testing {

// Text ending in CR LF yields a final empty line, so a missing last line break shows up as a
// difference; a lone CR or LF stays inside its line.
inline std::vector<std::string> splitCrLfLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  for (;;) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(pos));
      return lines;
    }
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
}

inline ::testing::AssertionResult sameText(std::string_view actual, std::string_view expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const std::vector<std::string> a = splitCrLfLines(actual);
  const std::vector<std::string> e = splitCrLfLines(expected);
  std::size_t line = 0;
  while (line < a.size() && line < e.size() && a[line] == e[line]) ++line;
  std::ostringstream message;
  message << "texts differ at line " << (line + 1) << " (of " << a.size() << " / " << e.size()
          << ", lines split at CR LF)\n";
  message << "  actual:   [" << (line < a.size() ? a[line] : "<no line>") << "]\n";
  message << "  expected: [" << (line < e.size() ? e[line] : "<no line>") << "]";
  return ::testing::AssertionFailure() << message.str();
}

inline std::string blanks(std::size_t count) { return std::string(count, ' '); }

}  // namespace vlm::testing
