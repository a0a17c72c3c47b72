/*
 * Checks that a merge is not disturbed when the developer's side has had its line ends converted.
 * The style detection and the rewriting of line ends are tested alone first, then whole merges
 * through mergeGeneratedFile, for source files and for project files. When the developer's file
 * has one style throughout, the generator's new lines are expected in that style; with mixed ends,
 * the lines keep the bytes they came with.
 */
#include <gtest/gtest.h>

#include <string>

#include "merge/FileMerge.h"
#include "merge/LineEnds.h"
#include "MergeFixtures.h"

namespace vlm {
namespace {

using testing::Edit;
using testing::edited;
using testing::FillValues;
using testing::filledTemplate;

std::string lf(const std::string& text) { return withLineEnds(text, LineEndStyle::Lf); }
std::string crLf(const std::string& text) { return withLineEnds(text, LineEndStyle::CrLf); }

TEST(LineEnds, TellsTheStyleAndRewritesEveryLineEnd) {
  EXPECT_EQ(lineEndStyleOf(""), LineEndStyle::None);
  EXPECT_EQ(lineEndStyleOf("one line"), LineEndStyle::None);
  EXPECT_EQ(lineEndStyleOf("a\nb\n"), LineEndStyle::Lf);
  EXPECT_EQ(lineEndStyleOf("a\r\nb"), LineEndStyle::CrLf);
  EXPECT_EQ(lineEndStyleOf("a\r\nb\n"), LineEndStyle::Mixed);
  EXPECT_EQ(lineEndStyleOf("a\rb\n"), LineEndStyle::Lf);  // a lone CR is part of its line

  EXPECT_EQ(withLineEnds("a\r\nb\nc", LineEndStyle::Lf), "a\nb\nc");
  EXPECT_EQ(withLineEnds("a\r\nb\nc\n", LineEndStyle::CrLf), "a\r\nb\r\nc\r\n");
  // An LF that already follows a CR gets no second CR, so only the first of these two line ends
  // grows.
  EXPECT_EQ(withLineEnds("\n\r\n", LineEndStyle::CrLf), "\r\n\r\n");
  EXPECT_EQ(withLineEnds("a\rb\r\n", LineEndStyle::Lf), "a\rb\n");
}

// A file whose line ends the developer's side changed, merged with a generator change elsewhere.
struct LineEndCase {
  const char* name;
  const char* path;  // the file name decides how it is merged
  std::string base;
  std::string developer;
  std::string generated;
  std::string merged;
};

// These constants are read while kLineEndCases is initialized, so they have to stay above it.
const std::string kSource = "int a;\r\nint b;\r\nint c;\r\n";
const std::string kSourceDeveloper = "int a;\nint b = 2;\nint c;\n";       // LF, and an edit
const std::string kSourceGenerated = "int a;\r\nint b;\r\nint c;\r\nint d;\r\n";  // a line more

const std::string kVc9 = "VisualC 2008 (VC 9.0)";
const std::string kVc9Project = "Templates/CPP/VC9_0/VlmPluginVC9_0.vcproj";
const Edit kOwnSourceFile{"RelativePath=\".\\PluginExports.def\"\r\n\t\t\t\t>\r\n\t\t\t</File>\r\n",
                          "RelativePath=\".\\PluginExports.def\"\r\n\t\t\t\t>\r\n\t\t\t</File>\r\n"
                          "\t\t\t<File\r\n\t\t\t\tRelativePath=\".\\Camera.cpp\"\r\n\t\t\t\t>\r\n\t\t\t</File>\r\n"};

std::string vc9(bool withActions) { return filledTemplate(kVc9Project, kVc9, FillValues{R"(C:\Sdk\include)", "CamSerial", withActions}); }

// In the first row the LF conversion touches every line, yet only "int b = 2;" counts as the
// developer's edit, and the generator's "int d;" arrives ending in LF. The second row has the
// conversion alone and takes over the generator's whole text in LF.
const LineEndCase kLineEndCases[] = {
    {"SourceTurnedToLf", "Cam.cpp", kSource, kSourceDeveloper, kSourceGenerated,
     "int a;\nint b = 2;\nint c;\nint d;\n"},
    {"SourceTurnedToLfOnly", "Cam.cpp", kSource, lf(kSource), kSourceGenerated, lf(kSourceGenerated)},
    {"LfSourceTurnedToCrLf", "Cam.pas", lf(kSource), crLf(lf(kSourceDeveloper)), lf(kSourceGenerated),
     "int a;\r\nint b = 2;\r\nint c;\r\nint d;\r\n"},
};

class LineEndMerge : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEndMerge, MergesInTheDevelopersLineEnds) {
  const LineEndCase& scenario = GetParam();
  const MergeResult result = mergeGeneratedFile(scenario.path, scenario.base, scenario.developer, scenario.generated);
  // The message is evaluated only when the check fails, so a clean result does not reach front()
  // on an empty list.
  EXPECT_TRUE(result.clean()) << result.conflicts.front().where;
  EXPECT_EQ(result.merged, scenario.merged);
}

INSTANTIATE_TEST_SUITE_P(Files, LineEndMerge, ::testing::ValuesIn(kLineEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The project files are read from the SDK's templates inside the tests, not while the program starts.
TEST(LineEndMerge, ProjectFileTurnedToLfTakesTheGeneratorsNewFileInLf) {
  // Base and developer differ in line ends alone, so the expected result is the generator's file
  // in LF.
  const MergeResult result = mergeGeneratedFile("Cam.vcproj", vc9(false), lf(vc9(false)), vc9(true));
  ASSERT_TRUE(result.clean());
  EXPECT_EQ(result.merged, lf(vc9(true)));
}

TEST(LineEndMerge, ProjectFileTurnedToLfTakesANewFileAndKeepsTheDevelopersOwn) {
  const std::string base = vc9(false);
  // The edit is written with CR LF, so it is applied before the conversion; after lf() its text
  // would not be found.
  const std::string developer = lf(edited(vc9(false), {kOwnSourceFile}));
  const MergeResult result = mergeGeneratedFile("Cam.vcproj", base, developer, vc9(true));
  ASSERT_TRUE(result.clean());
  EXPECT_EQ(lineEndStyleOf(result.merged), LineEndStyle::Lf);
  EXPECT_NE(result.merged.find("RelativePath=\".\\Camera.cpp\""), std::string::npos);
  EXPECT_NE(result.merged.find("RelativePath=\".\\PluginActions.cpp\""), std::string::npos);
}

TEST(LineEndMerge, AFileOfMixedLineEndsIsMergedAsItIs) {
  // Only the middle line was turned into LF: the developer changed that line, nothing else.
  const MergeResult result = mergeGeneratedFile("Cam.cpp", kSource, "int a;\r\nint b;\nint c;\r\n", kSourceGenerated);
  ASSERT_TRUE(result.clean());
  // The line with d keeps the generator's CR LF, since a developer's file with both styles names
  // no single style to convert to.
  EXPECT_EQ(result.merged, "int a;\r\nint b;\nint c;\r\nint d;\r\n");
}

}  // namespace
}  // namespace vlm
