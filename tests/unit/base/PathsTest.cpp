#include <gtest/gtest.h>

#include "base/Paths.h"

namespace vlm {
namespace {

struct NormalizeCase {
  const char* path;
  const char* expected;  // written with "\", compared with the native separator
};

#ifdef _WIN32
// On Windows "\" and "/" separate, and drives, shares and the "\\?\" form are roots.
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
#else
// On POSIX systems only "/" separates and only a leading "/" is a root: a backslash, a "C:" or a
// "\\server" is part of a name, as the system itself reads it.
TEST(Paths, PosixReadsOnlySlashAsASeparator) {
  struct Case {
    const char* path;
    const char* normalized;
    const char* parent;
    std::size_t rootLength;
  };
  const Case cases[] = {
      {"", "", "", 0},
      {"./a/./b", "a/b", "./a/.", 0},
      {"SDK/../../Bin", "../Bin", "SDK/../..", 0},
      {"a//b//", "a/b", "a//b/", 0},
      {"/opt/Velmorand/VlmRecPluginSDK/Bin/../../Bin", "/opt/Velmorand/Bin", "/opt/Velmorand/VlmRecPluginSDK/Bin/../..", 0},
      {"/SDK/../../Bin", "/Bin", "/SDK/../..", 0},
      {"\\", "\\", "", 0},
      {"proj\\", "proj\\", "", 0},
      {"out/proj\\", "out/proj\\", "out", 0},
      {"a\\b/../c", "c", "a\\b/..", 0},
      {"C:\\SDK\\..\\Bin", "C:\\SDK\\..\\Bin", "", 0},
      {"C:/SDK/../Bin", "C:/Bin", "C:/SDK/..", 0},
      {"\\\\server\\share\\..", "\\\\server\\share\\..", "", 0},
      {"//server/share/../Bin", "/server/Bin", "//server/share/..", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(normalizePath(c.path), c.normalized) << c.path;
    EXPECT_EQ(parentPath(c.path), c.parent) << c.path;
    EXPECT_EQ(pathRootLength(c.path), c.rootLength) << c.path;
  }
}

// What a run writes into a directory named with a backslash stays inside it.
TEST(Paths, PosixJoinKeepsABackslashInTheDirectoryName) {
  const struct {
    const char* directory;
    const char* joined;
  } cases[] = {{"\\", "\\/Cam.cpp"}, {"proj\\", "proj\\/Cam.cpp"}, {"proj/", "proj/Cam.cpp"}, {"/", "/Cam.cpp"}};
  for (const auto& c : cases) {
    EXPECT_EQ(joinPath(c.directory, "Cam.cpp"), c.joined) << c.directory;
    EXPECT_EQ(parentPath(joinPath(c.directory, "Cam.cpp")), dropTrailingSeparator(c.directory)) << c.directory;
  }
}
#endif

TEST(Paths, JoinPutsExactlyOneNativeSeparatorBetween) {
  EXPECT_EQ(joinPath(nativePath(R"(C:\SDK)"), "Bin"), nativePath(R"(C:\SDK\Bin)"));
  EXPECT_EQ(joinPath(nativePath(R"(C:\SDK\)"), "Bin"), nativePath(R"(C:\SDK\Bin)"));
  EXPECT_EQ(joinPath("", "Bin"), nativePath(R"(\Bin)"));
}

}  // namespace
}  // namespace vlm
