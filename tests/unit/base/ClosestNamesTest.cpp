// The hint for a misspelt name: the known names nearest to it.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "base/ClosestNames.h"

namespace vlm {
namespace {

TEST(ClosestNames, NearestFirstWithoutRegardToCaseTiesInListOrder) {
  const std::vector<std::string_view> keys = {"compiler", "projectName", "pluginName", "dualStream"};
  struct Case {
    const char* typed;
    std::size_t count;
    std::vector<std::string> closest;
  };
  const Case cases[] = {
      {"compilr", 1, {"compiler"}},
      {"COMPILER", 1, {"compiler"}},
      {"projectname", 2, {"projectName", "pluginName"}},
      {"pluginNam", 2, {"pluginName", "projectName"}},
      {"dual_stream", 1, {"dualStream"}},
      {"", 2, {"compiler", "pluginName"}},  // the shortest names, in list order at equal distance
      {"x", 9, {"compiler", "pluginName", "dualStream", "projectName"}},
      {"x", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(closestNames(c.typed, keys, c.count), c.closest) << c.typed;
  EXPECT_TRUE(closestNames("x", {}, 3).empty());
}

}  // namespace
}  // namespace vlm
