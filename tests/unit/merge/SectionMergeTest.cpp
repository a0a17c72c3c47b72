/*
 * Checks the three-way merge of files built from section headings and key=value lines, on Delphi 7
 * option and desktop templates. Each row describes the generator's and the developer's changes as
 * edits to a filled template; the test builds the three texts from them, runs mergeSections and
 * compares the result with the developer's file after the expected edits. The developer's order
 * and spelling are therefore part of what is expected. Files of another shape have to give no
 * result at all.
 */
#include <gtest/gtest.h>

#include "merge/SectionMerge.h"
#include "unit/codegen/TextCompare.h"
#include "unit/merge/MergeFixtures.h"

namespace vlm {
namespace {

using testing::conflictBlock;
using testing::Edit;
using testing::edited;
using testing::FillValues;
using testing::filledTemplate;

constexpr const char* kDelphi7 = "Delphi 7";
constexpr const char* kOptions = "Templates/Delphi/Delphi7/VlmPluginDelphi7.dof";
constexpr const char* kDesktop = "Templates/Delphi/Delphi7/VlmPluginDelphi7.dsk";

const std::string kWiderIncludePath = R"(C:\Sdk\include;C:\Projects\include)";
const FillValues kPlain{};
const FillValues kWiderIncludes{kWiderIncludePath, "CamSerial", false};
// A second changed value lets one row test two generated changes at once.
const FillValues kWiderIncludesNewSerial{kWiderIncludePath, "CamSerial2", false};

// The line end is part of the search text, so that a longer path list does not match.
const Edit kSearchPathWidened{"SearchPath=C:\\Sdk\\include\r\n", "SearchPath=" + kWiderIncludePath + "\r\n"};

struct ExpectedConflict {
  std::string where;
  std::string developerLine;  // the developer's line the conflict is about
};

struct SectionCase {
  const char* name;
  const char* file;
  // What the generator changes against the base, which is filled with the default values.
  FillValues generatedValues;
  std::vector<Edit> generatedEdits;
  std::vector<Edit> developerEdits;  // made to the base
  std::vector<Edit> expectedEdits;   // made to the developer's file
  std::vector<ExpectedConflict> conflicts;
};

// Keys are matched without regard to case or place: EXEDESCRIPTION, moved up by the developer,
// takes the generator's new value under the developer's spelling. A key the developer removed
// stays away while the generator leaves it as it was. When the generator removes Launcher and
// UseLauncher and the developer had set UseLauncher=1, the untouched Launcher goes and only
// UseLauncher becomes a conflict, with an empty generator side.
const SectionCase kCases[] = {
    {"DeveloperOptionAndGeneratedValuesBothSurvive", kOptions, kWiderIncludesNewSerial, {},
     {{"\r\nO=1\r\n", "\r\nO=0\r\n"}},
     {kSearchPathWidened, {"CamSerial", "CamSerial2", true}}, {}},
    {"GeneratedKeyAndSectionAreAddedWhereTheGeneratorHasThem", kOptions, kPlain,
     {{"MapFile=0\r\n", "MapFile=0\r\nDebugInfo=1\r\n"},
      {"\r\n[Version Info]\r\n", "\r\n[Excluded Packages]\r\nC:\\Sdk\\Bin\\extra.bpl=Extra\r\n\r\n[Version Info]\r\n"}},
     {{"UsePackages=0\r\n", "UsePackages=0\r\nShowHints=1\r\n"}},
     {{"MapFile=0\r\n", "MapFile=0\r\nDebugInfo=1\r\n"},
      {"\r\n[Version Info]\r\n", "\r\n[Excluded Packages]\r\nC:\\Sdk\\Bin\\extra.bpl=Extra\r\n\r\n[Version Info]\r\n"}},
     {}},
    {"DevelopersOrderCaseAndCommentsAreKept", kOptions, kPlain,
     {{"ExeDescription=Velmorand recording plugin Cam\r\n", "ExeDescription=Velmorand recording plugin Cam (beta)\r\n"}},
     {{"MapFile=0\r\nOutputObjs=0\r\nImageBase=4194304\r\nExeDescription=Velmorand recording plugin Cam\r\n",
       "EXEDESCRIPTION=Velmorand recording plugin Cam\r\n; keep the image base\r\nImageBase=4194304\r\n"
       "mapfile=0\r\nOutputObjs=0\r\n"}},
     {{"EXEDESCRIPTION=Velmorand recording plugin Cam\r\n", "EXEDESCRIPTION=Velmorand recording plugin Cam (beta)\r\n"}},
     {}},
    {"DeveloperRemovedKeyStaysRemoved", kOptions, kWiderIncludes, {},
     {{"PackageDLLOutputDir=\r\n", ""}},
     {kSearchPathWidened}, {}},
    {"GeneratorRemovesKeysTheDeveloperLeftAloneOrChanged", kOptions, kPlain,
     {{"Launcher=\r\nUseLauncher=0\r\n", ""}},
     {{"UseLauncher=0\r\n", "UseLauncher=1\r\n"}},
     {{"Launcher=\r\nUseLauncher=1\r\n", conflictBlock("UseLauncher=1\r\n", "")}},
     {{"key UseLauncher in [Parameters]", "UseLauncher=1\r\n"}}},
    {"SameKeyChangedBothWaysIsAConflict", kOptions, kWiderIncludes, {},
     {{"SearchPath=C:\\Sdk\\include\r\n", "SearchPath=C:\\MyIncludes\r\n"}},
     {{"SearchPath=C:\\MyIncludes\r\n",
       conflictBlock("SearchPath=C:\\MyIncludes\r\n", "SearchPath=" + kWiderIncludePath + "\r\n")}},
     {{"key SearchPath in [Directories]", "SearchPath=C:\\MyIncludes\r\n"}}},
    {"DesktopFileCursorAndGeneratedModule", kDesktop, kPlain,
     {{"Module1=PluginMain.pas\r\n", "Module1=PluginMain.pas\r\nModule2=PluginActions.pas\r\n"},
      {"Count=2\r\n", "Count=3\r\n"}},
     {{"CursorY=1\r\n", "CursorY=120\r\n"}, {"TopLine=1\r\n", "TopLine=100\r\n"}},
     {{"Module1=PluginMain.pas\r\n", "Module1=PluginMain.pas\r\nModule2=PluginActions.pas\r\n"},
      {"Count=2\r\n", "Count=3\r\n"}},
     {}},
};

// Without this GoogleTest would print the row as raw bytes.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class SectionMergeScenario : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionMergeScenario, MergesAsDocumented) {
  const SectionCase& c = GetParam();
  const std::string base = filledTemplate(c.file, kDelphi7);
  const std::string developer = edited(base, c.developerEdits);
  // The values go in before the edits, so the edits have to match the text as already filled.
  const std::string generated = edited(filledTemplate(c.file, kDelphi7, c.generatedValues), c.generatedEdits);

