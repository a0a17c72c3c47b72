// The staging directories of the real system: a new directory filled in hiding and moved into
// place whole, never over anything, and the leftovers of killed runs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/StagingFileName.h"
#include "base/SystemPlatform.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

class StagingDirectoryTest : public ::testing::Test {
 protected:
  StagingDirectoryTest() {
    root = fs::temp_directory_path() / ("vlm-staging-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~StagingDirectoryTest() override { fs::remove_all(root); }

  static void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string slurp(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }

  SystemPlatform platform;
  fs::path root;
};

TEST_F(StagingDirectoryTest, FilledDirectoryTakesItsNameWholeAndReplacesNothing) {
  const fs::path target = root / "Cam";
  const std::unique_ptr<StagingDirectory> staging = platform.createStagingDirectory(target.string());
  ASSERT_NE(staging, nullptr);
  const fs::path hidden = staging->path();
  EXPECT_EQ(hidden.parent_path(), root);
  EXPECT_TRUE(isStagingFileName(hidden.filename().string()));
  // The file's bytes come in more pieces than one system call takes, an empty one among them.
  std::vector<std::string> parts;
  for (int i = 0; i < 3000; ++i) parts.push_back(i == 1500 ? std::string() : std::to_string(i) + ",");
  const std::vector<std::string_view> pieces(parts.begin(), parts.end());
  std::string main;
  for (const std::string& part : parts) main += part;
  EXPECT_TRUE(platform.writeNewFile(*staging, "Cam.cpp", pieces));
  const std::string_view again[] = {"again"};
  EXPECT_FALSE(platform.writeNewFile(*staging, "Cam.cpp", again));  // never over a file
  write(root / "template.ico", "icon");
  EXPECT_TRUE(platform.copyNewFile((root / "template.ico").string(), *staging, "Cam.ico"));

  // Something at the name, an empty directory included, stays as it is.
  fs::create_directory(root / "Empty");
  write(root / "Full/mine.txt", "the user's");
  for (const char* taken : {"Empty", "Full"}) {
    EXPECT_FALSE(platform.moveStagingDirectory(*staging, (root / taken).string())) << taken;
    EXPECT_EQ(platform.lastFailureReason(), std::strerror(EEXIST)) << taken;
  }
  EXPECT_TRUE(fs::is_empty(root / "Empty"));
  EXPECT_EQ(slurp(root / "Full/mine.txt"), "the user's");

  ASSERT_TRUE(platform.moveStagingDirectory(*staging, target.string()));
  EXPECT_FALSE(fs::exists(hidden));
  EXPECT_EQ(slurp(target / "Cam.cpp"), main);
  EXPECT_EQ(slurp(target / "Cam.ico"), "icon");
}

// A template file read once and written for each copy is the same copy as one made from the file:
// its bytes and its permissions, whatever the process's file creation mask; never over a file.
TEST_F(StagingDirectoryTest, CopyFromWhatWasReadKeepsBytesAndPermissions) {
  write(root / "build.sh", std::string("#!/bin/sh\r\n\0exit 0\n", 19));
  ASSERT_EQ(::chmod((root / "build.sh").c_str(), 0751), 0);
  const std::optional<FileToCopy> read = platform.readFileToCopy((root / "build.sh").string());
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(platform.readFileToCopy((root / "missing").string()).has_value());
  EXPECT_FALSE(platform.readFileToCopy(root.string()).has_value());  // a directory is not copied

  const std::unique_ptr<StagingDirectory> staging = platform.createStagingDirectory((root / "Cam").string());
  ASSERT_NE(staging, nullptr);
  const mode_t mask = ::umask(077);
  const bool first = platform.writeNewCopy(*staging, "build.sh", *read);
  const bool copied = platform.copyNewFile((root / "build.sh").string(), *staging, "copied.sh");
  ::umask(mask);
  ASSERT_TRUE(first);
  ASSERT_TRUE(copied);
  EXPECT_FALSE(platform.writeNewCopy(*staging, "build.sh", *read));
  for (const char* name : {"build.sh", "copied.sh"}) {
    const fs::path copy = fs::path(staging->path()) / name;
    EXPECT_EQ(slurp(copy), slurp(root / "build.sh")) << name;
    struct stat status {};
    ASSERT_EQ(::stat(copy.c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_mode & 07777, 0751u) << name;
  }
}

// What a killed run left goes: its directory and the user's files in it. A directory a running run
// is filling stays, as do a link of that name (never followed) and a directory holding another
// user's file (the user's own files in it go).
TEST_F(StagingDirectoryTest, LeftoversOfKilledRunsAreRemovedAndNothingElse) {
  const fs::path killed = root / ".vlm-partial-0123456789abcdef";
  write(killed / "Cam.cpp", "half a project");
  const std::unique_ptr<StagingDirectory> filling = platform.createStagingDirectory((root / "Cam").string());
  ASSERT_NE(filling, nullptr);
  write(fs::path(filling->path()) / "Cam.cpp", "being written");
  const fs::path outside = root / "outside";
  write(outside / "victim.txt", "outside");
  const fs::path link = root / ".vlm-partial-1111111111111111";
  fs::create_directory_symlink(outside, link);
  const fs::path shared = root / ".vlm-partial-2222222222222222";
  write(shared / "mine.txt", "mine");
  write(shared / "theirs.txt", "another user's");
  ASSERT_EQ(::chown((shared / "theirs.txt").c_str(), 65534, 65534), 0);

  EXPECT_TRUE(platform.removeLeftoverDirectory(killed.string()));
  EXPECT_FALSE(platform.removeLeftoverDirectory(filling->path()));
  EXPECT_FALSE(platform.removeLeftoverDirectory(link.string()));
  EXPECT_FALSE(platform.removeLeftoverDirectory(shared.string()));

  EXPECT_FALSE(fs::exists(killed));
  EXPECT_EQ(slurp(fs::path(filling->path()) / "Cam.cpp"), "being written");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(slurp(outside / "victim.txt"), "outside");
  EXPECT_FALSE(fs::exists(shared / "mine.txt"));
  EXPECT_EQ(slurp(shared / "theirs.txt"), "another user's");
}

}  // namespace
}  // namespace vlm
