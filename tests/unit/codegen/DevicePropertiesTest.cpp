/*
 * Checks the device properties block that is generated as a Delphi record constant or as a C++
 * constructor call. The two align differently: Delphi takes its width from the longest of name,
 * serial number and category, C++ pads each value to a fixed width of 12. Two helpers build the
 * expected blocks from values and blank counts worked out by hand, so the alignment rule is not
 * repeated in the tests. The generators and helpers take their texts in different orders, and as
 * these are all strings, the compiler does not notice a swap.
 */
#include "codegen/DeviceProperties.h"

#include <gtest/gtest.h>

#include "TextCompare.h"

namespace vlm {
namespace {

using testing::blanks;
using testing::sameText;
using testing::splitCrLfLines;

// Length 8 in width 9 gives 9 - 8 + 2 = 3 blanks, but length 9 gives none. The count thus jumps
// from three to zero and is never one or two.
TEST(AlignmentBlanks, WidthMinusLengthPlusTwoOnlyWhenShorter) {
  struct Case { std::size_t length, width, blanks; };
  const Case cases[] = {{1, 9, 10}, {8, 9, 3}, {9, 9, 0}, {10, 9, 0}, {0, 0, 0}, {0, 1, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetAlignmentBlanks(c.length, c.width), blanks(c.blanks))
        << "length " << c.length << ", width " << c.width;
  }
}

TEST(PadToWidth, ShortTextsBecomeTwoWiderLongOnesStay) {
  // L"Cam" is six units long, so it gets 12 - 6 + 2 = 8 blanks and ends up 14 wide. A text that
  // already has 12 units is returned unchanged.
  EXPECT_EQ(PadToWidth("L\"Cam\"", 12), "L\"Cam\"" + blanks(8));
  EXPECT_EQ(PadToWidth("L\"CamSerial\"", 12), "L\"CamSerial\"");
  EXPECT_EQ(PadToWidth("pcIPCameraPlugin", 12), "pcIPCameraPlugin");
  EXPECT_EQ(PadToWidth("L\"\"", 12), "L\"\"" + blanks(11));
  // Counted in UTF-16 code units: e-acute is one unit, a character outside the BMP two.
  EXPECT_EQ(PadToWidth("\xC3\xA9", 3), "\xC3\xA9" + blanks(4));
  // Two units give 3 - 2 + 2 = 3 blanks. Counting the four UTF-8 bytes would make the text too
  // long for any padding.
  EXPECT_EQ(PadToWidth("\xF0\x9F\x98\x80", 3), "\xF0\x9F\x98\x80" + blanks(3));
}

// The Delphi record constant, line by line, with the blanks before each semicolon given. The
// description is the last field: no semicolon, its comment two blanks after the blanks given.
std::string delphiBlock(const std::string& video, std::size_t videoBlanks, std::size_t zeroBlanks,
                        const std::string& name, std::size_t nameBlanks,
                        const std::string& serial, std::size_t serialBlanks,
                        const std::string& category, std::size_t categoryBlanks,
                        std::size_t subBlanks, const std::string& description,
                        std::size_t descriptionBlanks) {
  // The blank counts come from the caller, so a wrong rule in the generator cannot hide in the
  // expected text. Both the input and the output channels stand as 0, and one count serves them
  // both.
  return "const localDeviceProperties :\r\n"
         " DevicePropertiesEx = (\r\n"
         "\r\n"
         "   numberOfVideoChannels  : " + video + blanks(videoBlanks) +
         "; // Specifies the number of video / audio channels the plugin device supports\r\n"
         "   numberOfInputChannels  : 0" + blanks(zeroBlanks) +
         "; // Specifies the number of input channels the plugin device supports\r\n"
         "   numberOfOutputChannels : 0" + blanks(zeroBlanks) +
         "; // Specifies the number of output channels the plugin device supports\r\n"
         "   pluginName             : '" + name + "'" + blanks(nameBlanks) +
         "; // Name of the plugin device\r\n"
         "   serialNumber           : '" + serial + "'" + blanks(serialBlanks) +
         "; // Serial number - must be unique for this device\r\n"
         "   category               : " + category + blanks(categoryBlanks) +
         "; // Specifies the category of the plugin device\r\n"
         "   subCategory            : 0;" + blanks(subBlanks) +
         " // But to be configurable in the setup io devices must be specified\r\n" +
         blanks(28 + subBlanks) + " // to be IO devices - ptIO\r\n"
         "   description            : '" + description + "'" + blanks(descriptionBlanks) +
         "  // Short description of the plugin - will be displayed in VlmSetup\r\n"
         "           );\r\n";
}

TEST(DelphiDeviceProperties, CamExampleAlignsOnTheSerialNumber) {
  const std::string code = GetDelphiDevicePropertiesCode("1", "0", "0", "Cam", "CamSerial", "Plugin", "Door");
  // The width is 9, the length of CamSerial without its marks, while the blanks are counted from
  // the text as written. 'Cam' with marks has 5 characters and gets 9 - 5 + 2 = 6, the 1 gets 10,
  // and 'CamSerial' with 11 gets none. The two extra blanks make up for the two marks of the
  // longest field, so each value ends 11 wide.
  EXPECT_TRUE(sameText(code, delphiBlock("1", 10, 10, "Cam", 6, "CamSerial", 0, "pcPlugin", 3, 10, "Door", 5)));
  // All semicolons of the six value lines stand in one column.
  const auto lines = splitCrLfLines(code);
  for (int i = 3; i <= 8; ++i) EXPECT_EQ(lines[i].find(';'), lines[3].find(';')) << lines[i];
}

TEST(DelphiDeviceProperties, LongestFieldGetsNoBlanks) {
  // The shifts say how far the semicolon of a field stands from that of the channel lines. Zero
  // means aligned; a negative number means further left.
  struct Case {
    const char* what;
    std::string name, serial, category;
    std::size_t width;
    int nameShift, serialShift, categoryShift;  // semicolon column relative to the channel lines
  };
  // A category has no quote marks, so as the longest field it ends two columns early. A name one
  // shorter than the width is already longer than the width once its marks are added; it gets no
  // blanks and ends one column early.
  const Case cases[] = {
      {"category longest", "A", "B", "IPCameraPlugin", 16, 0, 0, -2},
      {"name longest", "VeryLongName", "S", "Plugin", 12, 0, 0, 0},
      {"serial longest", "N", "SerialNumber1234", "Plugin", 16, 0, 0, 0},
      {"name one shorter than the width", "ABCDEFGHIJKLMNO", "S", "IPCameraPlugin", 16, -1, 0, -2},
      {"name one shorter than the serial", "ABCDEFGH", "ABCDEFGHI", "Plugin", 9, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string code =
        GetDelphiDevicePropertiesCode("1", "0", "0", c.name, c.serial, c.category, "");
    const auto lines = splitCrLfLines(code);
    const std::size_t column = lines[3].find(';');
    // Width 16 puts the semicolon at 28 + 1 + 17 = 46, counted from zero.
    EXPECT_EQ(column, 28 + 1 + (c.width + 1));  // label, one-digit value, its blanks
    // The positions are unsigned, so without the casts a shift of -1 would wrap to a huge number.
    EXPECT_EQ(static_cast<int>(lines[6].find(';')) - static_cast<int>(column), c.nameShift);
    EXPECT_EQ(static_cast<int>(lines[7].find(';')) - static_cast<int>(column), c.serialShift);
    EXPECT_EQ(static_cast<int>(lines[8].find(';')) - static_cast<int>(column), c.categoryShift);
    // Here the semicolon follows the 0 directly and the blanks come after it. With width + 1
    // blanks the comment still starts in the column of the comments above, 48 for width 16.
    EXPECT_EQ(lines[9], "   subCategory            : 0;" + blanks(c.width + 1) +
                            " // But to be configurable in the setup io devices must be specified");
  }
}

TEST(DelphiDeviceProperties, ValuesAreNotTrimmed) {
  // The blanks count as part of the value: " 2" is two characters long and gets 9 blanks, 'Cam  '
  // with its marks is seven long and gets 4. The C++ generator trims its name, by contrast.
  const std::string code = GetDelphiDevicePropertiesCode(" 2", "0", "0", "Cam  ", "CamSerial", "Plugin", "Door");
  EXPECT_TRUE(sameText(code, delphiBlock(" 2", 9, 10, "Cam  ", 4, "CamSerial", 0, "pcPlugin", 3, 10, "Door", 5)));
}

TEST(DelphiDeviceProperties, ApostropheIsDoubledAndCountedAsWritten) {
  // O''Brien is written with eight characters, the width of the block.
  const std::string code = GetDelphiDevicePropertiesCode("1", "0", "0", "O'Brien", "S", "Plugin", "Bob's");
  // The width of 8 gives the one-digit values 9 blanks and 'S' 7. 'Bob''s' is exactly eight
  // characters with its marks and gets none.
  EXPECT_TRUE(sameText(code, delphiBlock("1", 9, 9, "O''Brien", 0, "S", 7, "pcPlugin", 0, 9, "Bob''s", 0)));
}

// The C++ constructor call; each value is given as it stands after padding.
std::string cppBlock(const std::string& video, const std::string& input, const std::string& output,
                     const std::string& name, const std::string& serial,
                     const std::string& description, const std::string& category) {
  // A short value is padded to 14 and followed by 34 blanks, which puts its comma at 19 + 14 + 34
  // = 67, counted from zero. The category line gets only 17 blanks because its prefix
  // VlmMediaPlugins:: already takes the other 17.
  const std::string indent = blanks(19);
  const std::string gap = blanks(34);
  return blanks(11) + "//\r\n" +
         blanks(11) + "// Device properties for the simple device\r\n" +
         blanks(11) + "const DevicePropertiesEx\r\n" +
         blanks(15) + "localDeviceProperties(\r\n" +
         indent + video + gap + ", // Specifies the number of video channels\r\n" +
         indent + input + gap + ", // Specifies the number of input channels\r\n" +
         indent + output + gap + ", // Specifies the number of output channels\r\n" +
         indent + name + gap + ", // Name of the plugin device\r\n" +
         indent + serial + gap + ", // Serial number - must be unique for this device\r\n" +
         indent + description + gap +
         ", // Short description of the plugin - will be displayed in VlmSetup\r\n" +
         indent + "VlmMediaPlugins::" + category + blanks(17) + ", // Plugin category\r\n" +
         indent + "0" + blanks(45) + "// Plugin sub category\r\n" +
         indent + ");\r\n";
}

TEST(CppDeviceProperties, CamExample) {
  const std::string code =
      GetCppDevicePropertiesCode("Cam", "CamSerial", "Plugin", "", "1", "0", "0");
  // The L and both quote marks count towards the width of 12: L"CamSerial" fills it exactly and
  // stays unpadded, L"" has three characters and gets 11 blanks.
  EXPECT_TRUE(sameText(code, cppBlock("1" + blanks(13), "0" + blanks(13), "0" + blanks(13),
                                      "L\"Cam\"" + blanks(8), "L\"CamSerial\"",
                                      "L\"\"" + blanks(11), "pcPlugin" + blanks(6))));
}

TEST(CppDeviceProperties, CommasStandInColumn64BeforeReplacement) {
  // Values of twelve characters are inserted unpadded, two longer than their placeholders.
  const std::string code = GetCppDevicePropertiesCode("NameNine9", "SerialNo9", "Plugin", "Describe9",
                                                      "123456789012", "123456789012",
                                                      "123456789012");
  const auto lines = splitCrLfLines(code);
  // These are the lines of the channels, name, serial number and description. Their commas stand
  // at 65 counted from zero, two further than the title says because each value is two longer than
  // its placeholder.
  for (int i = 4; i <= 9; ++i) EXPECT_EQ(lines[i].find(", //"), 19 + 12 + 34u) << lines[i];
  // The sub category line holds a fixed 0 and does not move with the values: 19 + 1 + 45 = 65.
  EXPECT_EQ(lines[11].find("//"), 65u);
}

// Blanks and tabs around the name, serial number, category and description are dropped before the
// L and the marks are added. A category of 16 characters exceeds the width, so it is inserted as
// it is and pushes its comma to the right.
TEST(CppDeviceProperties, TrimsAndLeavesLongValuesUnpadded) {
  const std::string code = GetCppDevicePropertiesCode("  Cam\t", " CamSerial ", " IPCameraPlugin ",
                                                      " A camera ", "16", "4", "4");
  EXPECT_TRUE(sameText(code, cppBlock("16" + blanks(12), "4" + blanks(13), "4" + blanks(13),
                                      "L\"Cam\"" + blanks(8), "L\"CamSerial\"",
                                      "L\"A camera\"" + blanks(3), "pcIPCameraPlugin")));
}

// Placeholders are filled one after the other over the whole text, the name before the serial
// number. The name brings in {serialnm}, which the next step replaces together with its own
// padding, so the nine blanks end up inside the marks of the name.
TEST(CppDeviceProperties, NameHoldingTheSerialPlaceholderIsReplacedAgain) {
  const std::string code = GetCppDevicePropertiesCode("{serialnm}", "S1", "Plugin", "", "1", "0", "0");
  EXPECT_TRUE(sameText(code, cppBlock("1" + blanks(13), "0" + blanks(13), "0" + blanks(13),
                                      "L\"L\"S1\"" + blanks(9) + "\"", "L\"S1\"" + blanks(9),
                                      "L\"\"" + blanks(11), "pcPlugin" + blanks(6))));
}

TEST(CppDeviceProperties, QuotationMarkAndBackslashAreEscaped) {
  const std::string code =
      GetCppDevicePropertiesCode("A\"B", "C:\\S", "Plugin", "say \"hi\"", "1", "0", "0");
  // Padding is counted after escaping. The name A"B becomes seven characters with its L, marks and
  // backslash and gets 7 blanks; the description reaches 13 and gets none.
  EXPECT_TRUE(sameText(code, cppBlock("1" + blanks(13), "0" + blanks(13), "0" + blanks(13),
                                      "L\"A\\\"B\"" + blanks(7), "L\"C:\\\\S\"" + blanks(6),
                                      "L\"say \\\"hi\\\"\"", "pcPlugin" + blanks(6))));
}

// An apostrophe is a character of a C++ string; "??" followed by a trigraph character is written
// with "\?" so that older compilers do not read a trigraph.
TEST(CppDeviceProperties, ApostropheStaysAndTrigraphsAreBroken) {
  // The inputs are split between their question marks so that this source holds no trigraph
  // itself. The added backslash counts for the padding: the serial number is nine characters long
  // as written and gets 5 blanks.
  const std::string code = GetCppDevicePropertiesCode("Bob's", "S?" "?=1", "Plugin", "what?" "?!", "1", "0", "0");
  EXPECT_TRUE(sameText(code, cppBlock("1" + blanks(13), "0" + blanks(13), "0" + blanks(13),
                                      "L\"Bob's\"" + blanks(6), "L\"S?\\?=1\"" + blanks(5),
                                      "L\"what?\\?!\"" + blanks(3), "pcPlugin" + blanks(6))));
}

TEST(CppDeviceProperties, ChannelTextsAsEntered) {
  // Channel counts are neither trimmed nor checked to be numbers. An empty one leaves 14 blanks in
  // its place, so its comma stays in line with the others.
  const std::string code = GetCppDevicePropertiesCode("Cam", "S", "Plugin", "", "two", "", " 3");
  const auto lines = splitCrLfLines(code);
  EXPECT_EQ(lines[4], blanks(19) + "two" + blanks(11) + blanks(34) +
                          ", // Specifies the number of video channels");
  EXPECT_EQ(lines[5], blanks(19) + blanks(14) + blanks(34) +
                          ", // Specifies the number of input channels");
  EXPECT_EQ(lines[6], blanks(19) + " 3" + blanks(12) + blanks(34) +
                          ", // Specifies the number of output channels");
}

// Texts outside ASCII are written as character codes, so that the compiler reads the same text
// whatever its code page: a C++ hexadecimal escape per UTF-16 unit (a new literal where a hex
// digit follows), a Delphi #$ code outside the apostrophes.
TEST(DevicePropertiesNonAscii, CharactersOutsideAsciiAreWrittenAsTheirCodes) {
  // The texts stand as UTF-8 bytes with the literal expected in each language. A C++ hex escape
  // takes in all hex digits that follow, so the e after \x00DF needs a new literal, which the
  // compiler joins to the first; the blank after \x20AC does not. The last text lies outside the
  // BMP and gives two codes, D83D and DE00.
  struct Case { const char* text; const char* cpp; const char* delphi; };
  const Case cases[] = {
      {"Gr\xC3\xBC\xC3\x9F" "e", "L\"Gr\\x00FC\\x00DF\" L\"e\"", "'Gr'#$00FC#$00DF'e'"},
      {"\xE2\x82\xAC 5", "L\"\\x20AC 5\"", "#$20AC' 5'"},
      {"S\xC3\xBC\xC3\xBC", "L\"S\\x00FC\\x00FC\"", "'S'#$00FC#$00FC"},
      {"\xF0\x9F\x98\x80", "L\"\\xD83D\\xDE00\"", "#$D83D#$DE00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string cpp = GetCppDevicePropertiesCode(c.text, "S", "Plugin", "", "1", "0", "0");
    // The blank added to the search text shows that the literal ends there. One follows in each
    // case, since at least the fixed gap stands between value and comma.
    EXPECT_NE(cpp.find(std::string(c.cpp) + " "), std::string::npos) << cpp;
    // The text is passed as name and as description, and each is searched behind its own label, so
    // both fields are proven to be encoded.
    const std::string delphi = GetDelphiDevicePropertiesCode("1", "0", "0", c.text, "S", "Plugin", c.text);
    EXPECT_NE(delphi.find("pluginName             : " + std::string(c.delphi)), std::string::npos) << delphi;
    EXPECT_NE(delphi.find("description            : " + std::string(c.delphi)), std::string::npos) << delphi;
  }
}

}  // namespace
}  // namespace vlm
