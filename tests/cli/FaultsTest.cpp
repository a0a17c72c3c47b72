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

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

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
      {"duplicate key", R"({"projectName": "Cam", "projectName": "Other"})", "projectName"},
      {"duplicate key in a nested order", R"({"serialNumber": "1", "compiler": "Delphi 7", "serialNumber": "2"})",
       "serialNumber"},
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
        environment,
        (row.request.find("\"projectName\"") == std::string::npos ? R"({"projectName": "Cam", )" : "{") +
            row.request.substr(1));
    EXPECT_EQ(result.exitCode, 0) << row.name << ": " << result.err;
    EXPECT_EQ(lastLine(result.out), "Creating file " + (projectDir / row.fileName).string()) << row.name;
    EXPECT_TRUE(slurp(projectDir / row.fileName) == row.bytes) << row.name;
  }
}

// A project name longer than any file name the system allows: the first file named after it
// cannot be created, the log says so and the exit status is 1. The dry run fails the same way.
TEST_F(FaultsTest, ProjectNameTooLongForAFileNameFails) {
  for (std::size_t length : {std::size_t{300}, std::size_t{1} << 20}) {
    const std::string name(length, 'n');
    auto generate = [&](const std::string& mode) {
      return runVlmCreate("generate --compiler 'VisualC 2008 (VC 9.0)' --request - --project-dir " +
                              shellQuote(projectDir.string()) + " " + mode,
                          environment, "{\"projectName\": \"" + name + "\"}");
    };
    const CliResult dryRun = generate("--dry-run");
    EXPECT_FALSE(fs::exists(projectDir)) << length;
    const CliResult result = generate("");
    EXPECT_EQ(result.exitCode, 1) << length;
    EXPECT_EQ(lastLine(result.out), error()) << length;
    EXPECT_NE(result.err.find(": File name too long\n"), std::string::npos) << length;
    EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"PluginActions.cpp"})) << length;
    EXPECT_EQ(dryRun.exitCode, result.exitCode) << length;
    EXPECT_EQ(dryRun.out, result.out) << length;
    fs::remove_all(projectDir);
  }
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
    // Beside the error line, stderr names the file and the reason.
    EXPECT_NE(result.err.find("vlm-create: cannot write " + (projectDir / "Cam.cpp").string() + ": "),
              std::string::npos) << mode << ": " << result.err;
  }
}

TEST_F(FaultsTest, UsersOwnFilesStayAndSameNamedFilesAreReplaced) {
  write(projectDir / "notes.txt", "the user's notes");
  write(projectDir / "Cam.vcproj", "the user's project");
  write(projectDir / "res/icon.ico", "the user's icon");
  const CliResult result = run("--force");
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
  const CliResult result = run("--force");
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

// Every file of the project directory with its bytes.
std::map<std::string, std::string> contents(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const std::string& name : tree(root)) {
    if (fs::is_regular_file(fs::symlink_status(root / name))) files[name] = slurp(root / name);
  }
  return files;
}

// A second create over files the user edited: refused with exit 3 and a list of them, nothing
// written; the dry run tells per file what would happen; --force replaces them.
TEST_F(FaultsTest, EditedFilesAreReplacedOnlyWithForce) {
  const CliResult first = run();
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::map<std::string, std::string> generated = contents(projectDir);
  EXPECT_EQ(run().exitCode, 0);  // the same files again are no change

  write(projectDir / "Cam.cpp", "// the user's main source");
  write(projectDir / "PluginActions.cpp", "// the user's actions");
  const std::map<std::string, std::string> edited = contents(projectDir);

  const CliResult refused = run();
  EXPECT_EQ(refused.exitCode, 3);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("  " + (projectDir / "Cam.cpp").string() + "\n"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("  " + (projectDir / "PluginActions.cpp").string() + "\n"), std::string::npos);
  EXPECT_EQ(refused.err.find("Cam.vcproj"), std::string::npos) << refused.err;
  EXPECT_EQ(contents(projectDir), edited);  // byte for byte

  const CliResult dryRun = run("--dry-run");
  EXPECT_EQ(dryRun.exitCode, 0);
  EXPECT_EQ(dryRun.out, first.out);  // the log is the log of a real run
  for (const std::string& line : {"would replace (changed) " + (projectDir / "Cam.cpp").string(),
                                  "would replace (changed) " + (projectDir / "PluginActions.cpp").string(),
                                  "identical " + (projectDir / "Cam.vcproj").string()}) {
    EXPECT_NE(dryRun.err.find("vlm-create: " + line + "\n"), std::string::npos) << line << "\n" << dryRun.err;
  }
  EXPECT_EQ(contents(projectDir), edited);

  fs::remove(projectDir / "Cam.vcproj");
  const CliResult dryRunWithNewFile = run("--dry-run");
  EXPECT_NE(dryRunWithNewFile.err.find("vlm-create: would create " + (projectDir / "Cam.vcproj").string() + "\n"),
            std::string::npos) << dryRunWithNewFile.err;

  const CliResult forced = run("--force");
  EXPECT_EQ(forced.exitCode, 0) << forced.err;
  EXPECT_EQ(forced.out, first.out);
  EXPECT_EQ(contents(projectDir), generated);
}

