#pragma once
// SHA-1 of a byte string, for name-based GUIDs (not for security).
#include <array>
#include <cstdint>
#include <string_view>

namespace vlm {

using Sha1Digest = std::array<std::uint8_t, 20>;

Sha1Digest sha1(std::string_view bytes);

}  // namespace vlm
