#pragma once
// Whole-text comparison for generated code: on a difference, the first differing line of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::test {

// Shows CR and LF so that line ends can be told apart in a failure message.
inline std::string visible(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

inline std::vector<std::string_view> splitAfterLf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, stop - start));
    start = stop;
  }
  return lines;
}

inline ::testing::AssertionResult sameText(std::string_view actual, std::string_view expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const std::vector<std::string_view> a = splitAfterLf(actual);
  const std::vector<std::string_view> e = splitAfterLf(expected);
  std::size_t line = 0;
  while (line < a.size() && line < e.size() && a[line] == e[line]) ++line;
  return ::testing::AssertionFailure()
         << "texts differ first at line " << (line + 1) << " (actual " << a.size() << " lines, expected "
         << e.size() << ")\n  actual:   \"" << (line < a.size() ? visible(a[line]) : "<end>") << "\"\n  expected: \""
         << (line < e.size() ? visible(e[line]) : "<end>") << "\"";
}

// Lines, each followed by CR LF.
inline std::string crlfLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace vlm::test
