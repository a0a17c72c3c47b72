/*
 * Drives the line-based three-way merge through a table of small texts and checks the merged bytes
 * and the places of the conflicts. In each row a base, a developer's and a generator's text go
 * into mergeLines; changes that do not collide are combined, and a collision leaves both sides in
 * the result between markers. Conflict places count lines in the developer's text, not in the
 * merged one. Two further tests look at the contents of a conflict and at the line ends of the
 * markers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge/LineMerge.h"

namespace vlm {
namespace {

// One merge: the three texts, the merged text expected and where each conflict is expected.
struct Scenario {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::string base;
  std::string developer;
  std::string generated;
  std::string merged;
  // One entry per conflict, in the order of the text; an empty list means a clean merge.
  std::vector<std::string> conflictsWhere;
};

// Handlers as the main source has them, with CR LF.
const std::string kStartHandler = "void Plugin::OnStart()\r\n{\r\n}\r\n\r\n";
// Five lines where the empty handler has four; the line numbers expected below rest on these
// counts.
const std::string kStartFilled = "void Plugin::OnStart()\r\n{\r\n  Connect();\r\n}\r\n\r\n";
const std::string kStopHandler = "void Plugin::OnStop()\r\n{\r\n}\r\n\r\n";
const std::string kStopFilled = "void Plugin::OnStop()\r\n{\r\n  Disconnect();\r\n}\r\n\r\n";
// A last line that all three texts share, so that handlers are added or deleted before a known
// line.
const std::string kEnd = "// Actions end\r\n";

const Scenario kScenarios[] = {
    // One side only
    {"OnlyTheDeveloperChanged", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n", {}},
    {"OnlyTheGeneratorChanged", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n", "a\r\nc\r\nd\r\n", "a\r\nc\r\nd\r\n", {}},
    {"GenerationEqualsTheDevelopersFile", "a\r\nb\r\n", "a\r\nB\r\n", "a\r\nB\r\n", "a\r\nB\r\n", {}},

    // Both sides
    {"SameChangeOnBothSidesTakenOnce", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", "a\r\nX\r\nc\r\nd\r\ne\r\nF\r\n",
     "a\r\nX\r\nc\r\nD\r\ne\r\nf\r\n", "a\r\nX\r\nc\r\nD\r\ne\r\nF\r\n", {}},
    {"ChangesApartCombine", "1\r\n2\r\n3\r\n4\r\n5\r\n", "1\r\ntwo\r\n3\r\n4\r\n5\r\n", "1\r\n2\r\n3\r\n4\r\n",
     "1\r\ntwo\r\n3\r\n4\r\n", {}},
    {"ReplacementsThatTouchCombine", "a\r\nb\r\nc\r\nd\r\n", "a\r\nB\r\nc\r\nd\r\n", "a\r\nb\r\nC\r\nd\r\n",
     "a\r\nB\r\nC\r\nd\r\n", {}},
    {"InsertionRightBeforeTheOthersReplacement", "a\r\nb\r\nc\r\n", "a\r\nnew\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n",
     "a\r\nnew\r\nB\r\nc\r\n", {}},
    {"InsertionRightAfterTheOthersDeletion", "a\r\nb\r\nc\r\n", "a\r\nc\r\n", "a\r\nb\r\nnew\r\nc\r\n",
     "a\r\nnew\r\nc\r\n", {}},
    {"SameLineAddedAfterTheOthersReplacementTakenOnce", "a\r\nb\r\nc\r\n", "a\r\nnew\r\nc\r\n",
     "a\r\nb\r\nnew\r\nc\r\n", "a\r\nnew\r\nc\r\n", {}},
    {"SameLineAddedBeforeTheOthersReplacementTakenOnce", "a\r\nb\r\nc\r\n", "a\r\nnew\r\nb\r\nc\r\n",
     "a\r\nnew\r\nB\r\nc\r\n", "a\r\nnew\r\nB\r\nc\r\n", {}},
    {"FilledHandlerAndNewHandlerBothSurvive", kStartHandler + kEnd, kStartFilled + kEnd,
     kStartHandler + kStopHandler + kEnd, kStartFilled + kStopHandler + kEnd, {}},
    {"NewHandlerBeforeFilledHandler", kStopHandler + kEnd, kStopFilled + kEnd, kStartHandler + kStopHandler + kEnd,
     kStartHandler + kStopFilled + kEnd, {}},
    {"DeletedHandlerNextToAFilledOne", kStartHandler + kStopHandler + kEnd, kStartFilled + kStopHandler + kEnd,
     kStartHandler + kEnd, kStartFilled + kEnd, {}},

    // Conflicts
    {"DeletedHandlerThatTheDeveloperFilled", kStartHandler + kStopHandler + kEnd, kStartHandler + kStopFilled + kEnd,
     kStartHandler + kEnd,
     kStartHandler + "<<<<<<< developer\r\n" + kStopFilled + "=======\r\n>>>>>>> generator\r\n" + kEnd,
     {"lines 5-9"}},
    {"InsertionsAtTheSamePlace", "a\r\nb\r\n", "a\r\nX\r\nb\r\n", "a\r\nY\r\nb\r\n",
     "a\r\n<<<<<<< developer\r\nX\r\n=======\r\nY\r\n>>>>>>> generator\r\nb\r\n", {"line 2"}},
    {"SameLineChangedDifferently", "a\r\nb\r\nc\r\n", "a\r\nB1\r\nc\r\n", "a\r\nB2\r\nc\r\n",
     "a\r\n<<<<<<< developer\r\nB1\r\n=======\r\nB2\r\n>>>>>>> generator\r\nc\r\n", {"line 2"}},
    {"InsertionStrictlyInsideTheOthersReplacement", "a\r\nb\r\nc\r\nd\r\n", "a\r\nb\r\nX\r\nc\r\nd\r\n",
     "a\r\nBC\r\nd\r\n", "a\r\n<<<<<<< developer\r\nb\r\nX\r\nc\r\n=======\r\nBC\r\n>>>>>>> generator\r\nd\r\n",
     {"lines 2-4"}},
    {"OneChangeOverTwoOfTheOtherSide", "0\r\n1\r\n2\r\n3\r\n4\r\n", "0\r\nD\r\n4\r\n", "0\r\nG1\r\n2\r\nG3\r\n4\r\n",
     "0\r\n<<<<<<< developer\r\nD\r\n=======\r\nG1\r\n2\r\nG3\r\n>>>>>>> generator\r\n4\r\n", {"line 2"}},
    {"TwoConflictsApart", "a\r\nb\r\nc\r\nd\r\ne\r\n", "a\r\nB\r\nc\r\nD\r\ne\r\n", "a\r\nb2\r\nc\r\nd2\r\ne\r\n",
     "a\r\n<<<<<<< developer\r\nB\r\n=======\r\nb2\r\n>>>>>>> generator\r\nc\r\n"
     "<<<<<<< developer\r\nD\r\n=======\r\nd2\r\n>>>>>>> generator\r\ne\r\n",
     {"line 2", "line 4"}},
    {"DeveloperRewroteTheFile", "a\r\nb\r\nc\r\n", "x\r\ny\r\n", "a\r\nb\r\nC\r\n",
     "<<<<<<< developer\r\nx\r\ny\r\n=======\r\na\r\nb\r\nC\r\n>>>>>>> generator\r\n", {"lines 1-2"}},
    {"DeveloperDeletedWhatTheGeneratorChanged", "a\r\nb\r\nc\r\n", "a\r\nc\r\n", "a\r\nB\r\nc\r\n",
     "a\r\n<<<<<<< developer\r\n=======\r\nB\r\n>>>>>>> generator\r\nc\r\n", {"after line 1"}},

    // Line ends, byte for byte
    {"LineFeedsOnly", "a\nb\nc\n", "a\nB\nc\n", "a\nb\nc\nd\n", "a\nB\nc\nd\n", {}},
    {"MixedLineEndsOfTheDeveloperKept", "a\r\nb\r\nc\r\nd\r\n", "a\nb\r\nc\r\nd\n", "a\r\nb\r\nC\r\nd\r\n",
     "a\nb\r\nC\r\nd\n", {}},
    {"ALineEndIsPartOfTheLine", "a\r\nb\r\nc\r\n", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\nd\r\n", "a\r\nb\nc\r\nd\r\n", {}},
    {"LoneCarriageReturnAndHighBytesStay", "a\rb\r\n\xE9t\xE9\r\n", "a\rb\r\n\xE9t\xE9\r\n\x80\r\n",
     "A\rb\r\n\xE9t\xE9\r\n", "A\rb\r\n\xE9t\xE9\r\n\x80\r\n", {}},
    {"MissingFinalLineEndKept", "a\r\nb\r\nc", "A\r\nb\r\nc", "a\r\nb2\r\nc", "A\r\nb2\r\nc", {}},
    {"FinalLineEndAddedByTheGenerator", "a\r\nb", "A\r\nb", "a\r\nb\r\n", "A\r\nb\r\n", {}},
    {"MissingFinalLineEndOfTheDeveloperKept", "a\r\nb\r\n", "a\r\nb", "a2\r\nb\r\n", "a2\r\nb", {}},
    {"LinesAddedAfterALastLineWithoutEnd", "a\r\nb", "A\r\nb", "a\r\nb\r\nc", "A\r\nb\r\nc", {}},

    // Empty files
    {"AllEmpty", "", "", "", "", {}},
    {"FirstGeneration", "", "", "a\r\n", "a\r\n", {}},
    {"EverythingDeletedByTheDeveloper", "a\r\n", "", "a\r\n", "", {}},
    {"EverythingDeletedByBoth", "a\r\nb\r\n", "", "", "", {}},
    {"BothFilledAnEmptyBase", "", "x\r\n", "y\r\n",
     "<<<<<<< developer\r\nx\r\n=======\r\ny\r\n>>>>>>> generator\r\n", {"line 1"}},
    {"DeveloperEmptiedWhatTheGeneratorChanged", "a\r\n", "", "b\r\n",
     "<<<<<<< developer\r\n=======\r\nb\r\n>>>>>>> generator\r\n", {"at the start of the file"}},
};

class LineMergeScenario : public testing::TestWithParam<Scenario> {};

TEST_P(LineMergeScenario, MergesAsDescribed) {
  const Scenario& s = GetParam();
  const MergeResult result = mergeLines(s.base, s.developer, s.generated);
  EXPECT_EQ(result.merged, s.merged);
  // The whole list is compared at once, so a missing, surplus or misplaced conflict fails as well.
  std::vector<std::string> where;
  for (const MergeConflict& conflict : result.conflicts) where.push_back(conflict.where);
  EXPECT_EQ(where, s.conflictsWhere);
}

INSTANTIATE_TEST_SUITE_P(LineMerge, LineMergeScenario, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// The conflict list names the developer's lines and holds both sides as they are.
TEST(LineMerge, ConflictHoldsBothSidesAndTheDevelopersLines) {
  const MergeResult result = mergeLines(kStartHandler + kStopHandler + kEnd, kStartFilled + kStopFilled + kEnd,
                                        kStartFilled + kEnd);
  ASSERT_EQ(result.conflicts.size(), 1u);
  const MergeConflict& conflict = result.conflicts[0];
  EXPECT_EQ(conflict.line, 6u);
  EXPECT_EQ(conflict.where, "lines 6-10");
  EXPECT_EQ(conflict.developer, kStopFilled);
  // The generator deleted the handler, so its side is empty rather than holding the base lines.
  EXPECT_EQ(conflict.generated, "");
  EXPECT_FALSE(result.clean());
}

// Markers take the developer's line ends, and a side without a final line end gets one before
// the next marker.
TEST(LineMerge, MarkersEndLinesAsTheDevelopersFile) {
  const MergeResult lineFeeds = mergeLines("a\nb", "a\nB", "a\nC");
  EXPECT_EQ(lineFeeds.merged, "a\n<<<<<<< developer\nB\n=======\nC\n>>>>>>> generator\n");
  ASSERT_EQ(lineFeeds.conflicts.size(), 1u);
  // The line ends added for the markers stay in the merged text; the conflict record keeps the
  // bytes the side really had.
  EXPECT_EQ(lineFeeds.conflicts[0].developer, "B");
  EXPECT_EQ(lineFeeds.conflicts[0].generated, "C");

  // None of the three texts has a line end to copy, and CR LF is expected for the markers.
  const MergeResult noLineEnds = mergeLines("a", "b", "c");
  EXPECT_EQ(noLineEnds.merged, "<<<<<<< developer\r\nb\r\n=======\r\nc\r\n>>>>>>> generator\r\n");
}

}  // namespace
}  // namespace vlm