// Links at the names the run writes, and files of the user's named like staging files: nothing
// outside the project directory is written, and the user's files keep their bytes.
TEST_F(FaultsTest, LinksInTheProjectDirectoryLeadNoWriteOutside) {
  const fs::path outside = output.path() / "outside";
  write(outside / "victim.txt", "outside, symbolic");
  write(outside / "other.txt", "outside, hard");
  fs::create_directories(projectDir);
  fs::create_symlink(outside / "victim.txt", projectDir / "Cam.cpp");
  fs::create_hard_link(outside / "other.txt", projectDir / "PluginActions.cpp");
  fs::create_symlink(outside / "victim.txt", projectDir / "Cam.vcproj.vlm-partial");
  write(projectDir / "PluginActions.cpp.vlm-partial", "the user's own file");

  const CliResult result = run("--force");

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(contents(outside), (std::map<std::string, std::string>{{"other.txt", "outside, hard"},
                                                                   {"victim.txt", "outside, symbolic"}}));
  EXPECT_FALSE(fs::is_symlink(projectDir / "Cam.cpp"));
  EXPECT_EQ(slurp(projectDir / "PluginActions.cpp"), "// actions\r\n");
  EXPECT_EQ(slurp(projectDir / "PluginActions.cpp.vlm-partial"), "the user's own file");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(projectDir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "Cam.vcproj.vlm-partial", "PluginActions.cpp",
                                             "PluginActions.cpp.vlm-partial"}));
  EXPECT_TRUE(fs::is_symlink(projectDir / "Cam.vcproj.vlm-partial"));
}

// A run into a directory that another run holds waits for it, says so on stderr, and writes
// nothing until the other is done.
TEST_F(FaultsTest, RunWaitsForAnotherRunIntoTheSameDirectory) {
  fs::create_directories(projectDir);
  const int held = ::open(projectDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  CliResult result;
  std::thread waiting([&] { result = run(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(tree(projectDir).empty());  // nothing written while the other run holds it
  ::close(held);
  waiting.join();
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "vlm-create: waiting for another run that writes into " + projectDir.string() + "\n");
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}));
}

// Two runs with different requests into one directory, at the same time: each file, and the
// project as a whole, comes from one of them, never a mix; the exit statuses tell what happened.
TEST_F(FaultsTest, TwoRunsIntoOneDirectoryNeverMixAFile) {
  write(templateDir / "VlmPluginVC9_0.vcproj", std::string(4 << 20, 'p') + "{serialnumber}");
  for (int round = 0; round < 3; ++round) {
    CliResult a, b;
    std::thread first([&] { a = run("--force --serial-number AAAA"); });
    std::thread second([&] { b = run("--serial-number BBBB"); });
    first.join();
    second.join();
    EXPECT_EQ(a.exitCode, 0) << a.err;
    // The second either came first (0) or found the first one's files changed and wrote nothing (3).
    EXPECT_TRUE(b.exitCode == 0 || b.exitCode == 3) << b.exitCode << b.err;
    const std::string project = slurp(projectDir / "Cam.vcproj");
    const std::string winner = project.substr(project.size() - 4);
    EXPECT_EQ(project, std::string(4 << 20, 'p') + winner);
    EXPECT_TRUE(winner == "AAAA" || winner == "BBBB") << winner;
    for (const std::string& name : tree(projectDir)) EXPECT_EQ(name.find(".vlm-partial"), std::string::npos) << name;
  }
}

TEST_F(FaultsTest, EmptyBatchRootIsRefused) {
  const CliResult result = runVlmCreate("createall --root ''", environment);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("--root"), std::string::npos) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

// A request path that is not a readable file: exit 2 with the path and the reason, nothing written.
TEST_F(FaultsTest, RequestPathThatCannotBeReadIsRefused) {
  struct Row {
    std::string path;
    const char* reason;
  };
  const Row rows[] = {
      {output.path().string(), "it is a directory"},
      {output.path().string() + "/", "it is a directory"},
      {(output.path() / "missing.json").string(), "No such file or directory"},
      {(output.path() / "missing/request.json").string(), "No such file or directory"},
  };
  for (const Row& row : rows) {
    const CliResult result = run("--request " + shellQuote(row.path));
    EXPECT_EQ(result.exitCode, 2) << row.path;
    EXPECT_EQ(result.out, "") << row.path;
    EXPECT_EQ(result.err, "vlm-create: cannot read the request file \"" + row.path + "\": " + row.reason + "\n");
    EXPECT_FALSE(fs::exists(projectDir)) << row.path;
  }
}

