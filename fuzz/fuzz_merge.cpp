// Line merge: a base and two sides made from it by random edits.
// - Stretches mode: the base is stretches of lines between anchor lines ("#3#") that stay; each
//   stretch is edited by the developer, by the generator, by both alike (insertions only), or by
//   none, and inserted lines are new. Some stretches meet without an anchor, so that one side's
//   edits end where the other's begin. The merge is clean and is exactly the base with every
//   stretch as its editor has it. (Inserted copies of base lines could let a diff match lines
//   across an anchor, a move that no merge can tell from an edit.)
// - Anywhere mode: each side edits any lines, anchors included. A line one side inserted
//   ("+D7+", "+G2+", unique) is in the merged text exactly once; a base line both sides deleted is
//   gone; an anchor that one side deleted is gone from a clean merge and at most once in any
//   other; one both kept is there once in a clean merge.
// In both: a merge with an unchanged side is the other side, the merge is the same with the sides
// swapped, and every conflict has its markers and holds both sides' lines as they are.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "merge/LineMerge.h"

namespace {

using Lines = std::vector<std::string>;

// What a base line may say: few texts, so that lines repeat as braces and blank lines do.
constexpr std::string_view kLineTexts[] = {"{", "}", "", "  Connect();", "void Plugin::OnStart()", "\t// a\rb"};

std::string lineEnd(FuzzedDataProvider& in) { return in.ConsumeIntegralInRange(0, 3) == 0 ? "\n" : "\r\n"; }

bool isReservedByte(char c) { return c == '\n' || c == '+' || c == '#' || c == '<' || c == '=' || c == '>'; }

// A line of text that is neither an anchor nor a new line, and no conflict marker.
std::string textLine(FuzzedDataProvider& in) {
  std::string text;
  if (in.ConsumeBool()) {
    text = in.ConsumeRandomLengthString(12);
    std::erase_if(text, isReservedByte);
  } else {
    text = kLineTexts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kLineTexts) - 1)];
  }
  return text + lineEnd(in);
}

std::string anchorText(std::size_t number) { return "#" + std::to_string(number) + "#"; }

// The new lines of one side, each unique: "+D0+", "+D1+", ...
class NewLines {
 public:
  explicit NewLines(char side) : side_(side) {}
  std::string next(FuzzedDataProvider& in) {
    texts_.push_back(std::string("+") + side_ + std::to_string(texts_.size()) + "+");
    return texts_.back() + lineEnd(in);
  }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  char side_;
  std::vector<std::string> texts_;
};

// An inserted line: a new one, or with `repeats` now and then a copy of a line a base may have.
std::string insertedLine(FuzzedDataProvider& in, NewLines& fresh, bool repeats) {
  return repeats && in.ConsumeBool() ? textLine(in) : fresh.next(in);
}

// Each line kept, deleted, replaced by an inserted line, or preceded by one, the edits each about
// 1 / `keeps` as likely as keeping; maybe one more line at the end. Without `deletes`, lines are
// only kept or preceded.
Lines edited(const Lines& lines, FuzzedDataProvider& in, NewLines& fresh, bool repeats, bool deletes) {
  const int keeps = in.ConsumeIntegralInRange(1, 16);
  Lines out;
  for (const std::string& line : lines) {
    const int choice = in.ConsumeIntegralInRange(0, keeps + 2);
    if (choice == 0 && deletes) continue;
    if (choice == 1 && deletes) {
      out.push_back(insertedLine(in, fresh, repeats));
      continue;
    }
    if (choice == 2) out.push_back(insertedLine(in, fresh, repeats));
    out.push_back(line);
  }
  if (in.ConsumeIntegralInRange(0, 3) == 0) out.push_back(insertedLine(in, fresh, repeats));
  return out;
}

std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Byte offset of 1-based line `line` of `text`, or npos when the text has fewer lines before it.
std::size_t offsetOfLine(std::string_view text, std::size_t line) {
  std::size_t offset = 0;
  for (std::size_t seen = 1; seen < line; ++seen) {
    const std::size_t lineFeed = text.find('\n', offset);
    if (lineFeed == std::string_view::npos) return std::string_view::npos;
    offset = lineFeed + 1;
  }
  return offset;
}

struct Texts {
  std::string base;
  std::string developer;
  std::string generated;
};

void checkEveryMerge(const Texts& t, const vlm::MergeResult& result) {
  if (t.developer == t.base) VLM_FUZZ_CHECK(result.clean() && result.merged == t.generated);
  if (t.generated == t.base || t.generated == t.developer) VLM_FUZZ_CHECK(result.clean() && result.merged == t.developer);
  VLM_FUZZ_CHECK(occurrences(result.merged, "<<<<<<< developer") == result.conflicts.size());
  VLM_FUZZ_CHECK(occurrences(result.merged, ">>>>>>> generator") == result.conflicts.size());
  for (const vlm::MergeConflict& conflict : result.conflicts) {
    const std::size_t offset = offsetOfLine(t.developer, conflict.line);
    VLM_FUZZ_CHECK(offset != std::string_view::npos || conflict.developer.empty());
    if (!conflict.developer.empty()) VLM_FUZZ_CHECK(t.developer.compare(offset, conflict.developer.size(), conflict.developer) == 0);
    VLM_FUZZ_CHECK(t.generated.find(conflict.generated) != std::string::npos);
    VLM_FUZZ_CHECK(!conflict.where.empty());
  }
  const vlm::MergeResult swapped = vlm::mergeLines(t.base, t.generated, t.developer);
  VLM_FUZZ_CHECK(swapped.conflicts.size() == result.conflicts.size());
  if (result.clean()) VLM_FUZZ_CHECK(swapped.merged == result.merged);
}

