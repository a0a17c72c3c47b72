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

// The two overloads bring both kinds of returned pointer to one form: null becomes nullopt,
// anything else a copy of the bytes. The tests can so compare contents and failure with the same
// EXPECT_EQ.
std::optional<std::string> bytesOf(const std::string* read) { return read ? std::optional(*read) : std::nullopt; }
std::optional<std::string> bytesOf(const std::shared_ptr<const FileToCopy>& read) {
  return read ? std::optional(read->bytes) : std::nullopt;
}

TEST(TemplateCache, ADirectoryAndAFileAreReadOnce) {
  test::FakePlatform platform;
  platform.addFile(kMain, "// {projectname}");
  TemplateCache cache;
  EXPECT_EQ(cache.listDirectory(platform, kTemplates), (std::vector<std::string>{"VlmPluginVC9_0.cpp"}));
  EXPECT_EQ(bytesOf(cache.readFile(platform, kMain)), "// {projectname}");
  EXPECT_EQ(bytesOf(cache.readFileToCopy(platform, kMain)), "// {projectname}");

  // The directory gains a file and the known file gets new text. The same answers as before can
  // then come only from what the cache kept, not from a second read.
  platform.addFile(fakePath(kTemplates + "/PluginActions.cpp"), "actions");
  platform.addFile(kMain, "// changed");
  EXPECT_EQ(cache.listDirectory(platform, kTemplates), (std::vector<std::string>{"VlmPluginVC9_0.cpp"}));
  EXPECT_EQ(bytesOf(cache.readFile(platform, kMain)), "// {projectname}");
  EXPECT_EQ(bytesOf(cache.readFileToCopy(platform, kMain)), "// {projectname}");
}

TEST(TemplateCache, AFailedReadIsTriedAgain) {
  test::FakePlatform platform;
  platform.addFile(kMain, "// {projectname}");
  // The file exists but cannot be read, so both readers meet a failure first.
  platform.unreadable.insert(kMain);
  TemplateCache cache;
  EXPECT_EQ(bytesOf(cache.readFile(platform, kMain)), std::nullopt);
  EXPECT_EQ(bytesOf(cache.readFileToCopy(platform, kMain)), std::nullopt);
  // The same cache object is asked again. Had it stored the failure, the reads below would still
  // give nullopt.
  platform.unreadable.clear();
  EXPECT_EQ(bytesOf(cache.readFile(platform, kMain)), "// {projectname}");
  EXPECT_EQ(bytesOf(cache.readFileToCopy(platform, kMain)), "// {projectname}");
}

}  // namespace
}  // namespace vlm
