// A text held as pieces: what it holds lives as long as any copy, its code page bytes come piece
// by piece, and filling places each value once.
#include "base/TextPieces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

namespace vlm {
namespace {

constexpr std::string_view kLasting = "lasting ";

TEST(TextPieces, ACopyKeepsWhatTheOriginalHeld) {
  std::optional<TextPieces> original(std::in_place);
  original->appendView(kLasting, true);
  original->append(std::string(100, 'h'));  // on the heap, not in the string itself
  original->append("short");                // in the string itself
  TextPieces copy;
  copy.append(*original);
  const std::string expected = std::string(kLasting) + std::string(100, 'h') + "short";
  original.reset();
  EXPECT_EQ(copy.joined(), expected);
  EXPECT_EQ(copy.size(), expected.size());
}

TEST(TextPieces, CodePageBytesComePieceByPiece) {
  TextPieces text;
  text.appendView(kLasting, true);
  text.append("Caf\xC3\xA9 ");        // e with acute accent
  text.append("\xE2\x82\xAC" "42");   // the euro sign
  text.append("\xE6\x9D\xB1");        // a character the code page lacks
  const TextPieces encoded = std::move(text).encodedAnsi();
  EXPECT_EQ(encoded.joined(), "lasting Caf\xE9 \x80" "42?");
  EXPECT_EQ(encoded.size(), encoded.joined().size());
  EXPECT_EQ(encoded.pieces().front().data(), kLasting.data());  // an ASCII piece stays where it is
}

// Bytes that come in blocks (a file read in parts) match the pieces only when every block goes on
// where the last ended and together they are the pieces exactly, whatever the blocks' bounds.
TEST(TextPieces, BlocksMatchThePiecesOnlyWhenTheyAreExactlyThem) {
  const std::vector<std::string_view> pieces = {"ab", "", "cde", "f"};
  struct Row {
    std::vector<std::string_view> blocks;
    bool holds;
  };
  const Row rows[] = {
      {{"abcdef"}, true},
      {{"a", "bcd", "ef"}, true},       // bounds inside pieces
      {{"ab", "cde", "f", ""}, true},   // an empty block at the end
      {{"abcde"}, false},               // ends early
      {{"abcdefg"}, false},             // goes on past the end
      {{"abcdef", "g"}, false},         // goes on in a later block
      {{"abXdef"}, false},              // differs inside a piece
      {{"abcdeF"}, false},              // differs in the last byte
      {{}, false},
  };
  for (const Row& row : rows) {
    PiecesMatcher matcher(pieces);
    bool matches = true;
    for (const std::string_view block : row.blocks) matches = matches && matcher.matchesNext(block);
    EXPECT_EQ(matches && matcher.atEnd(), row.holds) << ::testing::PrintToString(row.blocks);
  }
  EXPECT_TRUE(holdsPieces("", {}));
  EXPECT_TRUE(holdsPieces("", std::vector<std::string_view>{"", ""}));
  EXPECT_FALSE(holdsPieces("x", {}));
}

TEST(TextPieces, FillingPlacesEachValueOnce) {
  TextPieces code;
  code.append("{b}-code");
  TextPieces filled;
  const std::string_view text = filled.hold("<{a}|{b}|{a}|{c}>");
  const std::string_view a = filled.hold("{b}");
  const PlaceholderPieces values[] = {{"{a}", a}, {"{b}", {}, &code}};
  appendFilled(filled, text, values);
  EXPECT_EQ(filled.joined(), "<{b}|{b}-code|{b}|{c}>");
  EXPECT_EQ(filled.size(), filled.joined().size());
}

}  // namespace
}  // namespace vlm
