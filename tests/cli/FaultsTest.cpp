// vlm-create against bad requests, odd texts, project directories in the way and a disk that
// fails half-way: the exit status and the log on stdout say what happened, and no file of the
// user's is lost or left half-written.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliProcess.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// Every name below a directory, relative, sorted.
std::vector<std::string> tree(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.push_back(fs::relative(entry.path(), root).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string lastLine(const std::string& out) {
  if (out.empty()) return "";
  const std::size_t end = out.back() == '\n' ? out.size() - 1 : out.size();
  const std::size_t start = out.rfind('\n', end - 1);
  return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// A small SDK below a VlmProjects directory: the plugin tree of the VC 9.0 row.
class FaultsTest : public ::testing::Test {
 protected:
  FaultsTest() {
    templateDir = projects.path() / "Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP/VC9_0";
    write(templateDir / "PluginActions.cpp", "// actions\r\n");
    write(templateDir / "VlmPluginVC9_0.cpp", "// {binDir}\r\n");
    write(templateDir / "VlmPluginVC9_0.vcproj", "{projectname}|{serialnumber}");
    environment = {{"VlmProjects", projects.path().string()}, {"VLMSDKPATH", "sdk"}};
    projectDir = output.path() / "Cam";
  }

  static void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  CliResult run(const std::string& more = "", const std::string& input = "") const {
    return runVlmCreate("generate --compiler 'VisualC 2008 (VC 9.0)' --project-name Cam --project-dir " +
                            shellQuote(projectDir.string()) + " " + more,
                        environment, input);
  }

  std::string error(const std::string& name = "") const {
    return "#### Error creating / copying " + (name.empty() ? projectDir : projectDir / name).string();
  }

  ScratchDir projects;
  ScratchDir output;
  fs::path templateDir;
  fs::path projectDir;
  std::map<std::string, std::string> environment;
};

// Requests that cannot be run: exit 2, one line on stderr naming the fault, nothing written.
TEST_F(FaultsTest, MalformedRequestsAreRefusedBeforeAnythingIsWritten) {
  struct Row {
    const char* name;
    std::string input;
    const char* mentions;
  };
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const Row rows[] = {
      {"empty input", "", "JSON"},
      {"null", "null", "object"},
      {"truncated string", R"({"projectName": "Ca)", "JSON"},
      {"invalid UTF-8", "{\"projectName\": \"Caf\xE9\"}", "JSON"},
      {"lone surrogate escape", R"({"projectName": "\uD800"})", "JSON"},
      {"number too large to hold", R"({"instanceMode": 1e400})", "JSON"},
      {"negative instance mode", R"({"instanceMode": -1})", "instanceMode"},
      {"fractional instance mode", R"({"instanceMode": 1.5})", "instanceMode"},
      {"deeply nested arrays", "{\"localActions\": " + deep + "}", "localActions"},
      {"number in a grid row", R"({"deviceSettingRows": [["Port", 8080]]})", "deviceSettingRows"},
      {"NUL in a grid row", R"({"channelSettingRows": [["Gain", "1\u0000"]]})", "NUL"},
      {"NUL in the serial number", R"({"serialNumber": "S\u0000N"})", "NUL"},
      {"action names as one text", R"({"localActions": "ZoomIn"})", "localActions"},
      {"unknown key in the wrong case", R"({"ProjectName": "Cam"})", "ProjectName"},
      {"empty project name", R"({"projectName": "."})", "project name"},
  };
  for (const Row& row : rows) {
    const CliResult result = runVlmCreate(
        "generate --request - --project-dir " + shellQuote(projectDir.string()), environment, row.input);
    EXPECT_EQ(result.exitCode, 2) << row.name << ": " << result.err;
    EXPECT_EQ(result.out, "") << row.name;
    EXPECT_NE(result.err.find(row.mentions), std::string::npos) << row.name << ": " << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << row.name << ": " << result.err;
    EXPECT_FALSE(fs::exists(projectDir)) << row.name;
  }
}

// Texts that the code page or the file system do not expect are taken as the developer typed
// them: the project file holds them in the code page, "?" for what it cannot hold.
TEST_F(FaultsTest, OddTextsAreWrittenAsTheCodePageHoldsThem) {
  struct Row {
    const char* name;
    std::string request;
    std::string fileName;
    std::string bytes;
  };
  const std::string megabyte(1 << 20, 'S');
  const Row rows[] = {
      {"euro sign", R"({"serialNumber": "\u20AC42"})", "Cam.vcproj", "Cam|\x80" "42"},
      {"outside the code page", R"({"projectName": "\u6771\u4EAC", "serialNumber": "K\u03A9"})",
       "\xE6\x9D\xB1\xE4\xBA\xAC.vcproj", "??|K?"},
      {"one megabyte serial number", "{\"serialNumber\": \"" + megabyte + "\"}", "Cam.vcproj",
       "Cam|" + megabyte},
  };
  for (const Row& row : rows) {
    fs::remove_all(projectDir);
    const CliResult result = runVlmCreate(
        "generate --compiler 'VisualC 2008 (VC 9.0)' --request - --project-dir " + shellQuote(projectDir.string()),
        environment, R"({"projectName": "Cam", )" + row.request.substr(1));
    EXPECT_EQ(result.exitCode, 0) << row.name << ": " << result.err;
    EXPECT_EQ(lastLine(result.out), "Creating file " + (projectDir / row.fileName).string()) << row.name;
    EXPECT_TRUE(slurp(projectDir / row.fileName) == row.bytes) << row.name;
  }
}

// A project name longer than any file name the system allows: the first file named after it
// cannot be created, the log says so and the exit status is 1.
TEST_F(FaultsTest, ProjectNameTooLongForAFileNameFails) {
  const std::string name(1 << 20, 'n');
  const CliResult result = runVlmCreate(
      "generate --compiler 'VisualC 2008 (VC 9.0)' --request - --project-dir " + shellQuote(projectDir.string()),
      environment, "{\"projectName\": \"" + name + "\"}");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(lastLine(result.out), error());
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"PluginActions.cpp"}));
}

