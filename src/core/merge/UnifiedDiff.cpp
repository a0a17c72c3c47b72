#include "merge/UnifiedDiff.h"

#include <sstream>
#include <vector>

#include <dtl/dtl.hpp>

namespace vlm {
namespace {

// The lines of a text with their line ends kept, so that a changed line end is a change.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string shown(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

std::string unifiedDiff(std::string_view before, std::string_view after, const std::string& beforeLabel,
                        const std::string& afterLabel) {
  if (before == after) return {};
  dtl::Diff<std::string, std::vector<std::string>> diff(linesOf(before), linesOf(after));
  diff.compose();
  diff.composeUnifiedHunks();
  std::ostringstream out;
  out << "--- " << beforeLabel << "\n+++ " << afterLabel << "\n";
  for (const auto& hunk : diff.getUniHunks()) {
    out << "@@ -" << hunk.a << "," << hunk.b << " +" << hunk.c << "," << hunk.d << " @@\n";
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
