// The same walk on a real disk, for the faults a disk shows by itself (they work for any user,
// root included): entries that are not plain files, empty and large files, a project directory
// that is a file or already holds the user's work, and a write that fails half-way.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/SystemPlatform.h"
#include "codegen/CodeTemplates.h"
#include "support/FakePlatform.h"
#include "templates/TemplateGenerator.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// The real file system with the environment of the test instead of the process's.
class DiskPlatform final : public Platform {
 public:
  std::optional<std::string> environmentVariable(const std::string& name) const override {
    auto it = variables.find(name);
    return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::string programDirectory() const override { return "/nonexistent/Bin"; }
  std::optional<std::string> computerName() const override { return "PC1"; }
  std::optional<std::string> userName() const override { return "alice"; }
  std::vector<std::string> listDirectory(const std::string& path) const override {
    return disk.listDirectory(path);
  }
  bool directoryExists(const std::string& path) const override { return disk.directoryExists(path); }
  bool fileExists(const std::string& path) const override { return disk.fileExists(path); }
  bool createDirectory(const std::string& path) override { return disk.createDirectory(path); }
  std::optional<std::string> readFile(const std::string& path) const override {
    return disk.readFile(path);
  }
  bool writeFile(const std::string& path, std::string_view bytes) override {
    return disk.writeFile(path, bytes);
  }
  bool copyFile(const std::string& from, const std::string& to) override {
    return disk.copyFile(from, to);
  }

  std::map<std::string, std::string> variables;

 private:
  SystemPlatform disk;
};

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every name below a directory, relative, written with "/", sorted.
std::vector<std::string> tree(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.push_back(fs::relative(entry.path(), root).generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class DiskFaultTest : public ::testing::Test {
 protected:
  DiskFaultTest() {
    root = fs::temp_directory_path() / ("vlm-disk-faults-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    pluginDir = root / "Projects/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP/VC7_1";
    dialogDir = root / "Projects/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/TemplatesSettingsDialog/CPP/VC7_1";
    out = root / "out/Cam";
    fs::create_directories(pluginDir);
    fs::create_directories(dialogDir);
    platform.variables = {{"VlmProjects", (root / "Projects").string()}, {"VLMSDKPATH", "sdk"}};
    request.projectName = "Cam";
  }
  ~DiskFaultTest() override { fs::remove_all(root); }

  void generate(bool isDialog = false) {
    const CompilerTarget& target = *findCompilerTarget("VisualC 2003 (VC 7.1)");
    GenerateTemplate({request, platform, host, codeTemplates}, out.string(),
                     isDialog ? target.dialogTemplate : target.pluginTemplate, false, isDialog);
  }

  // The log without its first three lines ("SDK Path", the empty line, "Creating directory").
  std::vector<std::string> logAfterHeader() const {
    return host.log.size() < 3 ? std::vector<std::string>{}
                               : std::vector<std::string>(host.log.begin() + 3, host.log.end());
  }
  std::string creating(const std::string& name) const { return "Creating file " + (out / name).string(); }
  std::string error(const std::string& name = "") const {
    return "#### Error creating / copying " + (name.empty() ? out.string() : (out / name).string());
  }

  fs::path root, pluginDir, dialogDir, out;
  DiskPlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
};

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

TEST_F(DiskFaultTest, ZeroByteAndFiftyMegabyteFilesArriveWhole) {
  constexpr std::uintmax_t kFiftyMegabytes = 50u << 20;
  write(pluginDir / "empty.bin", "");
  write(pluginDir / "VlmPluginVC7_1.vcproj", "");
  {
    // A sparse file: fifty megabytes of zeros with a marker at its end.
    std::ofstream big(pluginDir / "big.bin", std::ios::binary);
    big.seekp(kFiftyMegabytes - 3);
    big << "end";
  }

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("Cam.vcproj"), creating("big.bin"),
                                                        creating("empty.bin")}));
  EXPECT_EQ(fs::file_size(out / "empty.bin"), 0u);
  EXPECT_EQ(fs::file_size(out / "Cam.vcproj"), 0u);
  ASSERT_EQ(fs::file_size(out / "big.bin"), kFiftyMegabytes);
  EXPECT_TRUE(slurp(out / "big.bin") == slurp(pluginDir / "big.bin"));
}

TEST_F(DiskFaultTest, FiftyMegabyteProjectFileIsFilledWhole) {
  // A project-named file is text whatever its size: every byte decoded, filled and encoded back.
  std::string text(50u << 20, 'x');
  text.replace(text.size() / 2, 13, "{projectname}");
  write(pluginDir / "VlmPluginVC7_1.vcproj", text);

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("Cam.vcproj")}));
  std::string expected = text;
  expected.replace(text.size() / 2, 13, "Cam");
  EXPECT_TRUE(slurp(out / "Cam.vcproj") == expected);
}

TEST_F(DiskFaultTest, ProjectDirectoryThatIsAFileKeepsItsBytes) {
  write(pluginDir / "PluginActions.cpp", "// actions");
  write(pluginDir / "VlmPluginVC7_1.vcproj", "{projectname}");
  write(out, "the user's own file");

  generate();

  EXPECT_EQ(logAfterHeader(), (std::vector<std::string>{creating("PluginActions.cpp"),
                                                        error("PluginActions.cpp"),
                                                        creating("Cam.vcproj"), error()}));
  EXPECT_EQ(slurp(out), "the user's own file");
  EXPECT_EQ(tree(out.parent_path()), (std::vector<std::string>{"Cam"}));
}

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
  EXPECT_EQ(tree(out), (std::vector<std::string>{"Cam.vcproj", "PluginActions.cpp", "notes.txt",
                                                 "src", "src/Extra.cpp"}));
}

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
