// The walk on a real disk against faults that only a POSIX system lets a test arrange: links in
// the template tree and in the project directory, a file-size limit that makes a write fail
// half-way, a killed write, the hold on a project directory and the system's failure reasons.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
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
      {"the user's files named almost like staging files",
       [](const fs::path& out, const fs::path&) {
         write(out / "Cam.vcproj.vlm-partial", "the user's notes");
         write(out / ".vlm-partial-0123456789ABCDEF", "the user's other notes");
         write(out / ".vlm-partial-0123456789abcdef0", "the user's third notes");
       },
       {"Cam.vcproj.vlm-partial", ".vlm-partial-0123456789ABCDEF", ".vlm-partial-0123456789abcdef0"}},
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
  EXPECT_TRUE(disk.holdDirectory(out.string(), false)->holds());
  {
    // Every path to the directory finds the same hold.
    fs::create_symlink(out, root / "link");
    const std::unique_ptr<DirectoryHold> byLink = disk.holdDirectory((root / "link").string(), false);
    EXPECT_EQ(disk.holdDirectory((out / ".").string(), false), nullptr);
  }
  EXPECT_NE(disk.holdDirectory((out / "missing").string(), false), nullptr);  // held by nothing
  EXPECT_FALSE(disk.holdDirectory((out / "missing").string(), false)->holds());
}

// Runs `body` in a child process as the user "nobody" (root may do anything, so a refusal needs
// another user); its return value is the child's exit status, -1 when no such child can be had.
int runAsNobody(const std::function<int()>& body) {
  if (::geteuid() != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A run killed between creating a staging file and renaming it leaves the staging file behind. The
// next run into the directory, once it holds it, removes such files: only names of exactly the
// staging form, only regular files, only the user's own. A link of that name is not followed.
TEST_F(DiskFaultTest, NextRunRemovesStagingFilesAKilledRunLeft) {
  write(pluginDir / "PluginActions.cpp", "// actions");
  const fs::path victim = root / "outside/victim.txt";
  write(victim, "a file outside the project directory");
  write(out / ".vlm-partial-0123456789abcdef", "half of a file");
  write(out / ".vlm-partial-fedcba9876543210", "half of another");
  write(out / ".vlm-partial-00000000000000aa", "another user's half");
  ASSERT_EQ(::chown((out / ".vlm-partial-00000000000000aa").c_str(), 65534, 65534), 0);
  fs::create_symlink(victim, out / ".vlm-partial-1111111111111111");
  fs::create_directory(out / ".vlm-partial-2222222222222222");

  generate();

  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(out)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".vlm-partial-00000000000000aa", ".vlm-partial-1111111111111111",
                                             ".vlm-partial-2222222222222222", "PluginActions.cpp"}));
  EXPECT_EQ(slurp(victim), "a file outside the project directory");
  EXPECT_TRUE(fs::is_symlink(out / ".vlm-partial-1111111111111111"));
}

// The hold does not need to read the directory: a directory its user may write into but not list
// (mode 0300) is held against a second run as well, and the lock file outside it goes with the
// hold.
TEST_F(DiskFaultTest, DirectoryTheRunCannotReadIsHeldAsWell) {
  fs::create_directories(out);
  ASSERT_EQ(::chown(out.c_str(), 65534, 65534), 0);
  fs::permissions(root, fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(out, fs::perms::owner_write | fs::perms::owner_exec);
  const int held = runAsNobody([this] {
    SystemPlatform disk;
    const std::unique_ptr<DirectoryHold> first = disk.holdDirectory(out.string(), false);
    if (first == nullptr || !first->holds()) return 1;
    if (disk.holdDirectory(out.string(), false) != nullptr) return 2;  // a second run must wait
    return 0;
  });
  if (held < 0) GTEST_SKIP() << "needs root to run as another user";
  EXPECT_EQ(held, 0);
  struct stat status {};
  ASSERT_EQ(::stat(out.c_str(), &status), 0);
  const fs::path lockFile = "/tmp/.vlm-hold-" + std::to_string(status.st_dev) + "-" + std::to_string(status.st_ino);
  EXPECT_FALSE(fs::exists(lockFile));
}

// What the dry run checks (creationRefusal) is what the real write then fails with: a project
// directory that is a dangling link or a loop of links, a file in a sticky directory that belongs
// to another user, an immutable file. Each row compares the check with a real write.
TEST_F(DiskFaultTest, CreationRefusalPredictsTheWrite) {
  struct Row {
    const char* name;
    std::function<bool()> arrange;  // false: the system cannot arrange it here
    std::string path;
    bool asNobody;
    const char* reason;  // nullptr: the write succeeds
  };
  const fs::path sticky = root / "sticky";
  const Row rows[] = {
      {"dangling link as directory", [&] { fs::create_symlink(root / "gone", root / "dangling"); return true; },
       (root / "dangling/Cam.cpp").string(), false, "No such file or directory"},
      {"loop of links as directory", [&] { fs::create_symlink(root / "loop", root / "loop"); return true; },
       (root / "loop/Cam.cpp").string(), false, "Too many levels of symbolic links"},
      {"immutable file",
       [&] {
         write(root / "immutable.cpp", "kept");
         return std::system(("chattr +i " + (root / "immutable.cpp").string() + " 2> /dev/null").c_str()) == 0;
       },
       (root / "immutable.cpp").string(), false, "Operation not permitted"},
      {"another user's file in a sticky directory",
       [&] {
         write(sticky / "Cam.cpp", "root's");
         fs::permissions(sticky, fs::perms::all | fs::perms::sticky_bit);
         fs::permissions(root, fs::perms::others_exec, fs::perm_options::add);
         return true;
       },
       (sticky / "Cam.cpp").string(), true, "Operation not permitted"},
      {"new file in a sticky directory", [] { return true; }, (sticky / "New.cpp").string(), true, nullptr},
  };
  for (const Row& row : rows) {
    if (!row.arrange()) {
      std::cerr << "not arranged here: " << row.name << "\n";
      continue;
    }
    const auto check = [&row] {
      SystemPlatform disk;
      const std::optional<std::string> refusal = disk.creationRefusal(row.path);
      const bool written = disk.writeFile(row.path, "new");
      const std::optional<std::string> failure =
          written ? std::nullopt : std::optional<std::string>(disk.lastFailureReason());
      const std::optional<std::string> expected =
          row.reason ? std::optional<std::string>(row.reason) : std::nullopt;
      return (refusal == expected ? 0 : 1) + (failure == expected ? 0 : 2);
    };
    const int result = row.asNobody ? runAsNobody(check) : check();
    if (result < 0) {
      std::cerr << "needs root to run as another user: " << row.name << "\n";
      continue;
    }
    EXPECT_EQ(result, 0) << row.name << " (1: the check differs, 2: the write differs)";
  }
  std::system(("chattr -i " + (root / "immutable.cpp").string() + " 2> /dev/null").c_str());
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
