// A text held as pieces: what it holds lives as long as any copy, its code page bytes come piece
// by piece, and filling places each value once.
#include "base/TextPieces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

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