// Whether a stretch's version ends with lines inserted after the stretch's last line.
bool endsInserting(const Lines& lines, const Lines& version) {
  return !lines.empty() && !version.empty() && version.back() != lines.back() &&
         std::find(version.begin(), version.end(), lines.back()) != version.end();
}

void fuzzStretches(FuzzedDataProvider& in) {
  // With joints, the base's lines are unique ("~4~"), and a stretch may follow the one before
  // without an anchor, so that one side's edits end where the other's begin. Not after a stretch
  // that ends with inserted lines: insertions of both sides at one place conflict.
  const bool joints = in.ConsumeBool();
  std::size_t uniqueLines = 0;
  bool previousEndsInserting = true;
  NewLines developerLines('D');
  NewLines generatorLines('G');
  NewLines bothLines('B');
  Texts t;
  std::string expected;
  const std::size_t stretches = in.ConsumeIntegralInRange<std::size_t>(0, 12);
  for (std::size_t number = 0; number < stretches; ++number) {
    const bool anchored = !joints || previousEndsInserting || in.ConsumeBool();
    const std::string anchor = anchored ? anchorText(number) + lineEnd(in) : "";
    Lines lines(in.ConsumeIntegralInRange<std::size_t>(joints ? 1 : 0, 4));
    for (std::string& line : lines) line = joints ? "~" + std::to_string(uniqueLines++) + "~" + lineEnd(in) : textLine(in);
    Lines developer = lines;
    Lines generated = lines;
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 1:
        developer = edited(lines, in, developerLines, false, true);
        break;
      case 2:
        generated = edited(lines, in, generatorLines, false, true);
        break;
      case 3:
        developer = generated = edited(lines, in, bothLines, false, false);
        break;
      default:
        break;
    }
    previousEndsInserting = endsInserting(lines, developer) || endsInserting(lines, generated);
    t.base += anchor + joined(lines);
    t.developer += anchor + joined(developer);
    t.generated += anchor + joined(generated);
    expected += anchor + (developer != lines ? joined(developer) : joined(generated));
  }
  const std::string last = anchorText(stretches) + (in.ConsumeBool() ? lineEnd(in) : "");
  t.base += last;
  t.developer += last;
  t.generated += last;
  expected += last;

  const vlm::MergeResult result = vlm::mergeLines(t.base, t.developer, t.generated);
  VLM_FUZZ_CHECK(result.clean());
  VLM_FUZZ_CHECK(result.merged == expected);
  checkEveryMerge(t, result);
}

void fuzzAnywhere(FuzzedDataProvider& in) {
  const bool repeats = in.ConsumeBool();
  Lines base(in.ConsumeIntegralInRange<std::size_t>(0, 40));
  std::vector<std::string> anchors;
  for (std::string& line : base) {
    if (in.ConsumeIntegralInRange(0, 3) == 0) {
      anchors.push_back(anchorText(anchors.size()));
      line = anchors.back() + lineEnd(in);
    } else {
      line = textLine(in);
    }
  }
  if (!base.empty() && in.ConsumeBool() && base.back().back() == '\n') {
    base.back().pop_back();
    if (!base.back().empty() && base.back().back() == '\r') base.back().pop_back();
  }
  NewLines developerLines('D');
  NewLines generatorLines('G');
  const Texts t{joined(base), joined(edited(base, in, developerLines, repeats, true)),
                joined(edited(base, in, generatorLines, repeats, true))};

  const vlm::MergeResult result = vlm::mergeLines(t.base, t.developer, t.generated);
  checkEveryMerge(t, result);
  for (const auto* fresh : {&developerLines, &generatorLines}) {
    for (const std::string& text : fresh->texts()) {
      VLM_FUZZ_CHECK(occurrences(result.merged, text) == occurrences(t.developer + t.generated, text));
    }
  }
  for (const std::string& anchor : anchors) {
    const std::size_t kept = occurrences(t.developer, anchor) + occurrences(t.generated, anchor);
    const std::size_t merged = occurrences(result.merged, anchor);
    if (kept == 0) VLM_FUZZ_CHECK(merged == 0);
    if (repeats) continue;  // copied lines may let a diff match lines across an anchor
    if (kept == 1) VLM_FUZZ_CHECK(merged <= (result.clean() ? 0u : 1u));
    if (kept == 2 && result.clean()) VLM_FUZZ_CHECK(merged == 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool()) {
    fuzzStretches(in);
  } else {
    fuzzAnywhere(in);
  }
  return 0;
}