TEST_F(FaultsTest, ProjectDirectoryThatIsAFileFailsAndKeepsTheFile) {
  write(projectDir, "the user's own file");
  for (const char* mode : {"", "--dry-run"}) {
    const CliResult result = run(mode);
    EXPECT_EQ(result.exitCode, 1) << mode;
    EXPECT_EQ(lastLine(result.out), error()) << mode;
    EXPECT_NE(result.out.find(error("PluginActions.cpp") + "\n"), std::string::npos) << mode;
    EXPECT_EQ(slurp(projectDir), "the user's own file") << mode;
  }
}

TEST_F(FaultsTest, ProjectDirectoryBelowAFileFails) {
  write(projectDir.parent_path() / "file", "a file");
  projectDir = projectDir.parent_path() / "file/Cam";
  for (const char* mode : {"", "--dry-run"}) {
    const CliResult result = run(mode);
    EXPECT_EQ(result.exitCode, 1) << mode;
    EXPECT_EQ(lastLine(result.out), error()) << mode;
    EXPECT_EQ(slurp(projectDir.parent_path()), "a file") << mode;
  }
}

TEST_F(FaultsTest, UsersOwnFilesStayAndSameNamedFilesAreReplaced) {
  write(projectDir / "notes.txt", "the user's notes");
  write(projectDir / "Cam.vcproj", "the user's project");
  write(projectDir / "res/icon.ico", "the user's icon");
  const CliResult result = run();
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(slurp(projectDir / "notes.txt"), "the user's notes");
  EXPECT_EQ(slurp(projectDir / "res/icon.ico"), "the user's icon");
  EXPECT_EQ(slurp(projectDir / "Cam.vcproj"), "Cam|Enter_Serial_Number_of_plugin");
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "PluginActions.cpp",
                                                        "notes.txt", "res", "res/icon.ico"}));
}

