#pragma once
// The hint for a name that is not one of a known list: the known names nearest to it.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// Up to `count` of `candidates` nearest to `typed`, nearest first: by edit distance (insertions,
// deletions and substitutions of bytes) without regard to ASCII letter case, ties in the order of
// `candidates`.
std::vector<std::string> closestNames(std::string_view typed, std::span<const std::string_view> candidates,
                                      std::size_t count);

}  // namespace vlm
