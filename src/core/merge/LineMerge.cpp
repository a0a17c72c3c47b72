#include "merge/LineMerge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Text.h"
#include "merge/LineDiff.h"

namespace vlm {
namespace {

using Lines = std::vector<std::string_view>;

// A text beside the base: its lines and its changes from the base.
struct Side {
  Lines lines;
  std::vector<LineChange> changes;
};

Side sideOf(const Lines& base, std::string_view text) {
  Side side{splitLines(text), {}};
  side.changes = diffLines(base, side.lines);
  return side;
}

// Changes [first, last) of one side's list.
struct ChangeSpan {
  std::size_t first = 0;
  std::size_t last = 0;
  bool empty() const { return first == last; }
};

// Base lines [baseBegin, baseEnd) that the merge writes in one piece: one change, or one change
// both sides made alike, or changes of both sides that conflict with one another.
struct Region {
  std::size_t baseBegin = 0;
  std::size_t baseEnd = 0;
  ChangeSpan developer;
  ChangeSpan generator;
  bool conflict = false;
};

bool sameChange(const LineChange& mine, const Side& developer, const LineChange& theirs, const Side& generator) {
  return mine.baseBegin == theirs.baseBegin && mine.baseEnd == theirs.baseEnd &&
         joinedLines(developer.lines, mine.sideBegin, mine.sideEnd) ==
             joinedLines(generator.lines, theirs.sideBegin, theirs.sideEnd);
}

// Whether two different changes, one of each side, cannot both be taken.
bool collide(const LineChange& a, const LineChange& b) {
  if (a.isInsertion() && b.isInsertion()) return a.baseBegin == b.baseBegin;
  if (a.isInsertion()) return b.baseBegin < a.baseBegin && a.baseBegin < b.baseEnd;
  if (b.isInsertion()) return a.baseBegin < b.baseBegin && b.baseBegin < a.baseEnd;
  return a.baseBegin < b.baseEnd && b.baseBegin < a.baseEnd;
}

bool comesFirst(const LineChange& a, const LineChange& b) {
  return a.baseBegin != b.baseBegin ? a.baseBegin < b.baseBegin : a.baseEnd <= b.baseEnd;
}

// Walks both sides' changes in the order of the base. A region starts at the earlier next change
// and takes in every next change of either side that collides with the other side's last change
// in it. A side's own changes are apart by an unchanged line, so only that last change can
// collide with the next one of the other side.
class RegionWalk {
 public:
  RegionWalk(const Side& developer, const Side& generator) : dev_(developer), gen_(generator) {}

  std::vector<Region> regions() {
    std::vector<Region> found;
    while (i_ < dev_.changes.size() || j_ < gen_.changes.size()) found.push_back(next());
    return found;
  }

 private:
  const LineChange& dev(std::size_t k) const { return dev_.changes[k]; }
  const LineChange& gen(std::size_t k) const { return gen_.changes[k]; }
  bool devLeft() const { return i_ < dev_.changes.size(); }
  bool genLeft() const { return j_ < gen_.changes.size(); }

  Region next() {
    Region region{0, 0, {i_, i_}, {j_, j_}, false};
    if (devLeft() && genLeft() && sameChange(dev(i_), dev_, gen(j_), gen_)) {
      region.developer.last = ++i_;
      ++j_;
    } else if (!genLeft() || (devLeft() && comesFirst(dev(i_), gen(j_)))) {
      region.developer.last = ++i_;
    } else {
      region.generator.last = ++j_;
    }
    while (takeCollidingDeveloperChange(region) || takeCollidingGeneratorChange(region)) {
    }
    region.conflict = !region.developer.empty() && !region.generator.empty();
    const LineChange& first = region.developer.empty() ? gen(region.generator.first) : dev(region.developer.first);
    region.baseBegin = first.baseBegin;
    region.baseEnd = first.baseEnd;
    if (!region.developer.empty()) region.baseEnd = std::max(region.baseEnd, dev(region.developer.last - 1).baseEnd);
    if (region.conflict) {
      region.baseBegin = std::min(region.baseBegin, gen(region.generator.first).baseBegin);
      region.baseEnd = std::max(region.baseEnd, gen(region.generator.last - 1).baseEnd);
    }
    return region;
  }

  bool takeCollidingDeveloperChange(Region& region) {
    if (!devLeft() || region.generator.empty() || !collide(dev(i_), gen(region.generator.last - 1))) return false;
    region.developer.last = ++i_;
    return true;
  }

  bool takeCollidingGeneratorChange(Region& region) {
    if (!genLeft() || region.developer.empty() || !collide(gen(j_), dev(region.developer.last - 1))) return false;
    region.generator.last = ++j_;
    return true;
  }

