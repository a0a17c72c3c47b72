#pragma once
// GUIDs in the form the IDEs write them into project files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

using GuidBytes = std::array<std::uint8_t, 16>;

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, the bytes in the order given.
std::string formatGuid(const GuidBytes& bytes);

// Marks random bytes as a random GUID (version 4, RFC 4122 variant).
GuidBytes asRandomGuid(GuidBytes bytes);

// The bytes of a GUID written as formatGuid writes it (braces optional, any letter case);
// nothing for any other text.
std::optional<GuidBytes> parseGuid(std::string_view text);

// A name-based GUID (version 5, RFC 4122 variant): the same namespace and name always give the
// same GUID, different names different ones.
GuidBytes nameBasedGuid(const GuidBytes& space, std::string_view name);

}  // namespace vlm