TEST_F(FaultsTest, TemplateTreesThatAreNotAsExpected) {
  struct Row {
    const char* name;
    std::function<void(const fs::path&)> arrange;
    int exitCode;
    std::vector<std::string> files;
  };
  const Row rows[] = {
      {"empty template directory",
       [](const fs::path& dir) { for (const auto& e : fs::directory_iterator(dir)) fs::remove(e); },
       0, {}},
      {"sub-directory", [](const fs::path& dir) { write(dir / "res/icon.ico", "i"); },
       1, {"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}},
      {"dangling link", [](const fs::path& dir) { fs::create_symlink(dir / "gone", dir / "Link.txt"); },
       1, {"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}},
      {"zero-byte files",
       [](const fs::path& dir) {
         write(dir / "VlmPluginVC9_0.vcproj", "");
         write(dir / "empty.txt", "");
       },
       0, {"Cam.cpp", "Cam.vcproj", "PluginActions.cpp", "empty.txt"}},
  };
  for (const Row& row : rows) {
    fs::remove_all(templateDir);
    write(templateDir / "PluginActions.cpp", "// actions\r\n");
    write(templateDir / "VlmPluginVC9_0.cpp", "// {binDir}\r\n");
    write(templateDir / "VlmPluginVC9_0.vcproj", "{projectname}|{serialnumber}");
    fs::remove_all(projectDir);
    row.arrange(templateDir);
    const CliResult result = run();
    EXPECT_EQ(result.exitCode, row.exitCode) << row.name;
    EXPECT_EQ(result.out.find("####") != std::string::npos, row.exitCode != 0) << row.name;
    EXPECT_EQ(tree(projectDir), row.files) << row.name;
  }
}

// The disk lets no file grow past 64 KiB (as a full disk or a quota would): the large project
// file cannot be written. The log ends with the error line, the exit status is 1, the file of the
// same name that the user had keeps its bytes, and nothing half-written is left.
TEST_F(FaultsTest, WriteThatFailsHalfWayLeavesTheUsersFile) {
  write(templateDir / "VlmPluginVC9_0.vcproj", std::string(200000, 'p') + "{projectname}");
  write(projectDir / "Cam.vcproj", "the user's project");

  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;  // inherited: the write fails instead of ending the program
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit lowered{64 * 1024, limit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &lowered);
  const CliResult result = run();
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(lastLine(result.out), error());
  EXPECT_EQ(slurp(projectDir / "Cam.vcproj"), "the user's project");
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}));
}

// The batch mode with its test root where a file of the user's is: every one of the twenty runs
// fails and says so, the sequence still goes to its end, and the file keeps its bytes.
TEST_F(FaultsTest, CreateAllIntoAFileFailsEveryRunAndKeepsTheFile) {
  const fs::path root = output.path() / "root";
  write(root, "the user's own file");
  const CliResult result = runVlmCreate("createall --root " + shellQuote(root.string()), {{"VLMSDKPATH", "sdk"}});
  EXPECT_EQ(result.exitCode, 1) << result.err;
  auto count = [&result](const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = result.out.find(part); at != std::string::npos; at = result.out.find(part, at + 1)) {
      ++found;
    }
    return found;
  };
  EXPECT_EQ(count("SDK Path: sdk\n"), 20u) << result.out;  // each run begins with it
  EXPECT_GE(count("\n#### Error creating / copying "), 20u) << result.out;
  EXPECT_EQ(slurp(root), "the user's own file");
}

// A log that cannot be written (standard output on a full disk) is a failure of the run.
TEST_F(FaultsTest, LogThatCannotBeWrittenFailsTheRun) {
  for (const std::string& arguments :
       {std::string("targets"), "generate --compiler 'VisualC 2008 (VC 9.0)' --project-dir " + shellQuote(projectDir.string())}) {
    const std::string command = "env -i VlmProjects=" + shellQuote(projects.path().string()) + " " +
                                shellQuote(VLM_CREATE_PATH) + " " + arguments + " > /dev/full 2> /dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << arguments;
  }
}

}  // namespace
}  // namespace vlm::test
