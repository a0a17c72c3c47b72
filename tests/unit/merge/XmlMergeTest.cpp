/*
 * Checks the reader for XML project files and the three-way merge of such files. The table rows
 * start from a filled template, derive the developer's and the generator's files by text edits,
 * and compare what mergeXml returns with the developer's file after further edits, so the
 * developer's layout, attribute order and quotes count as well as the content. Later tests cover
 * unchanged round trips, refused texts, the parts a tag is read into, and bytes beyond ASCII. The
 * edits depend on the exact spelling of the templates: one whose text is not found fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "merge/XmlDocument.h"
#include "merge/XmlMerge.h"
#include "unit/codegen/TextCompare.h"
#include "unit/merge/MergeFixtures.h"

namespace vlm {
namespace {

using testing::conflictBlock;
using testing::Edit;
using testing::edited;
using testing::FillValues;
using testing::filledTemplate;

constexpr const char* kVc8 = "VisualC 2005 (VC 8.0)";
constexpr const char* kVc8Project = "Templates/CPP/VC8_0/VlmPluginVC8_0.vcproj";
constexpr const char* kCb2009 = "CBuilder 2009 Codegear RAD Studio";
constexpr const char* kCb2009Project = "Templates/CPP/CB2009/VlmPluginCB2009.cbproj";
constexpr const char* kDelphi2009 = "Delphi 2009 - Codegear RAD Studio";
constexpr const char* kDelphi2009Project = "Templates/Delphi/Delphi2009/Delphi2009.dproj";
constexpr const char* kDelphi2006 = "Delphi 2006 - BDS";
constexpr const char* kDelphi2006Project = "Templates/Delphi/Delphi2006/Delphi2006.bdsproj";
constexpr const char* kBcb6 = "CBuilder 6";
constexpr const char* kBcb6Project = "Templates/CPP/BCB6/VlmPluginBCB6.bpr";

const std::string kWiderIncludePath = R"(C:\Sdk\include;C:\Projects\include)";
const FillValues kPlain{};
// Ticking the action makes the fixtures list PluginActions.cpp. From kPlain to this the generator
// adds an entry; the other way round it removes one.
const FillValues kWithActions{R"(C:\Sdk\include)", "CamSerial", true};
const FillValues kWiderIncludes{kWiderIncludePath, "CamSerial", false};
const FillValues kWiderIncludesWithActions{kWiderIncludePath, "CamSerial", true};

// Include paths as they stand in the attributes and texts of a project file.
const Edit kIncludesWidenedInAttributes{R"(C:\Sdk\include")", kWiderIncludePath + "\"", true};
// The search text runs on to the macro that follows the path, so a path that stands alone in a
// text is not touched; the Delphi 2006 row has its own edit for that.
const Edit kIncludesWidenedInText{R"(C:\Sdk\include;$()", kWiderIncludePath + ";$(", true};

// ---- Visual C++ 8 ----

const std::string kDefinitionFile = "RelativePath=\".\\PluginExports.def\"\r\n\t\t\t\t>\r\n\t\t\t</File>";
// The extra blank before the closing tag is part of the expected bytes, because a new entry goes
// into the merged file with its own inner layout.
const std::string kActionsFile =  // the generator's entry, as it writes it
    "<File\r\n\t\t\t\tRelativePath=\".\\PluginActions.cpp\"\r\n\t\t\t\t>\r\n\t\t\t </File>";
const std::string kHelpersFile = "\r\n\t\t\t<File\r\n\t\t\t\tRelativePath=\".\\Helpers.cpp\"\r\n\t\t\t\t>\r\n\t\t\t</File>";
// The same entry after a developer excluded it from the Debug build; the added child is what makes
// a later removal by the generator a conflict.
const std::string kExcludedActionsFile =
    "<File\r\n\t\t\t\tRelativePath=\".\\PluginActions.cpp\"\r\n\t\t\t\t>\r\n"
    "\t\t\t\t<FileConfiguration\r\n\t\t\t\t\tName=\"Debug|Win32\"\r\n\t\t\t\t\tExcludedFromBuild=\"true\"\r\n\t\t\t\t\t/>\r\n"
    "\t\t\t </File>";

// Gives the whole compiler tool of the Debug configuration with only the include path left open.
// The fixed attributes, such as the _DEBUG definition, make the text fit a single place in the
// file, which an edit without "all" requires. It begins with its indentation and has no final line
// break, so callers add one where whole lines are meant.
std::string debugCompilerTool(const std::string& includes) {
  return "\t\t\t<Tool\r\n\t\t\t\tName=\"VCCLCompilerTool\"\r\n\t\t\t\tOptimization=\"0\"\r\n"
         "\t\t\t\tAdditionalIncludeDirectories=\"" + includes + "\"\r\n"
         "\t\t\t\tPreprocessorDefinitions=\"WIN32;_WINDOWS;_DEBUG;_USRDLL\"\r\n\t\t\t\tRuntimeLibrary=\"3\"\r\n"
         "\t\t\t\tWarningLevel=\"3\"\r\n\t\t\t\tDebugInformationFormat=\"3\"\r\n\t\t\t/>";
}

// The project as the IDE saves it again: two blanks per level, the Debug configuration's
// attributes on one line in another order, each empty File as one tag.
const std::vector<Edit> kVc8Resaved = {
    {"\t", "  ", true},
    {"<Configuration\r\n      Name=\"Debug|Win32\"\r\n      OutputDirectory=\"C:\\Plugins\\Debug\"\r\n"
     "      IntermediateDirectory=\"$(ConfigurationName)\\$(ProjectName)\"\r\n      ConfigurationType=\"2\"\r\n"
     "      UseOfMFC=\"0\"\r\n      CharacterSet=\"1\"\r\n      >",
     "<Configuration CharacterSet=\"1\" Name=\"Debug|Win32\" UseOfMFC=\"0\" ConfigurationType=\"2\" "
     "IntermediateDirectory=\"$(ConfigurationName)\\$(ProjectName)\" OutputDirectory='C:\\Plugins\\Debug'>"},
    {"\r\n        >\r\n      </File>", "\r\n        />", true},
};

// Its filter for rc;ico;bmp holds no file, which the row about an empty filter needs.
const char* const kDialogProject = "TemplatesSettingsDialog/CPP/VC8_0_CPP_CLI/VlmPluginDialogCLR.vcproj";
// Conflict places are paths from the root, and an element can be shown with an attribute that
// tells it from its siblings, here Name. Cam is the project name the fixtures fill in.
const std::string kVcPath = "<VisualStudioProject Name=\"Cam\">";

// ---- C++Builder 2009, Delphi 2009 ----

const std::string kMainCppItem = "<BuildOrder>0</BuildOrder>\r\n\t\t</CppCompile>";
const std::string kActionsCppItem =  // the generator's entry, as it writes it
    "<CppCompile Include=\"PluginActions.cpp\">\r\n \t\t            <BuildOrder>1</BuildOrder>\r\n\t\t\t</CppCompile>";
const std::string kMainUnitItem = "<DCCReference Include=\"PluginMain.pas\"/>";

// ---- C++Builder 6 ----

const std::string kBcb6MainFile = "UNITNAME=\"Cam\" CONTAINERID=\"CCompiler\" DESIGNCLASS=\"\" LOCALCOMMAND=\"\"/>";
const std::string kBcb6ActionsFile =
    "<FILE FILENAME=\"PluginActions.cpp\" FORMNAME=\"\" UNITNAME=\"PluginActions\" CONTAINERID=\"CCompiler\" "
    "DESIGNCLASS=\"\" LOCALCOMMAND=\"\"/>";

struct ExpectedConflict {
  std::string where;
  std::string developerLineStart;  // text of the developer's file that begins the conflict's line
};

struct XmlCase {
  const char* name;
  const char* file;
  const char* compiler;
  // The removal rows fill the base with the action ticked and the generated file without it.
  FillValues baseValues;
  FillValues generatedValues;
  std::vector<Edit> generatedEdits;  // a generator change the fill values do not make
  std::vector<Edit> developerEdits;  // made to the base
  std::vector<Edit> expectedEdits;   // made to the developer's file: what the merge makes of it
  std::vector<ExpectedConflict> conflicts;
};

// Edits of a row apply in order: once the resaved layout has turned tabs into blanks, later search
// texts are written with blanks. Entries are matched by what they name, not by their bytes. If
// both sides add a CppCompile for PluginActions.cpp with build order 1, it is listed once despite
// different indentation; with 4 against 1 only the BuildOrder line becomes a conflict. In the
// conflict over the include path, the developer's Debug tool no longer holds the old path, so
// widening the paths changes the other places and the Debug tool alone gets a block.
const XmlCase kCases[] = {
    {"DeveloperFileAndGeneratedActionsFileBothSurvive", kVc8Project, kVc8, kPlain, kWithActions, {},
     {{kDefinitionFile, kDefinitionFile + kHelpersFile}},
     {{kDefinitionFile, kDefinitionFile + "\r\n\t\t\t" + kActionsFile}}, {}},
    {"ChangedCompilerOptionAndGeneratedChangeElsewhere", kVc8Project, kVc8, kPlain, kWiderIncludesWithActions, {},
     {{"Optimization=\"0\"", "Optimization=\"1\""}},
     {kIncludesWidenedInAttributes, {kDefinitionFile, kDefinitionFile + "\r\n\t\t\t" + kActionsFile}}, {}},
    {"ResavedLayoutAloneIsNoChange", kVc8Project, kVc8, kPlain, kPlain, {}, kVc8Resaved, {}, {}},
    {"ResavedLayoutAndGeneratedChange", kVc8Project, kVc8, kPlain, kWiderIncludesWithActions, {}, kVc8Resaved,
     {kIncludesWidenedInAttributes,
      {"RelativePath=\".\\PluginExports.def\"\r\n        />",
       "RelativePath=\".\\PluginExports.def\"\r\n        />\r\n      "
       "<File\r\n      \tRelativePath=\".\\PluginActions.cpp\"\r\n      \t>\r\n       </File>"}},
     {}},
    {"EmptyFilterSavedAsOneTagTakesTheGeneratedFileInItsLayout", kDialogProject, kVc8, kPlain, kPlain,
     {{"Filter=\"rc;ico;bmp\"\r\n\t\t\t>\r\n",
       "Filter=\"rc;ico;bmp\"\r\n\t\t\t>\r\n\t\t\t<File\r\n\t\t\t\tRelativePath=\".\\app.ico\"\r\n\t\t\t\t>\r\n"
       "\t\t\t</File>\r\n"}},
     {{"\t", "  ", true}, {"Filter=\"rc;ico;bmp\"\r\n      >\r\n    </Filter>", "Filter=\"rc;ico;bmp\"\r\n      />"}},
     {{"Filter=\"rc;ico;bmp\"\r\n      />",
       "Filter=\"rc;ico;bmp\"\r\n      >\r\n    \t<File\r\n    \t\tRelativePath=\".\\app.ico\"\r\n    \t\t>\r\n"
       "    \t</File>\r\n    </Filter>"}},
     {}},
    {"SameAttributeChangedBothWaysIsAConflict", kVc8Project, kVc8, kPlain, kWiderIncludes, {},
     {{debugCompilerTool(R"(C:\Sdk\include)"), debugCompilerTool(R"(C:\MyIncludes)")}},
     {kIncludesWidenedInAttributes,
      {"\r\n" + debugCompilerTool(R"(C:\MyIncludes)") + "\r\n",
       "\r\n" + conflictBlock(debugCompilerTool(R"(C:\MyIncludes)") + "\r\n",
                              debugCompilerTool(kWiderIncludePath) + "\r\n")}},
     {{"attribute AdditionalIncludeDirectories of " + kVcPath +
           "/<Configurations>/<Configuration Name=\"Debug|Win32\">/<Tool Name=\"VCCLCompilerTool\">",
       debugCompilerTool(R"(C:\MyIncludes)")}}},
    {"GeneratorRemovesAnEntryTheDeveloperLeftAlone", kVc8Project, kVc8, kWithActions, kPlain, {},
     {{kDefinitionFile, kDefinitionFile + kHelpersFile}},
     {{"\r\n\t\t\t" + kActionsFile, ""}}, {}},
    {"GeneratorRemovesAnEntryTheDeveloperEditedIsAConflict", kVc8Project, kVc8, kWithActions, kPlain, {},
     {{kActionsFile, kExcludedActionsFile}},
     {{"\r\n\t\t\t" + kExcludedActionsFile + "\r\n",
       "\r\n" + conflictBlock("\t\t\t" + kExcludedActionsFile + "\r\n", "")}},
     {{kVcPath + "/<Files>/<Filter Name=\"Source Files\">/<File RelativePath=\".\\PluginActions.cpp\">: "
                 "the generator removes it, the developer changed it",
       "\t\t\t" + kExcludedActionsFile}}},
    {"CbprojGeneratedItemAndDeveloperOption", kCb2009Project, kCb2009, kPlain, kWithActions, {},
     {{"<BCC_wpar>false</BCC_wpar>", "<BCC_wpar>true</BCC_wpar>"}},
     {{kMainCppItem, kMainCppItem + "\r\n\t\t" + kActionsCppItem}}, {}},
    {"CbprojItemAddedByBothSidesIsListedOnce", kCb2009Project, kCb2009, kPlain, kWithActions, {},
     {{kMainCppItem, kMainCppItem + "\r\n\t\t<CppCompile Include=\"PluginActions.cpp\">\r\n"
                                    "\t\t\t<BuildOrder>1</BuildOrder>\r\n\t\t</CppCompile>"}},
     {}, {}},
    {"CbprojItemAddedByBothSidesDifferentlyIsAConflict", kCb2009Project, kCb2009, kPlain, kWithActions, {},
     {{kMainCppItem, kMainCppItem + "\r\n\t\t<CppCompile Include=\"PluginActions.cpp\">\r\n"
                                    "\t\t\t<BuildOrder>4</BuildOrder>\r\n\t\t</CppCompile>"}},
     {{"\r\n\t\t\t<BuildOrder>4</BuildOrder>\r\n",
       "\r\n" + conflictBlock("\t\t\t<BuildOrder>4</BuildOrder>\r\n", "\t\t\t<BuildOrder>1</BuildOrder>\r\n")}},
     {{"text of <Project>/<ItemGroup>/<CppCompile Include=\"PluginActions.cpp\">/<BuildOrder>",
       "\t\t\t<BuildOrder>4</BuildOrder>"}}},
    {"DprojUnitAddedByBothSidesInTwoSpellings", kDelphi2009Project, kDelphi2009, kPlain, kWiderIncludes,
     {{kMainUnitItem, kMainUnitItem + "\r\n\t\t<DCCReference Include=\"PluginTools.pas\"/>"}},
     {{kMainUnitItem, kMainUnitItem + "\r\n\t\t<DCCReference Include=\"PluginTools.pas\"></DCCReference>"}},
     {kIncludesWidenedInText}, {}},
    {"BdsprojCompilerOptionAndGeneratedSearchPath", kDelphi2006Project, kDelphi2006, kPlain, kWiderIncludes, {},
     {{"<Compiler Name=\"O\">True</Compiler>", "<Compiler Name=\"O\">False</Compiler>"}},
     {{R"(<Directories Name="SearchPath">C:\Sdk\include</Directories>)",
       "<Directories Name=\"SearchPath\">" + kWiderIncludePath + "</Directories>"}},
     {}},
    {"BprIdeOptionsMergeKeyByKey", kBcb6Project, kBcb6, kPlain, {R"(C:\Sdk\include)", "CamSerial2", true}, {},
     {{"RemoteHost=\r\n", "RemoteHost=lab-pc\r\n"},
      {"<USERDEFINES value=\"_DEBUG;_NO_VCL\"/>", "<USERDEFINES value=\"_DEBUG;_NO_VCL;CAM_TRACE\"/>"}},
     {{"CamSerial", "CamSerial2", true}, {kBcb6MainFile, kBcb6MainFile + "\r\n      " + kBcb6ActionsFile}}, {}},
};

void PrintTo(const XmlCase& c, std::ostream* os) { *os << c.name; }

class XmlMergeScenario : public ::testing::TestWithParam<XmlCase> {};

TEST_P(XmlMergeScenario, MergesAsDocumented) {
  const XmlCase& c = GetParam();
  const std::string base = filledTemplate(c.file, c.compiler, c.baseValues);
  const std::string developer = edited(base, c.developerEdits);
  const std::string generated = edited(filledTemplate(c.file, c.compiler, c.generatedValues), c.generatedEdits);
  // Built from the developer's file and not from the base, so whatever the developer did stays
  // expected unless an edit replaces it.
  const std::string expected = edited(developer, c.expectedEdits);

  const std::optional<MergeResult> result = mergeXml(base, developer, generated);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(testing::sameText(result->merged, expected));
  ASSERT_EQ(result->conflicts.size(), c.conflicts.size());
  for (std::size_t i = 0; i < c.conflicts.size(); ++i) {
    EXPECT_EQ(result->conflicts[i].where, c.conflicts[i].where);
    EXPECT_EQ(result->conflicts[i].line, testing::lineOf(developer, c.conflicts[i].developerLineStart));
  }
  // A conflict's marker lines are not XML, so only a merge without conflicts can be read again.
  if (result->clean()) {
    EXPECT_TRUE(readXml(result->merged).has_value()) << "the merged file is not well-formed";
  }
}

// The row name ends up in the test name, which allows only letters, digits and underscores and has
// to be unique within the table.
INSTANTIATE_TEST_SUITE_P(ProjectFiles, XmlMergeScenario, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<XmlCase>& info) { return std::string(info.param.name); });

TEST(XmlMerge, ConflictSidesAreTheDevelopersAndTheGeneratorsLines) {
  // The row is found by its name, so renaming it in kCases means changing it here too. Going
  // through string_view compares the characters and not the pointers.
  const XmlCase& c = *std::find_if(std::begin(kCases), std::end(kCases), [](const XmlCase& row) {
    return std::string_view(row.name) == "SameAttributeChangedBothWaysIsAConflict";
  });
  const std::string base = filledTemplate(c.file, c.compiler, c.baseValues);
  const std::string developer = edited(base, c.developerEdits);
  const std::optional<MergeResult> result =
      mergeXml(base, developer, filledTemplate(c.file, c.compiler, c.generatedValues));
  ASSERT_TRUE(result.has_value());
  ASSERT_EQ(result->conflicts.size(), 1u);
  // Although a single attribute is in dispute, both sides hold the complete lines of the tool,
  // with the final line break, just as they stand between the markers.
  EXPECT_EQ(result->conflicts[0].developer, debugCompilerTool(R"(C:\MyIncludes)") + "\r\n");
  EXPECT_EQ(result->conflicts[0].generated, debugCompilerTool(kWiderIncludePath) + "\r\n");
}

// Every XML project file of the sample SDK: read and written back byte for byte, and merged with
// itself into itself.
TEST(XmlMerge, EveryProjectFileReadsAndMergesUnchanged) {
  const std::pair<const char*, const char*> files[] = {
      {kVc8Project, kVc8},
      {"Templates/CPP/VC8_0/VlmPluginVC8_0.vcproj._UserConfig_.user", kVc8},
      {"Templates/CPP/VC7_1/VlmPluginVC7_1.vcproj", "VisualC 2003 (VC 7.1)"},
      {"Templates/CPP/VC9_0/VlmPluginVC9_0.vcproj", "VisualC 2008 (VC 9.0)"},
      {"Templates/CPP/VC9_0_CPP_CLI/VlmPluginVC9_0_CPP_CLI.vcproj", "VisualC 2008 (VC 9.0) C++/CLI - managed"},
      {"TemplatesSettingsDialog/CPP/VC8_0_CPP_CLI/VlmPluginDialogCLR.vcproj", kVc8},
      {kCb2009Project, kCb2009},
      {"Templates/CPP/CB2009/VlmPluginCB2009.cbproj.local", kCb2009},
      {kDelphi2009Project, kDelphi2009},
      {kDelphi2006Project, kDelphi2006},
      {"Templates/Delphi/Delphi2006/Delphi2006.bdsproj.local", kDelphi2006},
      {kBcb6Project, kBcb6},
  };
  for (const auto& [file, compiler] : files) {
    // Names the file in failures from this round; a failed ASSERT ends the whole test, so the
    // files after it are not checked.
    SCOPED_TRACE(file);
    const std::string text = filledTemplate(file, compiler, kWithActions);
    const std::optional<XmlDocument> document = readXml(text);
    ASSERT_TRUE(document.has_value());
    std::string written;
    // Joining the nodes gives the text back when they cover it in order, without gaps or overlaps;
    // that includes the white space between the tags.
    for (const XmlNode& node : document->nodes) written += node.bytes;
    EXPECT_EQ(written, text);
    // Writing a tag that nobody changed has to give the spelling it was read from.
    EXPECT_EQ(writeTag(document->root()->tag), document->root()->tag.bytes);
    const std::optional<MergeResult> result = mergeXml(text, text, text);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->clean());
    EXPECT_TRUE(testing::sameText(result->merged, text));
  }
}

struct MalformedCase {
  const char* name;
  const char* text;
};

// Each text breaks a rule of XML. The entity eacute, for example, is an HTML name that XML does
// not predefine, and a second root element or loose text after the root is not allowed. NoRoot has
// only a declaration and a comment, which make no document.
const MalformedCase kMalformed[] = {
    {"Empty", ""},
    {"NoRoot", "<?xml version=\"1.0\"?>\r\n<!-- nothing -->\r\n"},
    {"UnclosedElement", "<Project>\r\n\t<ItemGroup>\r\n</Project>\r\n"},
    {"MismatchedEndTag", "<Project>\r\n\t<ItemGroup></ItemGroups>\r\n</Project>\r\n"},
    {"UnquotedAttribute", "<Project>\r\n\t<Import Project=a.targets/>\r\n</Project>\r\n"},
    {"RepeatedAttribute", "<Project>\r\n\t<Import Project=\"a\" Project=\"b\"/>\r\n</Project>\r\n"},
    {"UnknownEntity", "<Project>\r\n\t<Name>A &eacute; B</Name>\r\n</Project>\r\n"},
    {"BareAmpersand", "<Project>\r\n\t<Name>A & B</Name>\r\n</Project>\r\n"},
    {"TwoRoots", "<Project/>\r\n<Project/>\r\n"},
    {"TextAfterRoot", "<Project/>\r\ntrailing\r\n"},
    {"SectionFile", "[Compiler]\r\nA=8\r\n"},
    {"UnclosedComment", "<Project>\r\n\t<!-- open\r\n</Project>\r\n"},
};

TEST(XmlMerge, GivesNothingWhenOneSideIsNotWellFormed) {
  const std::string good = "<Project>\r\n\t<Name>A</Name>\r\n</Project>\r\n";
  for (const MalformedCase& c : kMalformed) {
    SCOPED_TRACE(c.name);
    // First the reader alone, then the text in each of the three places: one unreadable side is
    // enough for no result.
    EXPECT_FALSE(readXml(c.text).has_value());
    EXPECT_FALSE(mergeXml(c.text, good, good).has_value());
    EXPECT_FALSE(mergeXml(good, c.text, good).has_value());
    EXPECT_FALSE(mergeXml(good, good, c.text).has_value());
  }
}

TEST(XmlMerge, GivesNothingWhenTheRootElementsDiffer) {
  EXPECT_FALSE(mergeXml("<Project/>", "<Project/>", "<BorlandProject/>").has_value());
}

TEST(XmlMerge, ReadsEachAttributeWithItsSpelling) {
  // Mixes apostrophes and quotes, blanks around one equals sign and a line break before the end,
  // so that a spelling lost while reading shows up when the tag is written again.
  const std::string text = "<Tool\r\n\tName = 'VCCLCompilerTool'  Optimization=\"0\"\r\n\t/>";
  const std::optional<XmlDocument> document = readXml(text);
  ASSERT_TRUE(document.has_value());
  const XmlTag& tag = document->root()->tag;
  ASSERT_EQ(tag.attributes.size(), 2u);
  EXPECT_EQ(tag.attributes[0].leading, "\r\n\t");
  EXPECT_EQ(tag.attributes[0].equals, " = ");
  EXPECT_EQ(tag.attributes[0].quote, '\'');
  EXPECT_EQ(tag.attributes[0].value, "VCCLCompilerTool");
  EXPECT_EQ(tag.attributes[1].leading, "  ");
  // What follows the last attribute, up to and including the closing bracket, is kept in one
  // piece.
  EXPECT_EQ(tag.tail, "\r\n\t/>");
  EXPECT_TRUE(tag.selfClosing);
  EXPECT_EQ(writeTag(tag), text);
}

TEST(XmlMerge, AChangedValueKeepsTheDevelopersQuotesAndEntities) {
  const std::string base = "<Tool Name=\"A\" Command=\"run &quot;x&quot;\"/>\r\n";
  // Attribute order and quoting differ from the base, but the values are equal once entities are
  // resolved, so only the generator changed Command.
  const std::string developer = "<Tool Command='run \"x\"' Name='A'/>\r\n";
  const std::string generated = "<Tool Name=\"A\" Command=\"run &quot;y&quot; &amp; more\"/>\r\n";
  const std::optional<MergeResult> result = mergeXml(base, developer, generated);
  ASSERT_TRUE(result.has_value());
  // The new value goes between the developer's apostrophes, at the developer's place in the tag,
  // with quotes and ampersand written as entities.
  EXPECT_EQ(result->merged, "<Tool Command='run &quot;y&quot; &amp; more' Name='A'/>\r\n");
}

// A hex escape takes in every hex digit that follows it. Here each is followed by a character that
// is none, such as n or a blank; a letter from a to f would need the literal split.
TEST(XmlMerge, BytesBeyondAsciiAreKeptAsTheyAre) {
  // Windows-1252: 0xF3 is a small o with acute accent, 0x80 the euro sign.
  const std::string base = "<Item Name=\"Descripci\xF3n\" Price=\"1\">Caf\xE9</Item>\r\n";
  // The developer changes the attribute and the generator the text of the same element on the same
  // line, and both changes have to survive without a conflict.
  const std::string developer = "<Item Name=\"Descripci\xF3n\" Price=\"2 \x80\">Caf\xE9</Item>\r\n";
  const std::string generated = "<Item Name=\"Descripci\xF3n\" Price=\"1\">Caf\xE9 cr\xE8me</Item>\r\n";
  const std::optional<MergeResult> result = mergeXml(base, developer, generated);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->clean());
  EXPECT_EQ(result->merged, "<Item Name=\"Descripci\xF3n\" Price=\"2 \x80\">Caf\xE9 cr\xE8me</Item>\r\n");
}

}  // namespace
}  // namespace vlm
