#include <gtest/gtest.h>

#include "base/Paths.h"

namespace vlm {
namespace {

struct NormalizeCase {
  const char* path;
  const char* expected;  // written with "\", compared with the native separator
};

TEST(Paths, NormalizeResolvesDotsBelowEveryKindOfRoot) {
  const NormalizeCase cases[] = {
      // relative paths keep the ".." that climb above their start
      {"", ""},
      {R"(.\a\.\b)", R"(a\b)"},
      {R"(SDK\..\..\Bin)", R"(..\Bin)"},
      {R"(a\\b\\)", R"(a\b)"},
      // a leading separator
      {R"(\SDK\..\..\Bin)", R"(\Bin)"},
      {"/opt/Velmorand/VlmRecPluginSDK/Bin/../../Bin", R"(\opt\Velmorand\Bin)"},
      // drive letters
      {R"(C:\..\..\Bin)", R"(C:\Bin)"},
      {R"(C:\SDK\.\Templates\..\Bin\)", R"(C:\SDK\Bin)"},
      {"c:/SDK//Bin", R"(c:\SDK\Bin)"},
      {R"(C:\)", R"(C:\)"},
      {R"(C:\..)", R"(C:\)"},
      {"C:", "C:"},
      {R"(C:..\Bin)", R"(C:..\Bin)"},  // relative to the drive's current directory
      // shares
      {R"(\\server\share\SDK\..\Bin)", R"(\\server\share\Bin)"},
      {R"(\\server\share\..\..\Bin)", R"(\\server\share\Bin)"},
      {"//server/share/SDK/../Bin", R"(\\server\share\Bin)"},
      // the "\\?\" and "\\.\" prefixes
      {R"(\\?\C:\SDK\..\Bin)", R"(\\?\C:\Bin)"},
      {R"(\\?\C:\..\..\Bin)", R"(\\?\C:\Bin)"},
      {R"(\\?\UNC\server\share\SDK\..\..\Bin)", R"(\\?\UNC\server\share\Bin)"},
      {R"(\\?\Volume{1b3b1146-4076-11e1-84aa-806e6f6e6963}\SDK\..\Bin)",
       R"(\\?\Volume{1b3b1146-4076-11e1-84aa-806e6f6e6963}\Bin)"},
      {R"(\\.\COM1)", R"(\\.\COM1)"},
      {R"(\\server\share)", R"(\\server\share)"},
  };
  for (const NormalizeCase& c : cases) {
    EXPECT_EQ(normalizePath(c.path), nativePath(c.expected)) << c.path;
  }
}

TEST(Paths, JoinPutsExactlyOneNativeSeparatorBetween) {
  EXPECT_EQ(joinPath(nativePath(R"(C:\SDK)"), "Bin"), nativePath(R"(C:\SDK\Bin)"));
  EXPECT_EQ(joinPath(nativePath(R"(C:\SDK\)"), "Bin"), nativePath(R"(C:\SDK\Bin)"));
  EXPECT_EQ(joinPath("", "Bin"), nativePath(R"(\Bin)"));
}

}  // namespace
}  // namespace vlm
