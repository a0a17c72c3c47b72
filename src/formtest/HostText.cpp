/*
 * Converts between the SDK's UTF-16 texts and UTF-8, going through one code point at a time in
 * both directions. Characters above U+FFFF take a surrogate pair on one side and four bytes on the
 * other.
 */
#include "HostText.h"

namespace vlm::formtest {

std::string toUtf8(const VlmChar* text) {
  std::string out;
  if (text == nullptr) return out;
  for (std::size_t i = 0; text[i] != 0; ++i) {
    char32_t code = static_cast<char16_t>(text[i]);
    // Reading one unit ahead stays inside the text, since text[i] is not the terminator and text[i
    // + 1] is at worst the terminator itself.
    const char16_t next = static_cast<char16_t>(text[i + 1]);
    if (code >= 0xD800 && code < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
      // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written below as F0 9F 98
      // 80. The extra step skips the second half of the pair.
      code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
      ++i;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

WideText fromUtf8(std::string_view text) {
  WideText out;
  for (std::size_t i = 0; i < text.size();) {
    // Without the unsigned cast, bytes from 0x80 up could be negative and pass for ASCII.
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if (code >= 0x10000) {
      // The reverse split: 0x1F600 leaves 0xF600, whose upper bits give D83D and lower ten bits
      // DE00.
      code -= 0x10000;
      out += static_cast<VlmChar>(0xD800 + (code >> 10));
      out += static_cast<VlmChar>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<VlmChar>(code);
    }
  }
  return out;
}

}  // namespace vlm::formtest
