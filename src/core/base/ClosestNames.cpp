/*
 * Scores every candidate by its edit distance to the typed name, both in lower case, and returns
 * the best ones in their original spelling.
 */
#include "base/ClosestNames.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/Text.h"

namespace vlm {
namespace {

// Keeps two rows of the distance table; previous[j] is the cost of turning the bytes of a handled
// so far into the first j bytes of b. For "ab" and "b" the rows are 0 1, then 1 1, then 2 1,
// giving 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> previous(b.size() + 1);
  std::vector<std::size_t> current(b.size() + 1);
  std::iota(previous.begin(), previous.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
    }
    std::swap(previous, current);
  }
  return previous[b.size()];
}

}  // namespace

std::vector<std::string> closestNames(std::string_view typed, std::span<const std::string_view> candidates,
                                      std::size_t count) {
  const std::string wanted = toLowerAscii(typed);
  std::vector<std::pair<std::size_t, std::size_t>> scored;  // distance, position in candidates
  scored.reserve(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i)
    scored.emplace_back(editDistance(wanted, toLowerAscii(candidates[i])), i);
  count = std::min(count, scored.size());
  // Equal distances compare by position, which keeps candidate order although partial_sort is not
  // stable.
  std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(count), scored.end());
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t i = 0; i < count; ++i) names.emplace_back(candidates[scored[i].second]);
  return names;
}

}  // namespace vlm
