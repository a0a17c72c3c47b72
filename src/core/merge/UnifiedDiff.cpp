/*
 * Compares two texts line by line with the dtl library and prints the hunks as a labelled unified
 * diff, where each line is compared with its line end but printed without it.
 */
#include "merge/UnifiedDiff.h"

#include <sstream>
#include <vector>

#include <dtl/dtl.hpp>

#include "merge/LineDiff.h"

namespace vlm {
namespace {

std::string_view shown(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

std::string unifiedDiff(std::string_view before, std::string_view after, const std::string& beforeLabel,
                        const std::string& afterLabel) {
  // Without this, equal texts would give the two label lines and no hunks.
  if (before == after) return {};
  // Lines with their line ends, so that a changed line end is a change.
  dtl::Diff<std::string_view> diff(splitLines(before), splitLines(after));
  diff.compose();
  diff.composeUnifiedHunks();
  std::ostringstream out;
  out << "--- " << beforeLabel << "\n+++ " << afterLabel << "\n";
  for (const auto& hunk : diff.getUniHunks()) {
    out << "@@ -" << hunk.a << "," << hunk.b << " +" << hunk.c << "," << hunk.d << " @@\n";
    // The context before the change, the change itself and the context after it, in printing
    // order.
    for (const auto& part : {hunk.common[0], hunk.change, hunk.common[1]}) {
      for (const auto& [line, info] : part) {
        const char mark = info.type == dtl::SES_ADD ? '+' : info.type == dtl::SES_DELETE ? '-' : ' ';
        out << mark << shown(line) << '\n';
      }
    }
  }
  return out.str();
}

}  // namespace vlm
