#include <gtest/gtest.h>

#include "base/CodePage.h"
#include "base/Text.h"

namespace vlm {
namespace {

TEST(CodePage, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string text = decodeAnsi(all);
  EXPECT_TRUE(isValidUtf8(text));
  EXPECT_EQ(encodeAnsi(text), all);
}

TEST(CodePage, DecodesTheWindowsCharactersAndTheUnassignedBytes) {
  struct Case { unsigned char byte; const char* utf8; };
  const Case cases[] = {
      {0x80, "\u20AC"}, {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"}, {0x90, "\u0090"},
      {0x9D, "\u009D"}, {0x9F, "\u0178"}, {0xE4, "\u00E4"}, {0x41, "A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeAnsi(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
  }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(encodeAnsi("a\u2192b"), "a?b");          // arrow, three bytes
  EXPECT_EQ(encodeAnsi("\U0001F600"), "?");          // outside the BMP: one character, one mark
  EXPECT_EQ(encodeAnsi("x\xFFy"), "x?y");            // not UTF-8 at all
  EXPECT_EQ(encodeAnsi("\u20AC\u00FC"), "\x80\xFC");
  // Long ASCII runs between characters that shrink: every run lands where it belongs.
  EXPECT_EQ(encodeAnsi("procedure \u00C4nderung; // \u201Cneu\u201D \u2192 alt, Gr\u00FC\u00DFe an alle"),
            "procedure \xC4nderung; // \x93neu\x94 ? alt, Gr\xFC\xDF" "e an alle");
}

// ASCII runs are skipped in blocks of 32 and 8 bytes: a character at any place of a long run, at a
// block's edges included, is found and converted, and nothing around it moves.
TEST(CodePage, ACharacterAnywhereInALongAsciiRunIsConverted) {
  const std::string ascii(80, 'x');
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    const std::string text = ascii.substr(0, at) + "\u00E4" + ascii.substr(at);
    const std::string bytes = ascii.substr(0, at) + "\xE4" + ascii.substr(at);
    EXPECT_EQ(encodeAnsi(text), bytes) << at;
    EXPECT_EQ(decodeAnsi(bytes), text) << at;
    EXPECT_EQ(characterOutsideAnsiCodePage(ascii.substr(0, at) + "\u2192" + ascii.substr(at)), U'\u2192') << at;
  }
}

// Filling the code page's bytes gives the bytes that decoding, filling and encoding give: the
// template's bytes, all 256 of them, stay, and each value is encoded (a character outside the code
// page, and a byte that is no UTF-8, as "?"). A placeholder's value is never scanned again.
TEST(CodePage, FillingTheBytesEqualsFillingTheDecodedText) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::string templates[] = {
      everyByte + "{name}" + everyByte + "{serial}{name}",
      "\xE4{name}\x80{serial}\xFF",
      "{nam{name}}{serial",
      "no placeholder \x93here\x94",
  };
  const std::string values[][2] = {
      {"Cam", "S1"},
      {"K\u00E4mera \u20AC", "\u2192{name}"},
      {"\U0001F600", "x\xFFy"},
      {"", "\u00FC" + std::string(40, 'a') + "\u00DF"},
  };
  for (const std::string& bytes : templates) {
    for (const auto& pair : values) {
      const PlaceholderValue placeholders[] = {{"{name}", pair[0]}, {"{serial}", pair[1]}};
      EXPECT_EQ(fillPlaceholdersInAnsi(bytes, placeholders),
                encodeAnsi(fillPlaceholders(decodeAnsi(bytes), placeholders)))
          << bytes << " / " << pair[0] << " / " << pair[1];
    }
  }
  std::string appended = "head:";
  appendAnsi(appended, "\u00C4 \u2192 x");
  EXPECT_EQ(appended, "head:\xC4 ? x");
}

TEST(Text, CountsUtf16CodeUnits) {
  EXPECT_EQ(utf16Length("Cam"), 3u);
  EXPECT_EQ(utf16Length("K\u00E4se"), 4u);
  EXPECT_EQ(utf16Length("\U0001F600"), 2u);
}

TEST(Text, ReplacementDoesNotRescanWhatItInserted) {
  EXPECT_EQ(replaceAll("{a}{a}", "{a}", "{a}{a}"), "{a}{a}{a}{a}");
  EXPECT_EQ(replaceAll("xAAAx", "AA", "B"), "xBAx");
  EXPECT_EQ(replaceAll("{A}", "{a}", "z"), "{A}");
}

TEST(Text, BlankMeansOnlyCodesUpTo32) {
  EXPECT_TRUE(isBlank(" \t\r\n\x01"));
  EXPECT_FALSE(isBlank(" x "));
  EXPECT_EQ(trimControl("\t a b \x1F"), "a b");
}

}  // namespace
}  // namespace vlm
