/*
 * Hashes a whole byte string in one call: sha1 pads a copy of the input to full 64-byte blocks,
 * compressBlock folds them in order into five running words, and those words leave high byte first
 * as the digest.
 */
#include "base/Sha1.h"

#include <string>

namespace vlm {
namespace {

// `bits` must stay within 1 to 31, since a shift by 32 is undefined; the callers pass 1, 5 and 30.
std::uint32_t rotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

void compressBlock(std::array<std::uint32_t, 5>& state, const unsigned char* block) {
  std::array<std::uint32_t, 80> w{};
  for (int i = 0; i < 16; ++i) {
    w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
           (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
  }
  for (int i = 16; i < 80; ++i) w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (int i = 0; i < 80; ++i) {
    std::uint32_t f = 0, k = 0;
    if (i < 20) {
      f = (b & c) | (~b & d), k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d, k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d, k = 0xCA62C1D6;
    }
    const std::uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
    e = d, d = c, c = rotateLeft(b, 30), b = a, a = next;
  }
  state[0] += a, state[1] += b, state[2] += c, state[3] += d, state[4] += e;
}

}  // namespace

Sha1Digest sha1(std::string_view bytes) {
  std::array<std::uint32_t, 5> state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string padded(bytes);
  const std::uint64_t bitLength = std::uint64_t{bytes.size()} * 8;
  // The marker byte goes in even when the input already fills a block: 56 bytes become 57, are
  // zero-filled to 120 and reach 128 with the length.
  padded += '\x80';
  while (padded.size() % 64 != 56) padded += '\0';
  for (int shift = 56; shift >= 0; shift -= 8) padded += static_cast<char>((bitLength >> shift) & 0xFF);
  for (std::size_t offset = 0; offset < padded.size(); offset += 64) {
    compressBlock(state, reinterpret_cast<const unsigned char*>(padded.data() + offset));
  }
  Sha1Digest digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) {
    // Byte 5, for example, is state[1] >> 16, cut to its low eight bits.
    digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
  }
  return digest;
}

}  // namespace vlm
