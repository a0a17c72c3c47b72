#pragma once
// Inside the catalog: the name index that FindAction searches, built with the table.
#include <cstdint>
#include <span>
#include <string_view>

namespace vlm {

// The order of the index: by length, then byte by byte, so that most comparisons of a search
// are decided by the length alone.
constexpr bool nameIndexLess(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Positions in actionEntries(), ordered by nameIndexLess of the names.
std::span<const std::uint16_t> actionNameIndex();

}  // namespace vlm
