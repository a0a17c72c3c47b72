// The walk on a real disk against faults that only a POSIX system lets a test arrange: links in
// the template tree, and a file-size limit that makes a write fail half-way.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "unit/faults/DiskFaultFixture.h"

namespace vlm {
namespace {

TEST_F(DiskFaultTest, EntriesThatAreNoPlainFilesInAPluginTemplate) {
  write(pluginDir / "a.txt", "a");
  fs::create_directory(pluginDir / "sub");
  write(pluginDir / "sub/inner.txt", "inner");
  fs::create_symlink(pluginDir / "gone.txt", pluginDir / "dangling.txt");
  fs::create_symlink(pluginDir / "a.txt", pluginDir / "link.txt");
  write(pluginDir / "z.txt", "z");

  generate();

  // A sub-directory and a dangling link cannot be copied: each is reported and the walk goes on.
  // A link to a file is copied as the file it leads to.
  const std::vector<std::string> expected = {
      creating("a.txt"),    creating("dangling.txt"), error("dangling.txt"), creating("link.txt"),
      creating("sub"),      error("sub"),             creating("z.txt")};
  EXPECT_EQ(logAfterHeader(), expected);
  EXPECT_EQ(tree(out), (std::vector<std::string>{"a.txt", "link.txt", "z.txt"}));
  EXPECT_FALSE(fs::is_symlink(out / "link.txt"));
  EXPECT_EQ(slurp(out / "link.txt"), "a");
}

TEST_F(DiskFaultTest, DanglingLinkInADialogTemplateEndsTheWalk) {
  write(dialogDir / "a.h", "{projectname}");
  fs::create_symlink(dialogDir / "gone.h", dialogDir / "b.h");
  write(dialogDir / "c.h", "{projectname}");

  generate(true);

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("a.h"), creating("b.h"), error()}));
  EXPECT_EQ(tree(out), (std::vector<std::string>{"a.h"}));
  EXPECT_EQ(slurp(out / "a.h"), "CamDialog");
}

// The disk refuses to let a file grow past 64 KiB (a full disk or a quota behaves the same): the
// writes of the large files fail half-way. A file one of them was to replace keeps its bytes, no
// part of a new one is left behind, and the log ends with the error line. The run happens in a
// child process so that the limit touches nothing else.
TEST_F(DiskFaultTest, WriteThatFailsHalfWayLeavesTheOldFile) {
  write(pluginDir / "PluginActions.cpp", std::string(100000, 'a'));  // a byte copy too large as well
  write(pluginDir / "PluginActions.h", std::string(100000, 'h'));    // the same, with no file to replace
  write(pluginDir / "VlmPluginVC7_1.cpp", "// small main source");
  write(pluginDir / "VlmPluginVC7_1.vcproj", std::string(200000, 'p') + "{projectname}");
  write(pluginDir / "res.ico", "icon");
  write(out / "PluginActions.cpp", "the user's actions");
  write(out / "Cam.vcproj", "the user's project");

  const fs::path logFile = root / "child.log";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    generate();
    std::string lines;
    for (const std::string& line : host.log) lines += line + "\n";
    std::ofstream(logFile, std::ios::binary) << lines;
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(slurp(logFile),
            "SDK Path: sdk\n\nCreating directory " + out.string() + "\n" +
            creating("PluginActions.cpp") + "\n" + error("PluginActions.cpp") + "\n" +
            creating("PluginActions.h") + "\n" + error("PluginActions.h") + "\n" +
            creating("Cam.cpp") + "\n" + creating("Cam.vcproj") + "\n" + error() + "\n");
  EXPECT_EQ(slurp(out / "PluginActions.cpp"), "the user's actions");
  EXPECT_EQ(slurp(out / "Cam.vcproj"), "the user's project");
  EXPECT_EQ(slurp(out / "Cam.cpp"), "// small main source");
  EXPECT_EQ(tree(out), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}));
}

}  // namespace
}  // namespace vlm
