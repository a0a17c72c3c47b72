/*
 * Converts GUIDs between 16 bytes and text, and makes random and name-based ones. Both makers
 * overwrite the version and variant bits in bytes 6 and 8 and leave the rest as drawn or hashed.
 * Bytes are written in array order, without swapping any field.
 */
#include "base/Guid.h"

#include <algorithm>

#include "base/Platform.h"
#include "base/RandomBits.h"
#include "base/Sha1.h"
#include "base/Text.h"

namespace vlm {

std::string formatGuid(const GuidBytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "{";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
  }
  return text + "}";
}

GuidBytes asRandomGuid(GuidBytes bytes) {
  // The high half of byte 6 becomes 4, so 0xAB turns into 0x4B; byte 8 keeps its low six bits, so
  // 0xFF turns into 0xBF.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

std::optional<GuidBytes> parseGuid(std::string_view text) {
  // Braces are removed only as a pair; a single one fails the length check below.
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
  if (text.size() != 36) return std::nullopt;
  GuidBytes bytes{};
  std::size_t digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return std::nullopt;
      continue;
    }
    const int value = hexDigitValue(c);
    if (value < 0) return std::nullopt;
    // Two digits share a byte, high half first: "3F" stores 0x30, then ORs in 0x0F.
    bytes[digits / 2] = static_cast<std::uint8_t>(bytes[digits / 2] | (digits % 2 == 0 ? value << 4 : value));
    ++digits;
  }
  return bytes;
}

GuidBytes nameBasedGuid(const GuidBytes& space, std::string_view name) {
  std::string input(space.begin(), space.end());
  input += name;
  const Sha1Digest digest = sha1(input);
  GuidBytes bytes{};
  // SHA-1 gives 20 bytes; the last four are dropped.
  std::copy_n(digest.begin(), bytes.size(), bytes.begin());
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x50);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

std::string Platform::newGuid() const {
  GuidBytes bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t value = freshRandomBits();
    for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<std::uint8_t>(value >> (8 * k));
  }
  return formatGuid(asRandomGuid(bytes));
}

}  // namespace vlm
