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
  // Four words at a time through the long runs (a main source is hundreds of kilobytes of ASCII),
  // then word by word up to the first byte with its high bit set.
  while (pos + 32 <= text.size()) {
    std::uint64_t words[4];
    std::memcpy(words, text.data() + pos, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
    pos += 32;
  }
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

bool isInAnsiCodePage(char32_t code) { return code == '?' || byteOfCodePoint(code) != '?'; }

std::optional<char32_t> characterOutsideAnsiCodePage(std::string_view text) {
  for (std::size_t pos = asciiRunEnd(text, 0); pos < text.size(); pos = asciiRunEnd(text, pos)) {
    char32_t code = 0;
    const std::size_t length = decodeUtf8At(text, pos, code);
    if (length == 0) return U'\uFFFD';
    if (!isInAnsiCodePage(code)) return code;
    pos += length;
  }
  return std::nullopt;
}

bool isAsciiText(std::string_view text) { return asciiRunEnd(text, 0) == text.size(); }

std::string decodeAnsi(std::string bytes) {
  // Runs of ASCII, most of every template, are the same in both encodings.
  std::size_t pos = asciiRunEnd(bytes, 0);
  if (pos == bytes.size()) return bytes;
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  out.append(bytes, 0, pos);
  while (pos < bytes.size()) {
    appendUtf8(out, codePointOfByte(static_cast<unsigned char>(bytes[pos])));
    const std::size_t runEnd = asciiRunEnd(bytes, pos + 1);
    out.append(bytes, pos + 1, runEnd - pos - 1);
    pos = runEnd;
  }
  return out;
}

void appendAnsi(std::string& out, std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t runEnd = asciiRunEnd(text, pos);
    out.append(text, pos, runEnd - pos);
    if (runEnd == text.size()) break;
    char32_t code = 0;
    const std::size_t length = decodeUtf8At(text, runEnd, code);
    out += length == 0 ? '?' : byteOfCodePoint(code);
    pos = runEnd + (length == 0 ? 1 : length);
  }
}

std::string fillPlaceholdersInAnsi(std::string_view bytes, std::span<const PlaceholderValue> values) {
  return fillPlaceholdersWith(bytes, values, appendAnsi);
}

// Every character takes one byte in the code page and at least one in UTF-8, so the text is
// encoded where it stands: what is written never overtakes what is still to be read.
std::string encodeAnsi(std::string text) {
  std::size_t read = asciiRunEnd(text, 0);
  std::size_t write = read;
  while (read < text.size()) {
    char32_t code = 0;
    const std::size_t length = decodeUtf8At(text, read, code);
    text[write++] = length == 0 ? '?' : byteOfCodePoint(code);
    read += length == 0 ? 1 : length;
    const std::size_t runEnd = asciiRunEnd(text, read);
    std::memmove(text.data() + write, text.data() + read, runEnd - read);
    write += runEnd - read;
    read = runEnd;
  }
  text.resize(write);
  return text;
}

}  // namespace vlm