TEST_F(FaultsTest, ArgumentThatIsNotUtf8IsRefused) {
  for (const std::string& arguments : {std::string("--project-name 'Caf\xE9'"), std::string("--serial-number '\xC0\xAF'"),
                                       std::string("--plugin-name 'a\xED\xA0\x80'")}) {
    const CliResult result = run(arguments);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("not valid UTF-8"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_FALSE(fs::exists(projectDir));
  }
}

// A reader that goes away after the first byte: the run still writes all its files, and its exit
// status says that the log did not arrive.
TEST_F(FaultsTest, ClosedPipeLetsTheRunCompleteAndFails) {
  const fs::path root = output.path() / "root";
  const fs::path errFile = output.path() / "err";
  const std::string command = "bash -c " + shellQuote("env -i VLMSDKPATH=sdk " + shellQuote(VLM_CREATE_PATH) +
                                                      " createall --root " + shellQuote(root.string()) + " 2> " +
                                                      shellQuote(errFile.string()) +
                                                      " | head -c1 > /dev/null; exit ${PIPESTATUS[0]}");
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const fs::path reference = output.path() / "reference";
  ASSERT_EQ(runVlmCreate("createall --root " + shellQuote(reference.string()), {{"VLMSDKPATH", "sdk"}}).exitCode, 0);
  EXPECT_EQ(tree(root), tree(reference));  // every file of the batch, not the 14 to 96 a killed run wrote
  EXPECT_NE(slurp(errFile).find("the log could not be written"), std::string::npos) << slurp(errFile);
}

// Messages that cannot be written to stderr leave the run without a voice: exit 1.
TEST_F(FaultsTest, StderrThatCannotBeWrittenFailsTheRun) {
  const std::string command = "env -i VlmProjects=" + shellQuote(projects.path().string()) + " " +
                              shellQuote(VLM_CREATE_PATH) + " generate --compiler 'VisualC 2008 (VC 9.0)' --project-dir " +
                              shellQuote(projectDir.string()) + " --dry-run > /dev/null 2> /dev/full";
  const int status = std::system(command.c_str());  // the dry run tells about each file on stderr
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}

// Values that hold placeholders multiply: a plugin name of 20,000 "{actionCode}" with every
// action ticked (a 255 KB request) would make a main source of gigabytes. The run stops at the
// bound of one generated file, says so, and exits 1, also under a memory limit.
TEST_F(FaultsTest, RequestThatWouldMultiplyAFileIsStoppedAtItsBound) {
  write(templateDir / "VlmPluginVC9_0.cpp", "{devprop}\r\n{actionCode}\r\n");
  const CliResult catalog = runVlmCreate("actions --json");
  ASSERT_EQ(catalog.exitCode, 0);
  nlohmann::json names = nlohmann::json::array();
  for (const auto& action : nlohmann::json::parse(catalog.out)) names.push_back(action["name"]);
  std::string pluginName;
  for (int i = 0; i < 20000; ++i) pluginName += "{actionCode}";
  const nlohmann::json request = {{"pluginName", pluginName}, {"localActions", names}, {"hookedActions", names}};
  ASSERT_GT(request.dump().size(), 250000u);

  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  const rlimit lowered{std::min<rlim_t>(limit.rlim_cur, rlim_t{2} << 30), limit.rlim_max};
  ::setrlimit(RLIMIT_AS, &lowered);
  const CliResult result = run("--request -", request.dump());
  ::setrlimit(RLIMIT_AS, &limit);

  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(lastLine(result.out), error());
  EXPECT_NE(result.err.find("vlm-create: cannot write " + (projectDir / "Cam.cpp").string() +
                            ": the generated file would be larger than 64 MiB"),
            std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(projectDir / "Cam.cpp"));
}

// As a user who may not write into the project directory's parent (root may write anywhere, so
// the run drops to "nobody"): the dry run fails where the real run fails, with the same log.
TEST_F(FaultsTest, DryRunFailsWhereTheRealRunHasNoPermission) {
  if (::geteuid() != 0 || std::system("command -v setpriv > /dev/null") != 0) {
    GTEST_SKIP() << "needs root and setpriv to run as another user";
  }
  const fs::path locked = output.path() / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(output.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(projects.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  projectDir = locked / "Cam";
  auto asNobody = [&](const std::string& mode) {
    return runVlmCreate("generate --compiler 'VisualC 2008 (VC 9.0)' --project-name Cam --project-dir " +
                            shellQuote(projectDir.string()) + " " + mode,
                        environment, "", "setpriv --reuid=65534 --regid=65534 --clear-groups");
  };
  const CliResult dryRun = asNobody("--dry-run");
  const CliResult real = asNobody("");
  EXPECT_EQ(real.exitCode, 1) << real.err;
  EXPECT_EQ(dryRun.exitCode, 1) << dryRun.err;
  EXPECT_EQ(dryRun.out, real.out);
  EXPECT_NE(real.err.find("cannot create directory " + projectDir.string() + ": Permission denied"),
            std::string::npos) << real.err;
  EXPECT_NE(dryRun.err.find("cannot create directory " + projectDir.string() + ": Permission denied"),
            std::string::npos) << dryRun.err;
  EXPECT_FALSE(fs::exists(projectDir));
}

}  // namespace
}  // namespace vlm::test