  const std::optional<MergeResult> result = mergeSections(base, developer, generated);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(testing::sameText(result->merged, edited(developer, c.expectedEdits)));
  // Fatal on a mismatch, because the loop indexes both lists with one counter.
  ASSERT_EQ(result->conflicts.size(), c.conflicts.size());
  for (std::size_t i = 0; i < c.conflicts.size(); ++i) {
    EXPECT_EQ(result->conflicts[i].where, c.conflicts[i].where);
    // The line is counted in the developer's file, where no markers or generated lines have moved
    // it.
    EXPECT_EQ(result->conflicts[i].line, testing::lineOf(developer, c.conflicts[i].developerLine));
    EXPECT_EQ(result->conflicts[i].developer, c.conflicts[i].developerLine);
  }
}

INSTANTIATE_TEST_SUITE_P(OptionFiles, SectionMergeScenario, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

TEST(SectionMerge, TheSameFileThreeTimesIsThatFile) {
  for (const char* file : {kOptions, kDesktop}) {
    const std::string text = filledTemplate(file, kDelphi7);
    const std::optional<MergeResult> result = mergeSections(text, text, text);
    ASSERT_TRUE(result.has_value()) << file;
    EXPECT_TRUE(result->clean());
    // With nothing changed on either side the layout has to come back byte for byte.
    EXPECT_EQ(result->merged, text);
  }
}

TEST(SectionMerge, GivesNothingForFilesOfAnotherShape) {
  const std::string good = "[Compiler]\r\nA=8\r\n";
  const std::string others[] = {
      filledTemplate("Templates/Delphi/Delphi7/VlmPluginDelphi7.cfg", kDelphi7),  // one option per line
      "<?xml version=\"1.0\"?>\r\n<Project/>\r\n",
      "A=8\r\n[Compiler]\r\n",  // a key before the first section
      "",
  };
  for (const std::string& other : others) {
    // The odd file takes each of the three places in turn, since one unsuitable side is enough to
    // refuse the merge.
    EXPECT_FALSE(mergeSections(other, good, good).has_value()) << other;
    EXPECT_FALSE(mergeSections(good, other, good).has_value()) << other;
    EXPECT_FALSE(mergeSections(good, good, other).has_value()) << other;
  }
}

}  // namespace
}  // namespace vlm
