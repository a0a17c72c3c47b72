#pragma once
// GUIDs in the form the IDEs write them into project files.
#include <array>
#include <cstdint>
#include <string>

namespace vlm {

using GuidBytes = std::array<std::uint8_t, 16>;

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, the bytes in the order given.
std::string formatGuid(const GuidBytes& bytes);

// Marks random bytes as a random GUID (version 4, RFC 4122 variant).
GuidBytes asRandomGuid(GuidBytes bytes);

}  // namespace vlm
