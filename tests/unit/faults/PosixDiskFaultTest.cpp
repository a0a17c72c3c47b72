// The walk on a real disk against faults that only a POSIX system lets a test arrange: links in
// the template tree and in the project directory, a file-size limit that makes a write fail
// half-way, a killed write, the hold on a project directory and the system's failure reasons.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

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

// Links and names in the project directory that might lead a write elsewhere: a link named like
// a staging file (the fixed staging name of an earlier version, or one that looks random), a link
// or a second hard link named as a target. The write replaces the entry at the target's name and
// never writes through it; the files outside the project directory keep their bytes, and the
// user's own files named like staging files are left alone.
TEST_F(DiskFaultTest, LinksAndStagingLikeNamesNeverLeadAWriteElsewhere) {
  struct Row {
    const char* name;
    std::function<void(const fs::path& out, const fs::path& victim)> arrange;
    std::vector<std::string> userFilesKept;  // in the project directory, with their bytes checked
  };
  const std::string victimBytes = "a file outside the project directory";
  const Row rows[] = {
      {"symbolic link named like the old staging file",
       [](const fs::path& out, const fs::path& victim) { fs::create_symlink(victim, out / "Cam.vcproj.vlm-partial"); },
       {}},
      {"hard link named like the old staging file",
       [](const fs::path& out, const fs::path& victim) { fs::create_hard_link(victim, out / "PluginActions.cpp.vlm-partial"); },
       {}},
      {"symbolic link named as a filled file",
       [](const fs::path& out, const fs::path& victim) { fs::create_symlink(victim, out / "Cam.vcproj"); }, {}},
      {"symbolic link named as a copied file",
       [](const fs::path& out, const fs::path& victim) { fs::create_symlink(victim, out / "PluginActions.cpp"); }, {}},
      {"hard link named as a filled file",
       [](const fs::path& out, const fs::path& victim) { fs::create_hard_link(victim, out / "Cam.vcproj"); }, {}},
      {"hard link named as a copied file",
       [](const fs::path& out, const fs::path& victim) { fs::create_hard_link(victim, out / "PluginActions.cpp"); }, {}},
      {"dangling link named as a new file",
       [](const fs::path& out, const fs::path& victim) { fs::create_symlink(victim.parent_path() / "new.txt", out / "Cam.vcproj"); },
       {}},
      {"the user's files named like staging files",
       [](const fs::path& out, const fs::path&) {
         write(out / "Cam.vcproj.vlm-partial", "the user's notes");
         write(out / ".vlm-partial-0123456789abcdef", "the user's other notes");
       },
       {"Cam.vcproj.vlm-partial", ".vlm-partial-0123456789abcdef"}},
  };
  write(pluginDir / "PluginActions.cpp", "// actions");
  write(pluginDir / "VlmPluginVC7_1.vcproj", "{projectname}");
  const fs::path outside = root / "outside";
  for (const Row& row : rows) {
    fs::remove_all(out);
    fs::remove_all(outside);
    fs::create_directories(out);
    write(outside / "victim.txt", victimBytes);
    row.arrange(out, outside / "victim.txt");
    std::map<std::string, std::string> kept;
    for (const std::string& name : row.userFilesKept) kept[name] = slurp(out / name);
    host = {};

    generate();

    EXPECT_EQ(tree(outside), (std::vector<std::string>{"victim.txt"})) << row.name;
    EXPECT_EQ(slurp(outside / "victim.txt"), victimBytes) << row.name;
    EXPECT_FALSE(fs::is_symlink(out / "Cam.vcproj")) << row.name;
    EXPECT_FALSE(fs::is_symlink(out / "PluginActions.cpp")) << row.name;
    EXPECT_EQ(slurp(out / "Cam.vcproj"), "Cam") << row.name;
    EXPECT_EQ(slurp(out / "PluginActions.cpp"), "// actions") << row.name;
    for (const auto& [name, bytes] : kept) EXPECT_EQ(slurp(out / name), bytes) << row.name;
    // Nothing but the written files, what the row put there, and no staging file left.
    for (const std::string& name : tree(out)) {
      const bool staging = name.rfind(".vlm-partial-", 0) == 0;
      EXPECT_TRUE(!staging || kept.count(name) != 0) << row.name << ": " << name;
    }
    EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("PluginActions.cpp"), creating("Cam.vcproj")}))
        << row.name;
  }
}

// A run killed at any moment leaves each file whole or absent: never a file that looks finished
// and is not. The child writes a large file again and again and is killed part-way.
TEST_F(DiskFaultTest, KilledWriteLeavesTheFileWholeOrAbsent) {
  const std::string bytes(8u << 20, 'k');
  for (int delayMs : {0, 3, 10, 30}) {
    fs::remove_all(out);
    fs::create_directories(out);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SystemPlatform disk;
      for (;;) disk.writeFile((out / "PluginActions.cpp").string(), bytes);
    }
    ::usleep(static_cast<useconds_t>(delayMs) * 1000);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (fs::exists(out / "PluginActions.cpp")) {
      EXPECT_EQ(fs::file_size(out / "PluginActions.cpp"), bytes.size()) << delayMs;
    }
  }
}

// Two runs into one directory: while one holds it, another does not get it without waiting, and
// the hold leaves nothing in the directory.
TEST_F(DiskFaultTest, DirectoryIsHeldAgainstOtherRunsAndLeavesNothing) {
  SystemPlatform disk;
  fs::create_directories(out);
  {
    const std::unique_ptr<DirectoryHold> first = disk.holdDirectory(out.string(), false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(disk.holdDirectory(out.string(), false), nullptr);
  }
  EXPECT_NE(disk.holdDirectory(out.string(), false), nullptr);
  EXPECT_TRUE(tree(out).empty());
  EXPECT_NE(disk.holdDirectory((out / "missing").string(), false), nullptr);  // held by nothing
}

// What the system says where a write or a directory cannot be made, and what it is known to
// refuse before anything is written (the dry run's check).
TEST_F(DiskFaultTest, FailuresCarryTheSystemsReason) {
  SystemPlatform disk;
  write(root / "file", "a file");
  EXPECT_FALSE(disk.writeFile((root / "file/inner.txt").string(), "x"));
  EXPECT_EQ(disk.lastFailureReason(), "Not a directory");
  EXPECT_FALSE(disk.createDirectory((root / "missing/dir").string()));
  EXPECT_EQ(disk.lastFailureReason(), "No such file or directory");
  EXPECT_FALSE(disk.writeFile(root.string(), "x"));
  EXPECT_EQ(disk.lastFailureReason(), "Is a directory");

  const std::string longName(300, 'n');
  EXPECT_FALSE(disk.writeFile((root / longName).string(), "x"));
  EXPECT_EQ(disk.lastFailureReason(), "File name too long");
  EXPECT_EQ(disk.creationRefusal((root / longName).string()), "File name too long");
  EXPECT_EQ(disk.creationRefusal((root / "missing" / longName).string()), "File name too long");
  EXPECT_EQ(disk.creationRefusal(root.string() + std::string(5000, '/') + "x"), "File name too long");
  EXPECT_EQ(disk.creationRefusal((root / "fine.txt").string()), std::nullopt);
}

}  // namespace
}  // namespace vlm
