#include "merge/LineDiff.h"

#include <dtl/dtl.hpp>

#include <algorithm>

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

// The changes of the shortest edit script between the middles, in the lines of the whole texts.
std::vector<LineChange> scriptedChanges(const Lines& base, const Lines& side, const Middle& middle) {
  if (middle.baseBegin == middle.baseEnd && middle.sideBegin == middle.sideEnd) return {};
  if (middle.baseBegin == middle.baseEnd || middle.sideBegin == middle.sideEnd) {
    return {LineChange{middle.baseBegin, middle.baseEnd, middle.sideBegin, middle.sideEnd}};
  }
  const Lines a(base.begin() + static_cast<std::ptrdiff_t>(middle.baseBegin),
                base.begin() + static_cast<std::ptrdiff_t>(middle.baseEnd));
  const Lines b(side.begin() + static_cast<std::ptrdiff_t>(middle.sideBegin),
                side.begin() + static_cast<std::ptrdiff_t>(middle.sideEnd));
  dtl::Diff<std::string_view> diff(a, b);
  diff.compose();
  const auto script = diff.getSes().getSequence();

  std::vector<LineChange> changes;
  std::size_t x = middle.baseBegin;
  std::size_t y = middle.sideBegin;
  bool open = false;
  const auto close = [&] {
    if (open) {
      changes.back().baseEnd = x;
      changes.back().sideEnd = y;
    }
    open = false;
  };
  for (const auto& step : script) {
    if (step.second.type == dtl::SES_COMMON) {
      close();
      ++x;
      ++y;
      continue;
    }
    if (!open) changes.push_back(LineChange{x, x, y, y});
    open = true;
    if (step.second.type == dtl::SES_DELETE) {
      ++x;
    } else {
      ++y;
    }
  }
  close();
  return changes;
}

// Which lines the script changes: the base's deleted lines and the side's inserted lines.
// Any marks that leave the same unchanged lines, in order, in both texts make a valid script.
struct ChangedLines {
  std::vector<char> base;
  std::vector<char> side;
};

ChangedLines markChanges(const std::vector<LineChange>& changes, std::size_t baseCount, std::size_t sideCount) {
  ChangedLines changed{std::vector<char>(baseCount, 0), std::vector<char>(sideCount, 0)};
  for (const LineChange& change : changes) {
    std::fill(changed.base.begin() + static_cast<std::ptrdiff_t>(change.baseBegin),
              changed.base.begin() + static_cast<std::ptrdiff_t>(change.baseEnd), 1);
    std::fill(changed.side.begin() + static_cast<std::ptrdiff_t>(change.sideBegin),
              changed.side.begin() + static_cast<std::ptrdiff_t>(change.sideEnd), 1);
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
  ChangedLines changed = markChanges(scriptedChanges(base, side, differingMiddle(base, side)), base.size(), side.size());
  slideRunsLate(changed.base, base);
  slideRunsLate(changed.side, side);
  return changesOf(changed);
}

}  // namespace vlm
