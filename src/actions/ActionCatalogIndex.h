#pragma once
// Inside the catalog: the name index that FindAction searches, built with the table.
#include <cstdint>
#include <span>
#include <string_view>

namespace vlm {

// Three-way comparison of ASCII names without regard to case.
constexpr int compareNamesIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char x = lower(a[i]);
    const char y = lower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Positions in actionEntries(), ordered by compareNamesIgnoringCase of the names.
std::span<const std::uint16_t> actionNameIndex();

}  // namespace vlm
