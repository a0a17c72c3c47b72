/*
 * Checks how the texts of a settings grid become Delphi or C++ statements. GetValueType judges a
 * value by its look, and the type it names matches the write method that GetSettingsAssignCode
 * puts into the statement; the literal functions quote names and string values for each language.
 * Resolutions take a simpler path and are inserted as typed. The expected texts are written out in
 * full, so blanks and line ends count as much as the words.
 */
#include "codegen/DefaultSettings.h"

#include <gtest/gtest.h>

#include <clocale>

#include "TextCompare.h"

namespace vlm {
namespace {

using testing::sameText;

struct ValueTypeCase {
  std::string value;
  std::string type;
};

class ValueType : public ::testing::TestWithParam<ValueTypeCase> {};

TEST_P(ValueType, FollowsTheLookOfTheValue) {
  // The brackets in the message make leading and trailing blanks of a failing value visible.
  EXPECT_EQ(GetValueType(GetParam().value), GetParam().type) << "[" << GetParam().value << "]";
}

// Blanks before a number are accepted, blanks after it or a tab before it make a string. Decimal
// whole numbers beyond 32 bits fall back to double, but hexadecimal ones do not: $FFFFFFFF is an
// integer, $123456789 a string. The empty text counts as double while a single blank is a string.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueType,
    ::testing::Values(
        // whole numbers in the 32-bit range
        ValueTypeCase{"12", "integer"}, ValueTypeCase{"012", "integer"},
        ValueTypeCase{"-7", "integer"}, ValueTypeCase{" 12", "integer"},
        ValueTypeCase{"   +12", "integer"}, ValueTypeCase{"-2147483648", "integer"},
        ValueTypeCase{"2147483647", "integer"}, ValueTypeCase{"0000000000012", "integer"},
        // out of range, but decimal numbers
        ValueTypeCase{"2147483648", "double"}, ValueTypeCase{"-2147483649", "double"},
        ValueTypeCase{"99999999999999999999", "double"},
        // hexadecimal
        ValueTypeCase{"$1F", "integer"}, ValueTypeCase{"0x1f", "integer"},
        ValueTypeCase{"x10", "integer"}, ValueTypeCase{"X10", "integer"},
        ValueTypeCase{"0XaB", "integer"}, ValueTypeCase{"$FFFFFFFF", "integer"},
        ValueTypeCase{"-$10", "integer"}, ValueTypeCase{"$123456789", "string"},
        ValueTypeCase{"$", "string"}, ValueTypeCase{"0x", "string"},
        ValueTypeCase{"$1G", "string"},
        // decimal numbers
        ValueTypeCase{"1.5", "double"}, ValueTypeCase{".5", "double"},
        ValueTypeCase{"5.", "double"}, ValueTypeCase{"1e3", "double"},
        ValueTypeCase{"-2.5E-3", "double"}, ValueTypeCase{"E5", "double"},
        ValueTypeCase{".", "double"}, ValueTypeCase{"", "double"},
        ValueTypeCase{" 1.5", "double"}, ValueTypeCase{"1e+3", "double"},
        ValueTypeCase{"1e", "string"}, ValueTypeCase{"1e+", "string"},
        // everything else
        ValueTypeCase{"1,5", "string"}, ValueTypeCase{"12 ", "string"},
        ValueTypeCase{"1.5 ", "string"}, ValueTypeCase{" ", "string"},
        ValueTypeCase{"   ", "string"}, ValueTypeCase{"+", "string"},
        ValueTypeCase{"-", "string"}, ValueTypeCase{"abc", "string"},
        ValueTypeCase{"'0'", "string"}, ValueTypeCase{"\"0\"", "string"},
        ValueTypeCase{"\t12", "string"}, ValueTypeCase{"1.2.3", "string"},
        ValueTypeCase{"--1", "string"}));

// The parameterized tests run under the suite name Table/ValueType, so this plain test can use the
// name ValueType beside them.
TEST(ValueType, PointIsTheDecimalSeparatorWhateverTheLocale) {
  // A locale with a decimal comma, where the machine has one; the point must stay the separator.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The next setlocale call may overwrite the text behind the returned pointer, so the name is
  // copied first.
  const std::string saved = previous ? previous : "C";
  // Where the machine lacks this locale, the call returns null and changes nothing; the two checks
  // then run under the locale that was set before.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(GetValueType("1.5"), "double");
  EXPECT_EQ(GetValueType("1,5"), "string");
  // The locale belongs to the whole process, so it is put back for later tests. EXPECT rather than
  // ASSERT above makes sure that a failed check still reaches this line.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// A value enclosed in either kind of quote mark is the developer's literal; any other text is a
// value, escaped for the language and quoted. This mends the older rule under which a quote mark
// anywhere made the text count as quoted (Bob's camera became Bob"s camera in C++).
TEST(StringLiteral, DelphiAndCppMirrorEachOther) {
  // One input with its form in both languages. In the row '0' the enclosing marks are taken off
  // and each language puts its own around the 0. A lone quote mark encloses nothing, so it is a
  // value and is escaped where the language needs it.
  struct Case { std::string text, delphi, cpp; };
  // The question marks are split over two literals so that a compiler that knows trigraphs does
  // not replace them in this source.
  const Case cases[] = {
      {"Cam", "'Cam'", "\"Cam\""},
      {"'0'", "'0'", "\"0\""},
      {"\"0\"", "'0'", "\"0\""},
      {"", "''", "\"\""},
      {"  Port", "'  Port'", "\"  Port\""},
      // values with quote marks, backslashes and "??" inside: escaped for the language
      {"it's \"x\"", "'it''s \"x\"'", R"("it's \"x\"")"},
      {"Bob's camera", "'Bob''s camera'", R"("Bob's camera")"},
      {R"(C:\cams)", R"('C:\cams')", R"("C:\\cams")"},
      {R"(S"1\)", R"('S"1\')", R"("S\"1\\")"},
      {"what?" "?!", "'what?" "?!'", R"("what?\?!")"},
      {"'", "''''", R"("'")"},
      {"\"", R"('"')", R"("\"")"},
      // the developer's own literals stay as typed; only the enclosing marks follow the language
      {"'it''s'", "'it''s'", R"("it''s")"},
      {R"("C:\\cams")", R"('C:\\cams')", R"("C:\\cams")"},
      {R"('a"b')", R"('a"b')", R"("a"b")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetDelphiStringLiteral(c.text), c.delphi) << c.text;
    EXPECT_EQ(GetCppStringLiteral(c.text), c.cpp) << c.text;
  }
}

TEST(SettingsAssignCode, OneTypedLinePerNamedRow) {
  // Nine rows give seven lines, since the two without a visible name are left out. The others
  // cover each write method, an empty value, blanks before a name, a name typed with its own quote
  // marks, and a value holding both kinds of mark.
  const std::vector<GridRow> rows = {
      {"Port", "8080"},      {"Name", "Cam"},    {"Gain", "1.5"},     {"   ", "5"},
      {"", "ignored"},       {"Empty", ""},      {"  Lead", "x10"},  {"'Quoted'", "\"0\""},
      {"Both", "a'b\"c"},
  };
  // True selects Delphi. The empty value has type double and is written as 0, and x10 becomes $10.
  // Three blanks after WriteInt bring its parenthesis under those of the longer method names.
  EXPECT_TRUE(sameText(GetSettingsAssignCode(rows, true, "deviceSettings"),
                       "  deviceSettings.WriteInt   ('Port', 8080);\r\n"
                       "  deviceSettings.WriteString('Name', 'Cam');\r\n"
                       "  deviceSettings.WriteDouble('Gain', 1.5);\r\n"
                       "  deviceSettings.WriteDouble('Empty', 0);\r\n"
                       "  deviceSettings.WriteInt   ('  Lead', $10);\r\n"
                       "  deviceSettings.WriteString('Quoted', '0');\r\n"
                       "  deviceSettings.WriteString('Both', 'a''b\"c');\r\n"));
  // The same rows in C++: the indent is four blanks instead of two, x10 becomes 0x10, and the
  // double quote inside the last value gets a backslash.
  EXPECT_TRUE(sameText(GetSettingsAssignCode(rows, false, "channelSettings"),
                       "    channelSettings.WriteInt   (\"Port\", 8080);\r\n"
                       "    channelSettings.WriteString(\"Name\", \"Cam\");\r\n"
                       "    channelSettings.WriteDouble(\"Gain\", 1.5);\r\n"
                       "    channelSettings.WriteDouble(\"Empty\", 0);\r\n"
                       "    channelSettings.WriteInt   (\"  Lead\", 0x10);\r\n"
                       "    channelSettings.WriteString(\"Quoted\", \"0\");\r\n"
                       "    channelSettings.WriteString(\"Both\", \"a'b\\\"c\");\r\n"));
}

// A name of blanks and tabs counts as no name, even with a value beside it. The result is then
// wholly empty, without a stray line end.
TEST(SettingsAssignCode, NoCountingRowGivesNothing) {
  EXPECT_EQ(GetSettingsAssignCode({}, true, "deviceSettings"), "");
  EXPECT_EQ(GetSettingsAssignCode({{" \t", "1"}, {"", ""}}, false, "deviceSettings"), "");
}

TEST(ResolutionsAssignCode, OneLinePerRowWithWidthAndHeight) {
  // A row counts only when both cells hold more than blanks, so the second and third drop out. The
  // cells need not be numbers.
  const std::vector<GridRow> rows = {
      {"640", "480"}, {"800", " "}, {"", "600"}, {"wide", "high"}, {" 320", "240 "}};
  // Cells are inserted untrimmed, in the call and in the comment alike. The blank of " 320"
  // therefore joins the one before it and gives two blanks after "Width =".
  EXPECT_TRUE(sameText(GetResolutionsAssignCode(rows, false, "settings"),
                       "    settings.AddDefaultResolution(640, 480); // Width = 640 Pixel , Height = 480 Pixel\r\n"
                       "    settings.AddDefaultResolution(wide, high); // Width = wide Pixel , Height = high Pixel\r\n"
                       "    settings.AddDefaultResolution( 320, 240 ); // Width =  320 Pixel , Height = 240  Pixel\r\n"));
  EXPECT_TRUE(sameText(GetResolutionsAssignCode(rows, true, "settings"),
                       "  settings.AddDefaultResolution(640, 480); // Width = 640 Pixel , Height = 480 Pixel\r\n"
                       "  settings.AddDefaultResolution(wide, high); // Width = wide Pixel , Height = high Pixel\r\n"
                       "  settings.AddDefaultResolution( 320, 240 ); // Width =  320 Pixel , Height = 240  Pixel\r\n"));
  // A row without a height gives no line, and with no other row the result is empty.
  EXPECT_EQ(GetResolutionsAssignCode({{"800", ""}}, true, "settings"), "");
}

}  // namespace
}  // namespace vlm
