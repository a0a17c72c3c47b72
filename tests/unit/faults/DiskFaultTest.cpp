// The same walk on a real disk, for the faults a disk shows by itself (they work for any user,
// root included): empty and large files, a project directory that is a file or already holds the
// user's work. Links and a write that fails half-way are in PosixDiskFaultTest.cpp.
#include <gtest/gtest.h>

#include "unit/faults/DiskFaultFixture.h"

namespace vlm {
namespace {

// Empty input is tried on both routes: empty.bin is copied, while the empty project file goes
// through the filling and comes out as Cam.vcproj.
TEST_F(DiskFaultTest, ZeroByteAndFiftyMegabyteFilesArriveWhole) {
  constexpr std::uintmax_t kFiftyMegabytes = 50u << 20;
  write(pluginDir / "empty.bin", "");
  write(pluginDir / "VlmPluginVC7_1.vcproj", "");
  {
    // A sparse file: fifty megabytes of zeros with a marker at its end.
    std::ofstream big(pluginDir / "big.bin", std::ios::binary);
    // Seeking to 52,428,797 and writing three bytes gives exactly 50 << 20 = 52,428,800 bytes. The
    // closing brace then closes the stream, so the marker is on disk before generate() reads the
    // file.
    big.seekp(kFiftyMegabytes - 3);
    big << "end";
  }

  generate();

  // The order is that of the template names, compared byte by byte: VlmPluginVC7_1.vcproj precedes
  // big.bin because capitals sort before small letters.
  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("Cam.vcproj"), creating("big.bin"),
                                                        creating("empty.bin")}));
  EXPECT_EQ(fs::file_size(out / "empty.bin"), 0u);
  EXPECT_EQ(fs::file_size(out / "Cam.vcproj"), 0u);
  ASSERT_EQ(fs::file_size(out / "big.bin"), kFiftyMegabytes);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of fifty megabytes.
  EXPECT_TRUE(slurp(out / "big.bin") == slurp(pluginDir / "big.bin"));
}

TEST_F(DiskFaultTest, FiftyMegabyteProjectFileIsFilledWhole) {
  // A project-named file is text whatever its size: every byte decoded, filled and encoded back.
  std::string text(50u << 20, 'x');
  // The 13 characters of {projectname} replace 13 x's at offset 26,214,400, so the template keeps
  // its size, and the filled file is ten bytes shorter because Cam has three.
  text.replace(text.size() / 2, 13, "{projectname}");
  write(pluginDir / "VlmPluginVC7_1.vcproj", text);

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("Cam.vcproj")}));
  std::string expected = text;
  expected.replace(text.size() / 2, 13, "Cam");
  EXPECT_TRUE(slurp(out / "Cam.vcproj") == expected);
}

// The two failures differ in weight: the failed copy of PluginActions.cpp is reported under its
// own name and the walk goes on, whereas the failed project file gives the line with the bare
// directory, the last in the log.
TEST_F(DiskFaultTest, ProjectDirectoryThatIsAFileKeepsItsBytes) {
  write(pluginDir / "PluginActions.cpp", "// actions");
  write(pluginDir / "VlmPluginVC7_1.vcproj", "{projectname}");
  write(out, "the user's own file");

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("PluginActions.cpp"),
                                                        error("PluginActions.cpp"),
                                                        creating("Cam.vcproj"), error()}));
  EXPECT_EQ(slurp(out), "the user's own file");
  // Cam is the file written above; a second entry would mean that the run left something beside
  // it.
  EXPECT_EQ(tree(out.parent_path()), (std::vector<std::string>{"Cam"}));
}

// The obstacle sits one level higher here: root/out is a file, so root/out/Cam can neither exist
// nor be made.
TEST_F(DiskFaultTest, ProjectDirectoryBelowAFileCannotBeCreated) {
  write(pluginDir / "VlmPluginVC7_1.vcproj", "{projectname}");
  write(out.parent_path(), "a file where a directory should be");

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("Cam.vcproj"), error()}));
  EXPECT_EQ(slurp(out.parent_path()), "a file where a directory should be");
}

TEST_F(DiskFaultTest, UsersOwnFilesStaySameNamedFilesAreReplaced) {
  write(pluginDir / "PluginActions.cpp", "// new actions");
  write(pluginDir / "VlmPluginVC7_1.vcproj", "{projectname}");
  write(out / "PluginActions.cpp", "// the user's actions");
  write(out / "Cam.vcproj", "the user's project");
  write(out / "notes.txt", "the user's notes");
  write(out / "src/Extra.cpp", "the user's code");

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("PluginActions.cpp"), creating("Cam.vcproj")}));
  EXPECT_EQ(slurp(out / "PluginActions.cpp"), "// new actions");
  EXPECT_EQ(slurp(out / "Cam.vcproj"), "Cam");
  EXPECT_EQ(slurp(out / "notes.txt"), "the user's notes");
  EXPECT_EQ(slurp(out / "src/Extra.cpp"), "the user's code");
  // The listing includes directories, hence src next to src/Extra.cpp. Comparing the whole tree
  // also catches stray entries that the single checks above would miss.
  EXPECT_EQ(tree(out), (std::vector<std::string>{"Cam.vcproj", "PluginActions.cpp", "notes.txt",
                                                 "src", "src/Extra.cpp"}));
}

// A directory at a target's name counts as a failed write, with the same log as for a project
// directory that is a file. Each one holds a file, so the checks on kept.txt show that nothing was
// emptied to make room.
TEST_F(DiskFaultTest, SameNamedDirectoryOfTheUserIsNotReplaced) {
  write(pluginDir / "PluginActions.cpp", "// actions");
  write(pluginDir / "VlmPluginVC7_1.vcproj", "{projectname}");
  write(out / "PluginActions.cpp/kept.txt", "kept");
  write(out / "Cam.vcproj/kept.txt", "kept");

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("PluginActions.cpp"),
                                                        error("PluginActions.cpp"),
                                                        creating("Cam.vcproj"), error()}));
  EXPECT_EQ(slurp(out / "Cam.vcproj/kept.txt"), "kept");
  EXPECT_EQ(slurp(out / "PluginActions.cpp/kept.txt"), "kept");
}

TEST_F(DiskFaultTest, LeftoverOfAnInterruptedReplacementIsReplaced) {
  write(pluginDir / "VlmPluginVC7_1.vcproj", "{projectname}");
  write(out / "Cam.vcproj", "the file the interrupted write was to replace");
  write(out / "Cam.vcproj.vlm-partial", "half of an earlier write");

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("Cam.vcproj")}));
  EXPECT_EQ(tree(out), (std::vector<std::string>{"Cam.vcproj"}));
  EXPECT_EQ(slurp(out / "Cam.vcproj"), "Cam");
}

}  // namespace
}  // namespace vlm
