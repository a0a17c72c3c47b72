#include "base/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "base/Text.h"

namespace vlm {
namespace {

// Code points of the bytes 0x80 to 0x9F; the unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t codePointOfByte(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : byte;
}

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Byte for a code point, or '?' when Windows-1252 has none.
char byteOfCodePoint(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The end of the run of ASCII bytes that starts at `pos`, eight bytes at a time.
std::size_t asciiRunEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  while (pos + 8 <= text.size()) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if ((word & kHighBits) != 0) break;
    pos += 8;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

}  // namespace

std::string decodeAnsi(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Runs of ASCII, most of every template, are the same in both encodings.
    const std::size_t runEnd = asciiRunEnd(bytes, pos);
    out.append(bytes, pos, runEnd - pos);
    if (runEnd == bytes.size()) break;
    appendUtf8(out, codePointOfByte(static_cast<unsigned char>(bytes[runEnd])));
    pos = runEnd + 1;
  }
  return out;
}

std::string encodeAnsi(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t runEnd = asciiRunEnd(text, pos);
    out.append(text, pos, runEnd - pos);
    if (runEnd == text.size()) break;
    pos = runEnd;
    char32_t code = 0;
    const std::size_t length = decodeUtf8At(text, pos, code);
    if (length == 0) {
      out += '?';
      ++pos;
      continue;
    }
    out += byteOfCodePoint(code);
    pos += length;
  }
  return out;
}

}  // namespace vlm
