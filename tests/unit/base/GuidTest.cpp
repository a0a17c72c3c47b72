/*
 * Checks how GUIDs are written, read and derived, and the SHA-1 digest. Fixed inputs with known
 * results pin the exact output, while the system's random GUIDs can only be checked for shape and
 * for being distinct. The name-based test takes its namespace from parsed text, so it fails too
 * when parsing breaks.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/Guid.h"
#include "base/Sha1.h"
#include "base/SystemPlatform.h"

namespace vlm {
namespace {

TEST(Guid, FormattedInUpperCaseGroupsInBraces) {
  GuidBytes bytes{};
  // Multiples of 17 run from 0x00 to 0xFF as doubled digits, so a byte out of place shows in the
  // text.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 17);
  EXPECT_EQ(formatGuid(bytes), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
}

TEST(Guid, RandomGuidCarriesVersionFourAndItsVariant) {
  GuidBytes ones{};
  ones.fill(0xFF);
  // All ones and all zeros together show bits both cleared and set: byte 8 goes from FF to BF and
  // from 00 to 80, its top two bits becoming 10.
  EXPECT_EQ(formatGuid(asRandomGuid(ones)), "{FFFFFFFF-FFFF-4FFF-BFFF-FFFFFFFFFFFF}");
  EXPECT_EQ(formatGuid(asRandomGuid(GuidBytes{})), "{00000000-0000-4000-8000-000000000000}");
}

TEST(Guid, TheSystemGivesWellFormedGuidsThatDiffer) {
  SystemPlatform platform;
  const std::regex form(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string guid = platform.newGuid();
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);
}

std::string hex(const Sha1Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : digest) text += {kDigits[byte >> 4], kDigits[byte & 0x0F]};
  return text;
}

TEST(Guid, Sha1OfTheStandardTestTexts) {
  EXPECT_EQ(hex(sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(hex(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // At 56 bytes the padding and length no longer fit the first 64-byte block, so a second one is
  // needed.
  EXPECT_EQ(hex(sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(hex(sha1(std::string(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Guid, NameBasedGuidsFollowTheStandardAndStayApart) {
  // The standard's DNS namespace and the name python.org give 886313e1-3b8a-5372-9b90-0c9aee199e5d.
  const auto dns = parseGuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
  ASSERT_TRUE(dns);
  EXPECT_EQ(formatGuid(nameBasedGuid(*dns, "python.org")), "{886313E1-3B8A-5372-9B90-0C9AEE199E5D}");
  EXPECT_EQ(nameBasedGuid(*dns, "plugin"), nameBasedGuid(*dns, "plugin"));
  EXPECT_NE(nameBasedGuid(*dns, "plugin"), nameBasedGuid(*dns, "dialog"));
}

TEST(Guid, ReadsOnlyTheFormItWrites) {
  EXPECT_EQ(formatGuid(*parseGuid("{00112233-4455-6677-8899-aabbccddeeff}")),
            "{00112233-4455-6677-8899-AABBCCDDEEFF}");
  // Braces may be absent, but not unpaired; the others have a digit too few, a non-hex digit or a
  // wrong separator.
  for (const char* bad : {"", "{}", "00112233-4455-6677-8899-AABBCCDDEEF", "{00112233-4455-6677-8899-AABBCCDDEEFG}",
                          "{00112233+4455-6677-8899-AABBCCDDEEFF}", "{00112233-4455-6677-8899-AABBCCDDEEFF"}) {
    EXPECT_FALSE(parseGuid(bad)) << bad;
  }
}

}  // namespace
}  // namespace vlm
