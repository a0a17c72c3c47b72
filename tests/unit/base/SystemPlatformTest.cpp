// The system's own platform layer on a real disk: UTF-8 names and values reach the system as the
// characters they are, long paths work, and the program finds its own directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Paths.h"
#include "base/SystemPlatform.h"
#include "base/Utf8Path.h"

#ifdef _WIN32
#include <process.h>
#include <stdlib.h>
#define VLM_PROCESS_ID _getpid()
#else
#include <unistd.h>
#define VLM_PROCESS_ID ::getpid()
#endif

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Removes a tree that may hold paths longer than 260 characters, which Windows takes only in
// their "\\?\" form.
void removeTree(const fs::path& root) {
  std::error_code error;
#ifdef _WIN32
  fs::remove_all(fs::path(L"\\\\?\\" + root.wstring()), error);
#else
  fs::remove_all(root, error);
#endif
}

class SystemPlatformTest : public ::testing::Test {
 protected:
  SystemPlatformTest() {
    scratch = fs::temp_directory_path() /
              ("vlm-system-" + std::to_string(VLM_PROCESS_ID) + "-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    removeTree(scratch);
    fs::create_directories(scratch);
    const std::u8string text = scratch.u8string();
    dir.assign(text.begin(), text.end());
  }
  ~SystemPlatformTest() override { removeTree(scratch); }

  fs::path scratch;
  std::string dir;  // the scratch directory as UTF-8
  SystemPlatform platform;
};

TEST_F(SystemPlatformTest, NamesOutsideAsciiAreTheCharactersTheySay) {
  const std::string sub = joinPath(dir, "S\xC3\xBC" "d");                 // Süd
  const std::string file = joinPath(sub, "\xE2\x82\xAC \xC3\x9F.txt");   // € ß.txt
  ASSERT_TRUE(platform.createDirectory(sub));
  ASSERT_TRUE(platform.writeFile(file, "bytes"));
  EXPECT_TRUE(fs::is_directory(scratch / utf8Path("S\xC3\xBC" "d")));
  EXPECT_TRUE(fs::is_regular_file(utf8Path(file)));
  EXPECT_EQ(platform.listDirectory(dir), std::vector<std::string>{"S\xC3\xBC" "d"});
  EXPECT_EQ(platform.listDirectory(sub), std::vector<std::string>{"\xE2\x82\xAC \xC3\x9F.txt"});
  EXPECT_EQ(platform.readFile(file), "bytes");
  EXPECT_TRUE(platform.fileExists(file));
  EXPECT_TRUE(platform.directoryExists(sub));
}

TEST_F(SystemPlatformTest, ReplacingAFileLeavesNothingBeside) {
  const std::string file = joinPath(dir, "Cam.vcproj");
  ASSERT_TRUE(platform.writeFile(file, "old"));
  ASSERT_TRUE(platform.writeFile(file, "new"));
  ASSERT_TRUE(platform.copyFile(file, joinPath(dir, "copy")));
  ASSERT_TRUE(platform.copyFile(file, joinPath(dir, "copy")));
  EXPECT_EQ(platform.readFile(file), "new");
  EXPECT_EQ(platform.readFile(joinPath(dir, "copy")), "new");
  EXPECT_EQ(platform.listDirectory(dir), (std::vector<std::string>{"Cam.vcproj", "copy"}));
  EXPECT_FALSE(platform.writeFile(dir, "a directory is no file"));
  EXPECT_FALSE(platform.readFile(dir));
}

// A file compared with pieces, block by block where the system reads it so: larger than a block,
// it holds them only when every byte is theirs.
TEST_F(SystemPlatformTest, AFileHoldsPiecesOnlyWhenItIsExactlyThem) {
  const std::string file = joinPath(dir, "Cam.cpp");
  std::string bytes(200000, 'x');
  for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>('a' + i % 26);
  ASSERT_TRUE(platform.writeFile(file, bytes));
  const std::string_view whole = bytes;
  const std::vector<std::string_view> pieces = {whole.substr(0, 70000), whole.substr(70000, 1), whole.substr(70001)};
  EXPECT_TRUE(platform.fileHolds(file, pieces));
  std::string lastDiffers = bytes;
  lastDiffers.back() = 'y';
  const std::string shorter = bytes.substr(1);
  for (const std::string& other : {lastDiffers, shorter}) {
    const std::string_view view = other;
    EXPECT_FALSE(platform.fileHolds(file, std::span(&view, 1)));
  }
  const std::string_view none;
  EXPECT_FALSE(platform.fileHolds(joinPath(dir, "missing"), std::span(&none, 1)));
  EXPECT_FALSE(platform.fileHolds(dir, std::span(&none, 1)));  // a directory is no file
}

// Longer than the 260 characters that Windows allows a path in its classic form.
TEST_F(SystemPlatformTest, PathsLongerThanTheClassicLimitWork) {
  std::string deep = dir;
  for (int level = 0; level < 8; ++level) {
    deep = joinPath(deep, std::string(40, static_cast<char>('a' + level)));
    ASSERT_TRUE(platform.createDirectory(deep)) << deep.size();
  }
  ASSERT_GT(deep.size(), 300u);
  const std::string file = joinPath(deep, "PluginActions.cpp");
  ASSERT_TRUE(platform.writeFile(file, "// actions"));
  ASSERT_TRUE(platform.writeFile(file, "// actions, again"));
  EXPECT_EQ(platform.readFile(file), "// actions, again");
  EXPECT_EQ(platform.listDirectory(deep), std::vector<std::string>{"PluginActions.cpp"});
  EXPECT_TRUE(platform.directoryExists(deep));
}

// 255 characters is the most a name may have on the disks of both systems.
TEST_F(SystemPlatformTest, NameLongerThanTheDiskHoldsIsRefusedAndLeavesNothing) {
  EXPECT_TRUE(platform.writeFile(joinPath(dir, std::string(255, 'n')), "fits"));
  EXPECT_FALSE(platform.writeFile(joinPath(dir, std::string(256, 'n')), "too long"));
  EXPECT_FALSE(platform.createDirectory(joinPath(dir, std::string(256, 'd'))));
  EXPECT_EQ(platform.listDirectory(dir), std::vector<std::string>{std::string(255, 'n')});
}

TEST_F(SystemPlatformTest, ProgramDirectoryHoldsTheRunningProgram) {
  const std::string directory = platform.programDirectory();
  EXPECT_TRUE(platform.directoryExists(directory)) << directory;
  const std::vector<std::string> names = platform.listDirectory(directory);
  const bool found = std::any_of(names.begin(), names.end(), [](const std::string& name) {
    return name == "vlm_unit_tests" || name == "vlm_unit_tests.exe";
  });
  EXPECT_TRUE(found) << directory;
}

TEST_F(SystemPlatformTest, EnvironmentValuesOutsideAsciiArriveAsUtf8) {
#ifdef _WIN32
  ASSERT_EQ(_wputenv_s(L"VLM_TEST_VALUE", L"K\u00FC\u20AC"), 0);
#else
  ASSERT_EQ(setenv("VLM_TEST_VALUE", "K\xC3\xBC\xE2\x82\xAC", 1), 0);
#endif
  EXPECT_EQ(platform.environmentVariable("VLM_TEST_VALUE"), "K\xC3\xBC\xE2\x82\xAC");
  EXPECT_EQ(platform.environmentVariable("VLM_TEST_NOT_SET"), std::nullopt);
}

#ifdef _WIN32
// A reserved device name opens the device, whatever the directory: a write there would reach no
// disk, so it fails.
TEST_F(SystemPlatformTest, WriteToADeviceNameFails) {
  EXPECT_FALSE(platform.writeFile(joinPath(dir, "nul"), "lost"));
}
#endif

}  // namespace
}  // namespace vlm
