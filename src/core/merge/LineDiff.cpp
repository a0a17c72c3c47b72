#include "merge/LineDiff.h"

#include <dtl/dtl.hpp>

#include <algorithm>
#include <functional>

namespace vlm {
namespace {

using Lines = std::vector<std::string_view>;

// The lines left to compare once the lines both texts share at their start and end are set aside:
// base [baseBegin, baseEnd) against side [sideBegin, sideEnd).
struct Middle {
  std::size_t baseBegin = 0;
  std::size_t baseEnd = 0;
  std::size_t sideBegin = 0;
  std::size_t sideEnd = 0;
};

Middle differingMiddle(const Lines& base, const Lines& side) {
  const std::size_t shorter = std::min(base.size(), side.size());
  std::size_t prefix = 0;
  while (prefix < shorter && base[prefix] == side[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && base[base.size() - 1 - suffix] == side[side.size() - 1 - suffix]) ++suffix;
  return {prefix, base.size() - suffix, prefix, side.size() - suffix};
}

// Which lines the script changes: the base's deleted lines and the side's inserted lines.
// Any marks that leave the same unchanged lines, in order, in both texts make a valid script.
struct ChangedLines {
  std::vector<char> base;
  std::vector<char> side;
};

std::vector<std::size_t> hashesOf(const Lines& lines, std::size_t begin, std::size_t end) {
  std::vector<std::size_t> hashes;
  hashes.reserve(end - begin);
  for (std::size_t k = begin; k < end; ++k) hashes.push_back(std::hash<std::string_view>{}(lines[k]));
  return hashes;
}

// Lines as a set of their hashes: a line it does not hold is surely not among them, one it holds
// may be. Cheaper than a set of the lines; a stray line costs only a comparison.
class HashFilter {
 public:
  explicit HashFilter(const std::vector<std::size_t>& hashes) {
    std::size_t size = 64;
    while (size < 16 * hashes.size()) size *= 2;
    bits_.assign(size, false);
    for (const std::size_t hash : hashes) bits_[hash & (size - 1)] = true;
  }
  bool mayHold(std::size_t hash) const { return bits_[hash & (bits_.size() - 1)]; }

 private:
  std::vector<bool> bits_;
};

// The positions of the lines, first at `begin`, whose hash the other text's filter may hold. The
// others are changed in every script.
std::vector<std::size_t> sharedLines(const std::vector<std::size_t>& hashes, std::size_t begin,
                                     const HashFilter& other) {
  std::vector<std::size_t> shared;
  shared.reserve(hashes.size());
  for (std::size_t k = 0; k < hashes.size(); ++k) {
    if (other.mayHold(hashes[k])) shared.push_back(begin + k);
  }
  return shared;
}

Lines linesAt(const Lines& lines, const std::vector<std::size_t>& positions) {
  Lines picked;
  picked.reserve(positions.size());
  for (const std::size_t k : positions) picked.push_back(lines[k]);
  return picked;
}

// The lines of the middles that dtl's shortest edit script changes. dtl compares only the lines
// that both middles have, which keeps a file the developer rewrote from costing a second.
ChangedLines scriptedChanges(const Lines& base, const Lines& side) {
  const Middle middle = differingMiddle(base, side);
  ChangedLines changed{std::vector<char>(base.size(), 0), std::vector<char>(side.size(), 0)};
  std::fill(changed.base.begin() + static_cast<std::ptrdiff_t>(middle.baseBegin),
            changed.base.begin() + static_cast<std::ptrdiff_t>(middle.baseEnd), 1);
  std::fill(changed.side.begin() + static_cast<std::ptrdiff_t>(middle.sideBegin),
            changed.side.begin() + static_cast<std::ptrdiff_t>(middle.sideEnd), 1);
  if (middle.baseBegin == middle.baseEnd || middle.sideBegin == middle.sideEnd) return changed;

  const std::vector<std::size_t> baseHashes = hashesOf(base, middle.baseBegin, middle.baseEnd);
  const std::vector<std::size_t> sideHashes = hashesOf(side, middle.sideBegin, middle.sideEnd);
  const std::vector<std::size_t> baseShared = sharedLines(baseHashes, middle.baseBegin, HashFilter(sideHashes));
  const std::vector<std::size_t> sideShared = sharedLines(sideHashes, middle.sideBegin, HashFilter(baseHashes));
  if (baseShared.empty() || sideShared.empty()) return changed;

  dtl::Diff<std::string_view> diff(linesAt(base, baseShared), linesAt(side, sideShared));
  diff.compose();
  std::size_t x = 0;
  std::size_t y = 0;
  for (const auto& step : diff.getSes().getSequence()) {
    if (step.second.type == dtl::SES_COMMON) {
      changed.base[baseShared[x++]] = 0;
      changed.side[sideShared[y++]] = 0;
    } else if (step.second.type == dtl::SES_DELETE) {
      ++x;
    } else {
      ++y;
    }
  }
  return changed;
}

// Moves each run of changed lines of one text past the unchanged lines that repeat its first
// line: the unchanged lines keep their contents and order, so the script stays valid. A run that
// reaches the next run joins it and moves on with it.
void slideRunsLate(std::vector<char>& changed, const Lines& lines) {
  const std::size_t count = lines.size();
  std::size_t begin = 0;
  while (begin < count) {
    if (!changed[begin]) {
      ++begin;
      continue;
    }
    std::size_t end = begin;
    while (end < count && changed[end]) ++end;
    while (end < count && lines[begin] == lines[end]) {
      changed[begin++] = 0;
      changed[end++] = 1;
      while (end < count && changed[end]) ++end;
    }
    begin = end;
  }
}

// The changes the marks make: each stretch of changed lines of either text between two pairs of
// unchanged lines.
std::vector<LineChange> changesOf(const ChangedLines& changed) {
  std::vector<LineChange> changes;
  const std::size_t baseCount = changed.base.size();
  const std::size_t sideCount = changed.side.size();
  std::size_t x = 0;
  std::size_t y = 0;
  while (x < baseCount || y < sideCount) {
    if (x < baseCount && y < sideCount && !changed.base[x] && !changed.side[y]) {
      ++x;
      ++y;
      continue;
    }
    LineChange change{x, x, y, y};
    while (x < baseCount && changed.base[x]) ++x;
    while (y < sideCount && changed.side[y]) ++y;
    change.baseEnd = x;
    change.sideEnd = y;
    if (change.isInsertion() && change.isDeletion()) break;  // unchanged lines left on one side only
    changes.push_back(change);
  }
  return changes;
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lineFeed = text.find('\n', start);
    const std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string_view joinedLines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end) {
  if (begin >= end) return {};
  const char* first = lines[begin].data();
  const char* last = lines[end - 1].data() + lines[end - 1].size();
  return {first, static_cast<std::size_t>(last - first)};
}

std::vector<LineChange> diffLines(const std::vector<std::string_view>& base,
                                  const std::vector<std::string_view>& side) {
  ChangedLines changed = scriptedChanges(base, side);
  slideRunsLate(changed.base, base);
  slideRunsLate(changed.side, side);
  return changesOf(changed);
}

}  // namespace vlm
