#include <gtest/gtest.h>

#include "codegen/LiteralEscaping.h"

namespace vlm {
namespace {

// Each row: a value and its contents inside a string of each kind of file.
TEST(LiteralEscaping, EachKindOfStringEscapesItsOwnMarks) {
  struct Case { std::string value, cpp, delphi, resource, xml; };
  const Case cases[] = {
      {"Cam", "Cam", "Cam", "Cam", "Cam"},
      {"", "", "", "", ""},
      {R"(S"1\)", R"(S\"1\\)", R"(S"1\)", R"(S""1\\)", R"(S&quot;1\)"},
      {"Bob's", "Bob's", "Bob''s", "Bob's", "Bob&apos;s"},
      {R"(C:\cams)", R"(C:\\cams)", R"(C:\cams)", R"(C:\\cams)", R"(C:\cams)"},
      {"A&B <x>", "A&B <x>", "A&B <x>", "A&B <x>", "A&amp;B &lt;x&gt;"},
      {"what?" "?!", R"(what?\?!)", "what?" "?!", R"(what?\077!)", "what?" "?!"},
      {"a???b", R"(a?\?\?b)", "a???b", R"(a?\077\077b)", "a???b"},
      {"a--b", "a--b", "a--b", "a--b", "a-&#45;b"},
      {"a---b", "a---b", "a---b", "a---b", "a-&#45;-b"},
      {"K\xC3\xA4se", "K\xC3\xA4se", "K\xC3\xA4se", "K\xC3\xA4se", "K\xC3\xA4se"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeCppString(c.value), c.cpp) << c.value;
    EXPECT_EQ(escapeDelphiString(c.value), c.delphi) << c.value;
    EXPECT_EQ(escapeResourceString(c.value), c.resource) << c.value;
    EXPECT_EQ(escapeXmlText(c.value), c.xml) << c.value;
  }
}

// Characters Windows-1252 does not hold are written as escapes that read back as the same
// character: \x escapes of the UTF-16 code units in C++ wide literals (a new literal where a
// hexadecimal digit follows), #$ codes in Delphi.
TEST(LiteralEscaping, CharactersOutsideTheCodePageBecomeEscapes) {
  struct Case { std::string value; std::string cppWide; std::string delphi; };
  const Case cases[] = {
      {"K\xC3\xA4se \xE2\x82\xAC", "K\xC3\xA4se \xE2\x82\xAC", "K\xC3\xA4se \xE2\x82\xAC"},  // in the code page
      {"\xE4\xB8\xAD", R"(\x4E2D)", "'#$4E2D'"},
      {"\xE4\xB8\xAD" "1", R"(\x4E2D" L"1)", "'#$4E2D'1"},
      {"\xE4\xB8\xAD" "g", R"(\x4E2Dg)", "'#$4E2D'g"},
      {"a\xF0\x9F\x98\x80" "b", R"(a\xD83D\xDE00" L"b)", "a'#$D83D#$DE00'b"},
      {"\"\xE4\xB8\xAD\\", R"(\"\x4E2D\\)", "\"'#$4E2D'\\"},
      {"it's \xE4\xB8\xAD", R"(it's \x4E2D)", "it''s '#$4E2D'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeCppWideString(c.value), c.cppWide) << c.value;
    EXPECT_EQ(escapeDelphiString(c.value), c.delphi) << c.value;
  }
}

// A resource script's wide string: resource escapes, and \x escapes of four hexadecimal digits for
// the characters outside Windows-1252, with no new string where a digit follows.
TEST(LiteralEscaping, ResourceWideStringsEscapeCharactersOutsideTheCodePage) {
  struct Case { std::string value; std::string resourceWide; };
  const Case cases[] = {
      {"K\xC3\xA4se", "K\xC3\xA4se"},
      {"\xE4\xB8\xAD" "1", R"(\x4E2D1)"},
      {"a\xF0\x9F\x98\x80", R"(a\xD83D\xDE00)"},
      {"\"\xE4\xB8\xAD\\?" "?!", R"(""\x4E2D\\?\077!)"},
  };
  for (const Case& c : cases) EXPECT_EQ(escapeResourceWideString(c.value), c.resourceWide) << c.value;
}

// Delphi reads at most 255 characters in one literal: longer texts are joined with " + ".
TEST(LiteralEscaping, LongDelphiStringsAreJoinedLiterals) {
  EXPECT_EQ(delphiStringLiteral(""), "''");
  EXPECT_EQ(delphiStringLiteral(std::string(255, 'a')), "'" + std::string(255, 'a') + "'");
  EXPECT_EQ(delphiStringLiteral(std::string(256, 'a')), "'" + std::string(255, 'a') + "' + 'a'");
  EXPECT_EQ(delphiStringLiteral(std::string(300, '\'')),
            "'" + std::string(510, '\'') + "' + '" + std::string(90, '\'') + "'");
  EXPECT_EQ(delphiStringLiteral(std::string(254, 'a') + "\xF0\x9F\x98\x80"),
            "'" + std::string(254, 'a') + "' + ''#$D83D#$DE00''");
  EXPECT_EQ(delphiStringLiteral(std::string(510, 'b') + "c"),
            "'" + std::string(255, 'b') + "' + '" + std::string(255, 'b') + "' + 'c'");
}

// MSBuild's special characters become %XX escapes; a directory's $(NAME) macros stay.
TEST(LiteralEscaping, MsBuildEscapes) {
  EXPECT_EQ(escapeMsBuild("a%b$c@d;e'f?g*h", false), "a%25b%24c%40d%3Be%27f%3Fg%2Ah");
  EXPECT_EQ(escapeMsBuild("$(VLMPATH)\\x;$(a.b)$(", true), "$(VLMPATH)\\x%3B$(a.b)%24(");
  EXPECT_EQ(escapeMsBuild("$(VLMPATH)", false), "%24(VLMPATH)");
}

}  // namespace
}  // namespace vlm