  const Side& dev_;
  const Side& gen_;
  std::size_t i_ = 0;
  std::size_t j_ = 0;
};

// The side's own lines [first, last) that stand for base lines [baseBegin, baseEnd), given its
// changes in `span`, which all lie inside them.
std::pair<std::size_t, std::size_t> sideLines(const Side& side, ChangeSpan span, std::size_t baseBegin,
                                              std::size_t baseEnd) {
  const LineChange& first = side.changes[span.first];
  const LineChange& last = side.changes[span.last - 1];
  return {first.sideBegin - (first.baseBegin - baseBegin), last.sideEnd + (baseEnd - last.baseEnd)};
}

// The text of a region without conflict: its one change, as the side that made it has it.
std::string_view takenLines(const Region& region, const Side& developer, const Side& generator) {
  const bool fromDeveloper = !region.developer.empty();
  const Side& side = fromDeveloper ? developer : generator;
  const LineChange& change = side.changes[fromDeveloper ? region.developer.first : region.generator.first];
  return joinedLines(side.lines, change.sideBegin, change.sideEnd);
}

bool endsWithLines(std::string_view text, std::string_view lines) {
  if (text.size() < lines.size()) return false;
  const std::size_t rest = text.size() - lines.size();
  return text.substr(rest) == lines && (rest == 0 || text[rest - 1] == '\n');
}

bool startsWithLines(std::string_view text, std::string_view lines) {
  return text.substr(0, lines.size()) == lines && (lines.empty() || lines.back() == '\n' || text.size() == lines.size());
}

// Whether `insertion`, a region that only inserts, holds lines that the other side's change in the
// region `next` to it (before it when `nextIsBefore`) holds at the edge where they meet.
bool heldByNeighbour(const Region& insertion, const Region& next, bool nextIsBefore, const Side& developer,
                     const Side& generator) {
  if (insertion.conflict || next.conflict || insertion.baseBegin != insertion.baseEnd) return false;
  if (insertion.developer.empty() == next.developer.empty()) return false;
  if ((nextIsBefore ? next.baseEnd : next.baseBegin) != insertion.baseBegin) return false;
  const std::string_view inserted = takenLines(insertion, developer, generator);
  const std::string_view neighbour = takenLines(next, developer, generator);
  return nextIsBefore ? endsWithLines(neighbour, inserted) : startsWithLines(neighbour, inserted);
}

// Where one side only inserts lines right beside a change of the other side that holds the same
// lines at the edge where they meet (both added a line, and one also replaced the line next to
// it), the lines are taken once, with that change.
std::vector<Region> withoutInsertionsTwice(const std::vector<Region>& regions, const Side& developer,
                                           const Side& generator) {
  std::vector<Region> kept;
  kept.reserve(regions.size());
  for (std::size_t k = 0; k < regions.size(); ++k) {
    const bool heldBefore = k > 0 && heldByNeighbour(regions[k], regions[k - 1], true, developer, generator);
    const bool heldAfter =
        k + 1 < regions.size() && heldByNeighbour(regions[k], regions[k + 1], false, developer, generator);
    if (!heldBefore && !heldAfter) kept.push_back(regions[k]);
  }
  return kept;
}

std::string describeLines(std::size_t first, std::size_t last) {
  if (last - first > 1) return "lines " + std::to_string(first + 1) + "-" + std::to_string(last);
  if (last - first == 1) return "line " + std::to_string(first + 1);
  if (first == 0) return "at the start of the file";
  return "after line " + std::to_string(first);
}

// The line end of the conflict markers: the one the developer's file uses, else the generator's,
// else the base's, else CR LF as everything generated.
std::string_view markerLineEnd(std::string_view developer, std::string_view generated, std::string_view base) {
  for (const std::string_view text : {developer, generated, base}) {
    const std::size_t lineFeed = text.find('\n');
    if (lineFeed != std::string_view::npos) return lineFeed > 0 && text[lineFeed - 1] == '\r' ? kCrLf : "\n";
  }
  return kCrLf;
}

void appendConflictSide(std::string& out, std::string_view text, std::string_view lineEnd) {
  out += text;
  if (!text.empty() && text.back() != '\n') out += lineEnd;
}

void appendConflict(std::string& out, const MergeConflict& conflict, std::string_view lineEnd) {
  out.append("<<<<<<< ").append(kDeveloperSideLabel).append(lineEnd);
  appendConflictSide(out, conflict.developer, lineEnd);
  out.append("=======").append(lineEnd);
  appendConflictSide(out, conflict.generated, lineEnd);
  out.append(">>>>>>> ").append(kGeneratorSideLabel).append(lineEnd);
}

MergeConflict conflictOf(const Region& region, const Side& developer, const Side& generator) {
  const auto [devFirst, devLast] = sideLines(developer, region.developer, region.baseBegin, region.baseEnd);
  const auto [genFirst, genLast] = sideLines(generator, region.generator, region.baseBegin, region.baseEnd);
  return MergeConflict{devFirst + 1, describeLines(devFirst, devLast),
                       std::string(joinedLines(developer.lines, devFirst, devLast)),
                       std::string(joinedLines(generator.lines, genFirst, genLast))};
}

}  // namespace

MergeResult mergeLines(std::string_view base, std::string_view developer, std::string_view generated) {
  if (developer == base) return MergeResult{std::string(generated), {}};
  if (generated == base || generated == developer) return MergeResult{std::string(developer), {}};

  const Lines baseLines = splitLines(base);
  const Side dev = sideOf(baseLines, developer);
  const Side gen = sideOf(baseLines, generated);
  const std::string_view lineEnd = markerLineEnd(developer, generated, base);

  MergeResult result;
  result.merged.reserve(std::max(developer.size(), generated.size()));
  std::size_t written = 0;  // base lines before this are in `merged`
  for (const Region& region : withoutInsertionsTwice(RegionWalk(dev, gen).regions(), dev, gen)) {
    result.merged += joinedLines(baseLines, written, region.baseBegin);
    written = region.baseEnd;
    if (!region.conflict) {
      result.merged += takenLines(region, dev, gen);
      continue;
    }
    result.conflicts.push_back(conflictOf(region, dev, gen));
    appendConflict(result.merged, result.conflicts.back(), lineEnd);
  }
  result.merged += joinedLines(baseLines, written, baseLines.size());
  return result;
}

}  // namespace vlm
