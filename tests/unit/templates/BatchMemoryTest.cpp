// A batch reads each template directory and file once, however many of its projects take them;
// a read that failed is tried again.
#include "templates/BatchMemory.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace vlm {
namespace {

using test::fakePath;

const std::string kTemplates = fakePath("/sdk/Templates/CPP/VC9_0");
const std::string kMain = fakePath(kTemplates + "/VlmPluginVC9_0.cpp");

TEST(TemplateCache, ADirectoryAndAFileAreReadOnce) {
  test::FakePlatform platform;
  platform.addFile(kMain, "// {projectname}");
  TemplateCache cache;
  EXPECT_EQ(cache.listDirectory(platform, kTemplates), (std::vector<std::string>{"VlmPluginVC9_0.cpp"}));
  EXPECT_EQ(cache.readFile(platform, kMain), "// {projectname}");

  platform.addFile(fakePath(kTemplates + "/PluginActions.cpp"), "actions");
  platform.addFile(kMain, "// changed");
  EXPECT_EQ(cache.listDirectory(platform, kTemplates), (std::vector<std::string>{"VlmPluginVC9_0.cpp"}));
  EXPECT_EQ(cache.readFile(platform, kMain), "// {projectname}");
}

TEST(TemplateCache, AFailedReadIsTriedAgain) {
  test::FakePlatform platform;
  platform.addFile(kMain, "// {projectname}");
  platform.unreadable.insert(kMain);
  TemplateCache cache;
  EXPECT_EQ(cache.readFile(platform, kMain), std::nullopt);
  platform.unreadable.clear();
  EXPECT_EQ(cache.readFile(platform, kMain), "// {projectname}");
}

}  // namespace
}  // namespace vlm
