#include <gtest/gtest.h>

#include "codegen/NewSettingsCode.h"

namespace vlm {
namespace {

// Device settings first, then channel settings; blank and repeated names left out; each setting's
// variable unique without regard to letter case, as Delphi reads identifiers.
TEST(DeclaredSettings, OneVariablePerNameUniqueWithoutRegardToCase) {
  ProjectRequest request;
  request.deviceSettingRows = {{"aB", "1"}, {"", "2"}, {"Ab", "3"}, {"aB", "4"}, {"a-b", "5"}};
  request.channelSettingRows = {{"Gain", "6"}, {"aB", "7"}, {"\xE4\xB8\xAD", "8"}};
  struct Expected { std::string name; std::string value; std::string variable; };
  const Expected expected[] = {
      {"aB", "1", "settingAB"}, {"Ab", "3", "settingAb2"}, {"a-b", "5", "settingAb3"},
      {"Gain", "6", "settingGain"}, {"\xE4\xB8\xAD", "8", "setting"},
  };
  const std::vector<DeclaredSetting> settings = DeclaredSettings(request);
  ASSERT_EQ(settings.size(), std::size(expected));
  for (std::size_t i = 0; i < settings.size(); ++i) {
    EXPECT_EQ(settings[i].row.first, expected[i].name) << i;
    EXPECT_EQ(settings[i].row.second, expected[i].value) << i;
    EXPECT_EQ(settings[i].variable, expected[i].variable) << i;
  }
}

}  // namespace
}  // namespace vlm
