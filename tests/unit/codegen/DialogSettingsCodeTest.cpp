/*
 * Checks the text blocks that fill the settings placeholders of a generated plugin's dialog, for
 * MFC, Winforms, C++ VCL and Delphi VCL. Grid rows become a request, DeclaredSettings picks the
 * settings out of it, and GetDialogSettingsBlocks turns them into one text for each placeholder,
 * which the tests look up in a map. Two parameterized suites compare these texts with tables, one
 * with three typed settings and one with none. The remaining tests cover escaping, the effect of
 * one more setting, and the choice of the framework. The expected blocks separate their lines with
 * CR LF and carry no line end after the last one.
 */
#include "codegen/DialogSettingsCode.h"

#include <gtest/gtest.h>

#include <map>

#include "TextCompare.h"

namespace vlm {
namespace {

using testing::sameText;

// A row is a name and its default value, both as text. The lists are taken by value and moved on,
// so a call can pass braced rows directly. Device and channel rows stay separate because their
// order matters later: device settings come first in the generated blocks.
ProjectRequest requestWith(std::vector<GridRow> deviceRows, std::vector<GridRow> channelRows = {}) {
  ProjectRequest request;
  request.deviceSettingRows = std::move(deviceRows);
  request.channelSettingRows = std::move(channelRows);
  return request;
}

// Runs the generator once and keys its blocks by placeholder, braces included, so that a test can
// pick one block without depending on the order in which the generator returns them.
std::map<std::string, std::string> blocksOf(DialogFramework framework, const ProjectRequest& request) {
  std::map<std::string, std::string> blocks;
  for (const DialogBlock& block : GetDialogSettingsBlocks(framework, DeclaredSettings(request))) {
    // emplace leaves an existing entry alone and returns false in second, so a placeholder that is
    // produced twice fails here. Plain assignment would overwrite the first text and hide the
    // duplicate.
    EXPECT_TRUE(blocks.emplace(block.placeholder, block.text).second) << block.placeholder << " comes twice";
  }
  return blocks;
}

// An integer, a double and a string setting, as each framework's code reads, checks and writes
// them, and the declarations and controls that go with them.
struct TypedCase {
  DialogFramework framework;
  std::string placeholder;
  // The whole block, compared from its first blank to its last character, so indentation and the
  // missing final line end are part of what a row checks.
  std::string expected;
};

// The fixture has no state of its own and only hands the table row to the test. googletest numbers
// the rows from 0 in the test names, so a row inserted in the middle renames those after it.
class TypedSettings : public ::testing::TestWithParam<TypedCase> {};

// All rows share one request. The type of a setting follows from its default value: 12 gives an
// integer, 1.5 a double and abc a string. Text is a channel setting, so it also shows that channel
// settings follow the device settings in the same block.
TEST_P(TypedSettings, EachSettingGetsItsTypedLines) {
  const ProjectRequest request = requestWith({{"Gain", "12"}, {"Factor", "1.5"}}, {{"Text", "abc"}});
  const std::map<std::string, std::string> blocks = blocksOf(GetParam().framework, request);
  // Stops this case with the placeholder's name when the block is absent; at() below would
  // otherwise throw and the message would not say which block was wanted.
  ASSERT_TRUE(blocks.contains(GetParam().placeholder)) << GetParam().placeholder;
  EXPECT_TRUE(sameText(blocks.at(GetParam().placeholder), GetParam().expected));
}

// Strings have no line in the check blocks, since any text is a valid string. The MFC ids count up
// from 1100 in setting order. MFC rows are 20 units apart, so three rows put the buttons at 54 + 3
// * 20 = 114, and the height is 22 more, 136. Winforms and VCL rows are 28 apart: 52 + 3 * 28 =
// 136 and 56 + 3 * 28 = 140, with a VCL height of 140 + 37 = 177.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedSettings,
    ::testing::Values(
        TypedCase{DialogFramework::Mfc, "{dialogSettingReads}",
                  "    // Each declared setting, read with its type; the default value stands where the host has none\r\n"
                  "    ShowInt(IDC_SETTINGGAIN, values.ReadInt(L\"Gain\", 12));\r\n"
                  "    ShowDouble(IDC_SETTINGFACTOR, values.ReadDouble(L\"Factor\", 1.5));\r\n"
                  "    ShowString(IDC_SETTINGTEXT, values, L\"Text\", L\"abc\");"},
        TypedCase{DialogFramework::Mfc, "{dialogSettingChecks}",
                  "    // Every number is checked before anything is written: one that does not parse keeps the dialog open\r\n"
                  "    if (!CheckInt(IDC_SETTINGGAIN, L\"Gain\"))\r\n"
                  "        return;\r\n"
                  "    if (!CheckDouble(IDC_SETTINGFACTOR, L\"Factor\"))\r\n"
                  "        return;"},
        TypedCase{DialogFramework::Mfc, "{dialogSettingWrites}",
                  "    // Each declared setting, written with its type\r\n"
                  "    values.WriteInt(L\"Gain\", IntOf(IDC_SETTINGGAIN));\r\n"
                  "    values.WriteDouble(L\"Factor\", DoubleOf(IDC_SETTINGFACTOR));\r\n"
                  "    WriteText(values, L\"Text\", IDC_SETTINGTEXT);"},
        TypedCase{DialogFramework::Mfc, "{dialogSettingIds}",
                  "#define IDC_SETTINGGAIN 1100\r\n#define IDC_SETTINGFACTOR 1101\r\n#define IDC_SETTINGTEXT 1102"},
        TypedCase{DialogFramework::Mfc, "{dialogSettingControls}",
                  "    LTEXT           \"Gain:\",IDC_STATIC,8,30,60,8\r\n"
                  "    EDITTEXT        IDC_SETTINGGAIN,72,28,160,14,ES_AUTOHSCROLL\r\n"
                  "    LTEXT           \"Factor:\",IDC_STATIC,8,50,60,8\r\n"
                  "    EDITTEXT        IDC_SETTINGFACTOR,72,48,160,14,ES_AUTOHSCROLL\r\n"
                  "    LTEXT           \"Text:\",IDC_STATIC,8,70,60,8\r\n"
                  "    EDITTEXT        IDC_SETTINGTEXT,72,68,160,14,ES_AUTOHSCROLL"},
        TypedCase{DialogFramework::Mfc, "{dialogButtonTop}", "114"},
        TypedCase{DialogFramework::Mfc, "{dialogHeight}", "136"},
        TypedCase{DialogFramework::Winforms, "{dialogSettingWrites}",
                  "            // Each declared setting, written with its type\r\n"
                  "            values.WriteInt(L\"Gain\", Int32::Parse(editSettingGain->Text));\r\n"
                  "            values.WriteDouble(L\"Factor\", Double::Parse(editSettingFactor->Text));\r\n"
                  "            WriteText(values, L\"Text\", editSettingText);"},
        TypedCase{DialogFramework::Winforms, "{dialogSettingFields}",
                  "        Label^   labelSettingGain;\r\n        TextBox^ editSettingGain;\r\n"
                  "        Label^   labelSettingFactor;\r\n        TextBox^ editSettingFactor;\r\n"
                  "        Label^   labelSettingText;\r\n        TextBox^ editSettingText;"},
        TypedCase{DialogFramework::Winforms, "{dialogButtonTop}", "136"},
        TypedCase{DialogFramework::VclCpp, "{dialogSettingReads}",
                  "    // Each declared setting, read with its type; the default value stands where the host has none\r\n"
                  "    EditSettingGain->Text = IntToStr(values.ReadInt(L\"Gain\", 12));\r\n"
                  "    EditSettingFactor->Text = FloatToStr(values.ReadDouble(L\"Factor\", 1.5));\r\n"
                  "    EditSettingText->Text = ReadText(values, L\"Text\", L\"abc\");"},
        TypedCase{DialogFramework::VclCpp, "{dialogSettingWrites}",
                  "    // Each declared setting, written with its type\r\n"
                  "    values.WriteInt(L\"Gain\", StrToInt(EditSettingGain->Text));\r\n"
                  "    values.WriteDouble(L\"Factor\", StrToFloat(EditSettingFactor->Text));\r\n"
                  "    values.WriteString(L\"Text\", WideString(EditSettingText->Text).c_bstr());"},
        TypedCase{DialogFramework::VclCpp, "{dialogSettingFields}",
                  "    TLabel*  LabelSettingGain;\r\n    TEdit*   EditSettingGain;\r\n"
                  "    TLabel*  LabelSettingFactor;\r\n    TEdit*   EditSettingFactor;\r\n"
                  "    TLabel*  LabelSettingText;\r\n    TEdit*   EditSettingText;"},
        TypedCase{DialogFramework::VclDelphi, "{dialogSettingReads}",
                  "  // Each declared setting, read with its type; the default value stands where the host has none\r\n"
                  "  EditSettingGain.Text := IntToStr(ReadSettingInt(settings, 'Gain', 12));\r\n"
                  "  EditSettingFactor.Text := FloatToStr(ReadSettingDouble(settings, 'Factor', 1.5));\r\n"
                  "  EditSettingText.Text := ReadSettingString(settings, 'Text', 'abc');"},
        TypedCase{DialogFramework::VclDelphi, "{dialogSettingChecks}",
                  "  // Every number is checked before anything is written: one that does not parse keeps the dialog open\r\n"
                  "  if not CheckInt(EditSettingGain, 'Gain') then\r\n"
                  "    exit;\r\n"
                  "  if not CheckDouble(EditSettingFactor, 'Factor') then\r\n"
                  "    exit;"},
        TypedCase{DialogFramework::VclDelphi, "{dialogSettingWrites}",
                  "  // Each declared setting, written with its type\r\n"
                  "  WriteSettingInt(settings, 'Gain', StrToInt(EditSettingGain.Text));\r\n"
                  "  WriteSettingDouble(settings, 'Factor', StrToFloat(EditSettingFactor.Text));\r\n"
                  "  WriteSettingString(settings, 'Text', EditSettingText.Text);"},
        TypedCase{DialogFramework::VclDelphi, "{dialogSettingObjects}",
                  "  object LabelSettingGain: TLabel\r\n    Left = 16\r\n    Top = 44\r\n    Width = 120\r\n"
                  "    Height = 13\r\n    AutoSize = False\r\n    Caption = 'Gain:'\r\n  end\r\n"
                  "  object EditSettingGain: TEdit\r\n    Left = 144\r\n    Top = 40\r\n    Width = 161\r\n"
                  "    Height = 21\r\n  end\r\n"
                  "  object LabelSettingFactor: TLabel\r\n    Left = 16\r\n    Top = 72\r\n    Width = 120\r\n"
                  "    Height = 13\r\n    AutoSize = False\r\n    Caption = 'Factor:'\r\n  end\r\n"
                  "  object EditSettingFactor: TEdit\r\n    Left = 144\r\n    Top = 68\r\n    Width = 161\r\n"
                  "    Height = 21\r\n  end\r\n"
                  "  object LabelSettingText: TLabel\r\n    Left = 16\r\n    Top = 100\r\n    Width = 120\r\n"
                  "    Height = 13\r\n    AutoSize = False\r\n    Caption = 'Text:'\r\n  end\r\n"
                  "  object EditSettingText: TEdit\r\n    Left = 144\r\n    Top = 96\r\n    Width = 161\r\n"
                  "    Height = 21\r\n  end"},
        TypedCase{DialogFramework::VclDelphi, "{dialogButtonTop}", "140"},
        TypedCase{DialogFramework::VclDelphi, "{dialogHeight}", "177"}));

// Without declared settings: no edit, a line that says so, the code says so in a comment, and the
// dialog has the size of one row.
struct NoSettingsCase {
  DialogFramework framework;
  // The blanks before a statement in this framework's code: four for MFC and C++ VCL, twelve for
  // Winforms, two for Delphi. The comment that replaces the code must stand at the same depth.
  std::string indent;
  // The controls do not stand under one name everywhere: MFC and Winforms rows use
  // {dialogSettingControls}, both VCL rows use {dialogSettingObjects}.
  std::string controlsPlaceholder;
  std::string noSettingsLine;  // the control that says so, as the framework writes its text
  // A decimal number as text, because a block is a string. It follows the same steps as with
  // settings, for one row: 54 + 20 = 74 for MFC, 52 + 28 = 80 for Winforms and 56 + 28 = 84 for
  // VCL.
  std::string buttonTop;
  // The button top plus a fixed rest for each framework: 74 + 22 = 96, 80 + 36 = 116 and 84 + 37 =
  // 121.
  std::string height;
};

class NoSettings : public ::testing::TestWithParam<NoSettingsCase> {};

// The request is not empty: it has a device row with an empty name and a channel row whose name is
// two blanks, both with a value. A blank name declares nothing, whatever its value, so the result
// must be that of a plugin without settings.
TEST_P(NoSettings, TheDialogSaysThePluginDeclaresNone) {
  const NoSettingsCase& c = GetParam();
  const std::map<std::string, std::string> blocks = blocksOf(c.framework, requestWith({{"", "12"}}, {{"  ", "x"}}));
  for (const char* code : {"{dialogSettingReads}", "{dialogSettingChecks}", "{dialogSettingWrites}"}) {
    // Reads, checks and writes each shrink to the same single comment. The comparison is exact, so
    // a leftover statement or an extra line end fails as well.
    EXPECT_EQ(blocks.at(code), c.indent + "// The plugin declares no settings") << code;
  }
  // A search rather than a comparison, because the table holds only one telling line of the
  // control. The MFC line still fixes the position, 8,30, which is that of the first settings row.
  EXPECT_NE(blocks.at(c.controlsPlaceholder).find(c.noSettingsLine), std::string::npos)
      << blocks.at(c.controlsPlaceholder);
  EXPECT_EQ(blocks.at(c.controlsPlaceholder).find("Edit"), std::string::npos);
  EXPECT_EQ(blocks.at("{dialogButtonTop}"), c.buttonTop);
  EXPECT_EQ(blocks.at("{dialogHeight}"), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoSettings,
    ::testing::Values(
        NoSettingsCase{DialogFramework::Mfc, "    ", "{dialogSettingControls}",
                       "    LTEXT           \"This plugin declares no settings.\",IDC_STATIC,8,30,224,8", "74", "96"},
        NoSettingsCase{DialogFramework::Winforms, "            ", "{dialogSettingControls}",
                       "labelNoSettings->Text     = L\"This plugin declares no settings.\";", "80", "116"},
        NoSettingsCase{DialogFramework::VclCpp, "    ", "{dialogSettingObjects}",
                       "    Caption = 'This plugin declares no settings.'", "84", "121"},
        NoSettingsCase{DialogFramework::VclDelphi, "  ", "{dialogSettingObjects}",
                       "  object LabelNoSettings: TLabel", "84", "121"}));

// A name lands escaped for each kind of text it lands in: the label's text in the resource script,
// the form file and the Winforms code, and the name the code reads and writes.
TEST(DialogSettingsCode, HostileNamesLandEscapedInEveryKindOfFile) {
  // What one name must become in each kind of text. The three labels include the colon that is
  // added after the name, while cppName and pascalName are the bare name. The quotes belong to the
  // expected values, because a resource or C++ literal may also need an L before them.
  struct Case {
    std::string name;
    std::string resourceLabel;
    std::string formCaption;
    std::string winformsCaption;
    std::string cppName;
    std::string pascalName;
  };
  // In the first row the backslash before the closing quote would end or break a C++ literal if
  // left alone. The second splits its question marks so that this source holds no trigraph itself;
  // in the generated C++ the second one becomes \?, in the resource script \077. In the third, the
  // u with diaeresis stays as it is while U+4E2D becomes \x4E2D or #$4E2D. The last looks like a
  // placeholder and must come through unchanged.
  const Case cases[] = {
      {R"(Path "C:\cams\")", R"("Path ""C:\\cams\\"":")", R"('Path "C:\cams\":')", R"(L"Path \"C:\\cams\\\":")",
       R"(L"Path \"C:\\cams\\\"")", R"('Path "C:\cams\"')"},
      {"Bob's ?" "?!", R"("Bob's ?\077!:")", "'Bob''s ?" "?!:'", R"(L"Bob's ?\?!:")", R"(L"Bob's ?\?!")",
       "'Bob''s ?" "?!'"},
      {"S\xC3\xBC" "d \xE4\xB8\xAD", "L\"S\xC3\xBC" "d \\x4E2D:\"", "'S\xC3\xBC" "d '#$4E2D':'",
       "L\"S\xC3\xBC" "d \\x4E2D:\"", "L\"S\xC3\xBC" "d \\x4E2D\"", "'S\xC3\xBC" "d '#$4E2D''"},
      {"{serialnumber}", "\"{serialnumber}:\"", "'{serialnumber}:'", "L\"{serialnumber}:\"", "L\"{serialnumber}\"",
       "'{serialnumber}'"},
  };
  // at() throws for a placeholder that was not generated, so a missing block is not mistaken for a
  // block that lacks the text.
  auto holds = [](const std::map<std::string, std::string>& blocks, const std::string& placeholder,
                  const std::string& part) {
    return blocks.at(placeholder).find(part) != std::string::npos;
  };
  for (const Case& c : cases) {
    // The default value text is not a number, which makes this a string setting. The fragments
    // searched for below are those of string reads and writes.
    const ProjectRequest request = requestWith({{c.name, "text"}});
    const auto mfc = blocksOf(DialogFramework::Mfc, request);
    const auto winforms = blocksOf(DialogFramework::Winforms, request);
    const auto vclCpp = blocksOf(DialogFramework::VclCpp, request);
    const auto delphi = blocksOf(DialogFramework::VclDelphi, request);
    EXPECT_TRUE(holds(mfc, "{dialogSettingControls}", "LTEXT           " + c.resourceLabel + ",")) << c.name;
    // The fragment starts after the control's id, which is derived from the name too, so only the
    // escaped name and the default value are compared here.
    EXPECT_TRUE(holds(mfc, "{dialogSettingReads}", ", values, " + c.cppName + ", L\"text\");")) << c.name;
    EXPECT_TRUE(holds(winforms, "{dialogSettingControls}", "->Text     = " + c.winformsCaption + ";")) << c.name;
    EXPECT_TRUE(holds(winforms, "{dialogSettingWrites}", "WriteText(values, " + c.cppName + ", ")) << c.name;
    EXPECT_TRUE(holds(vclCpp, "{dialogSettingObjects}", "    Caption = " + c.formCaption + "\r\n")) << c.name;
    EXPECT_TRUE(holds(vclCpp, "{dialogSettingWrites}", "values.WriteString(" + c.cppName + ", ")) << c.name;
    EXPECT_TRUE(holds(delphi, "{dialogSettingObjects}", "    Caption = " + c.formCaption + "\r\n")) << c.name;
    EXPECT_TRUE(holds(delphi, "{dialogSettingReads}", "ReadSettingString(settings, " + c.pascalName + ", 'text')"))
        << c.name;
  }
}

// A setting added at the end adds its own lines and changes none of the others (only the size of
// the dialog follows it), so that a regeneration merges beside the developer's edits.
TEST(DialogSettingsCode, ASettingAddedAtTheEndOnlyAddsLines) {
  // There must be a setting before the change as well: without one the blocks hold the line for no
  // settings, which would not be the start of the later text.
  const ProjectRequest before = requestWith({{"Gain", "12"}, {"Text", "abc"}});
  // Factor is added as a channel setting and so lands behind both device settings. As a number it
  // also adds a line to the checks; a string would leave that block unchanged and the test for a
  // following line end would fail.
  const ProjectRequest after = requestWith({{"Gain", "12"}, {"Text", "abc"}}, {{"Factor", "1.5"}});
  for (DialogFramework framework :
       {DialogFramework::Mfc, DialogFramework::Winforms, DialogFramework::VclCpp, DialogFramework::VclDelphi}) {
    const auto old = blocksOf(framework, before);
    for (const auto& [placeholder, text] : blocksOf(framework, after)) {
      // These two hold a bare number that grows with the rows, for example 94 with two MFC rows
      // and 114 with three, so the old text is not the start of the new one.
      if (placeholder == "{dialogButtonTop}" || placeholder == "{dialogHeight}") continue;
      // The line end after the old text shows that the addition starts on a new line and did not
      // lengthen the last one.
      EXPECT_TRUE(text.starts_with(old.at(placeholder) + "\r\n")) << placeholder << ":\n" << text;
    }
  }
}

// VCL is the one name that stands for two languages here; the flag then selects Delphi. A name
// without a framework gives an empty optional instead of a default choice.
TEST(DialogSettingsCode, FrameworkOfTheCompilerTarget) {
  EXPECT_EQ(dialogFrameworkFor("MFC", false), DialogFramework::Mfc);
  EXPECT_EQ(dialogFrameworkFor("Winforms", false), DialogFramework::Winforms);
  EXPECT_EQ(dialogFrameworkFor("VCL", false), DialogFramework::VclCpp);
  EXPECT_EQ(dialogFrameworkFor("VCL", true), DialogFramework::VclDelphi);
  EXPECT_EQ(dialogFrameworkFor("Unknown", false), std::nullopt);
}

}  // namespace
}  // namespace vlm
