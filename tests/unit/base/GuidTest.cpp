#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/Guid.h"
#include "base/SystemPlatform.h"

namespace vlm {
namespace {

TEST(Guid, FormattedInUpperCaseGroupsInBraces) {
  GuidBytes bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 17);
  EXPECT_EQ(formatGuid(bytes), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
}

TEST(Guid, RandomGuidCarriesVersionFourAndItsVariant) {
  GuidBytes ones{};
  ones.fill(0xFF);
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

}  // namespace
}  // namespace vlm
