/*
 * Checks how a text is cut into lines and how two lists of lines are compared. splitLines gives
 * views into the text with each line end left on its line, joinedLines turns an index range of
 * those views back into one view, and diffLines reports the differences as half-open index ranges
 * over both lists. Since the lines are views, the text has to outlive them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "merge/LineDiff.h"

namespace vlm {

// GoogleTest finds this through the argument's namespace, so it stays outside the unnamed one
// below.
void PrintTo(const LineChange& c, std::ostream* out) {
  *out << "base [" << c.baseBegin << "," << c.baseEnd << ") side [" << c.sideBegin << "," << c.sideEnd << ")";
}

namespace {

using Lines = std::vector<std::string_view>;

TEST(LineDiff, LinesKeepTheirOwnLineEnds) {
  const struct {
    std::string_view text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\nc", {"a\r\n", "b\n", "c"}},
      {"a\rb\r\n\r\n", {"a\rb\r\n", "\r\n"}},
      {"\n\n", {"\n", "\n"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
  }
}

TEST(LineDiff, JoinedLinesAreTheTextsOwnBytes) {
  const std::string text = "a\r\nb\nc";
  const Lines lines = splitLines(text);
  EXPECT_EQ(joinedLines(lines, 0, 3), text);
  EXPECT_EQ(joinedLines(lines, 1, 3), "b\nc");
  EXPECT_EQ(joinedLines(lines, 1, 1), "");
  // The first line takes 3 bytes, so the same address shows that the result is a view and not a
  // copy.
  EXPECT_EQ(joinedLines(lines, 1, 3).data(), text.data() + 3);
}

// Of the equally short scripts, runs of deleted or inserted lines come as late as repeated lines
// allow, and an insertion next to a deletion stays a change of its own.
TEST(LineDiff, ChangesComeAsLateAsRepeatedLinesAllow) {
  const struct {
    const char* name;
    Lines base;
    Lines side;
    std::vector<LineChange> changes;
  } cases[] = {
      {"nothing changed", {"a", "b"}, {"a", "b"}, {}},
      {"everything new", {"a", "b"}, {"x"}, {{0, 2, 0, 1}}},
      {"handler added after one with the same end",
       {"void A()", "{", "}", "", "// end"},
       {"void A()", "{", "}", "", "void B()", "{", "}", "", "// end"},
       {{4, 4, 4, 8}}},
      {"handler deleted after one with the same end",
       {"void A()", "{", "}", "", "void B()", "{", "}", "", "// end"},
       {"void A()", "{", "}", "", "// end"},
       {{4, 8, 4, 4}}},
      {"blank line added to blank lines", {"a", "", "", "b"}, {"a", "", "", "", "b"}, {{3, 3, 3, 4}}},
      {"line added in one handler and the next handler deleted",
       {"void A()", "{", "}", "", "void B()", "{", "}", "", "// end"},
       {"void A()", "{", "  Go();", "}", "", "// end"},
       {{2, 2, 2, 3}, {4, 8, 5, 5}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(diffLines(c.base, c.side), c.changes) << c.name;
  }
}

}  // namespace
}  // namespace vlm
