/*
 * Pins the values a project request starts with and the directory proposed for the plugin DLL.
 * Both functions under test take a FakePlatform, whose variables have to be set before the call.
 */
#include <gtest/gtest.h>

#include "request/Startup.h"
#include "support/FakePlatform.h"

namespace vlm {
namespace {

struct DestinationCase {
  const char* vlmPath;     // nullptr: unset
  const char* vlmBinPath;  // nullptr: unset
  const char* expected;
};

TEST(Startup, DllDestinationFollowsTheVariablesAsMacros) {
  // VLMPATH wins over VLMBINPATH, and the result holds the macro rather than the variable's value:
  // d:\vlm gives $(VlmPath)\MediaPlugins. With neither usable, the fixed path is expected.
  const DestinationCase cases[] = {
      {nullptr, nullptr, R"(c:\Velmorand\PluginDLL\MediaPlugins)"},
      {nullptr, R"(d:\bin)", R"($(VlmBinPath)\MediaPlugins)"},
      {R"(d:\vlm)", R"(d:\bin)", R"($(VlmPath)\MediaPlugins)"},
      {R"(d:\vlm)", nullptr, R"($(VlmPath)\MediaPlugins)"},
      {"\\", nullptr, R"(c:\Velmorand\PluginDLL\MediaPlugins)"},  // a lone backslash counts as unset
      {"", "\\", R"(c:\Velmorand\PluginDLL\MediaPlugins)"},
  };
  for (const DestinationCase& c : cases) {
    test::FakePlatform platform;
    // A null pointer leaves the variable unset, which is a different input from the row that sets
    // it to an empty string.
    if (c.vlmPath) platform.setVariable("VLMPATH", c.vlmPath);
    if (c.vlmBinPath) platform.setVariable("VLMBINPATH", c.vlmBinPath);
    EXPECT_EQ(startupPluginDestinationDir(platform), c.expected)
        << (c.vlmPath ? c.vlmPath : "-") << " " << (c.vlmBinPath ? c.vlmBinPath : "-");
  }
}

TEST(Startup, RequestHoldsTheStartUpValues) {
  test::FakePlatform platform;
  // Matters to the branch outside Windows below, where the project directory is built under this
  // home.
  platform.setVariable("HOME", "/home/alice");
  const ProjectRequest request = startupRequest(platform);
  EXPECT_EQ(request.compiler, "Delphi 7");
  // No framework is chosen at the start; validation accepts this value as it stands.
  EXPECT_EQ(request.guiFramework, "-");
  EXPECT_EQ(request.projectName, "Enter_Project_Name");
#ifdef _WIN32
  EXPECT_EQ(request.projectDirectory, R"(c:\Velmorand\NewPlugins)");  // the same on every Windows machine
#else
  EXPECT_EQ(request.projectDirectory, "/home/alice/Velmorand/NewPlugins");  // below the user's home
#endif
  EXPECT_EQ(request.pluginName, "Enter_Name_of_Plugin");
  EXPECT_EQ(request.serialNumber, "Enter_Serial_Number_of_plugin");
  EXPECT_EQ(request.pluginCategory, "Plugin");
  EXPECT_EQ(request.videoChannels, "1");
  EXPECT_EQ(request.inputChannels, "0");
  EXPECT_EQ(request.outputChannels, "0");
  EXPECT_FALSE(request.dualStream);
  EXPECT_EQ(request.instanceMode, 0);
  EXPECT_TRUE(request.createPluginProject);
  EXPECT_FALSE(request.createDialogProject);
}

}  // namespace
}  // namespace vlm
