// vlm-create against bad requests, odd texts, project directories in the way and a disk that
// fails half-way: the exit status and the log on stdout say what happened, and no file of the
// user's is lost or left half-written.
#include <gtest/gtest.h>

#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FaultsFixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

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
      {"serial number longer than the device properties hold",
       "{\"serialNumber\": \"" + std::string(1 << 20, 'S') + "\"}", "serial number"},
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

// Texts that the file system does not expect are taken as the developer typed them: the project
// file holds them in the code page. (A character the code page cannot hold is refused in the
// fields that land in project files.)
TEST_F(FaultsTest, OddTextsAreWrittenAsTheCodePageHoldsThem) {
  struct Row {
    const char* name;
    std::string request;
    std::string fileName;
    std::string bytes;
  };
  const std::string longest(63, 'S');  // the most the device properties hold
  const Row rows[] = {
      {"euro sign", R"({"serialNumber": "\u20AC42"})", "Cam.vcproj", "Cam|\x80" "42"},
      {"longest serial number", "{\"serialNumber\": \"" + longest + "\"}", "Cam.vcproj",
       "Cam|" + longest},
  };
  for (const Row& row : rows) {
    fs::remove_all(projectDir);
    const CliResult result = runVlmCreate(
        "generate --compiler 'VisualC 2008 (VC 9.0)' --request - --project-dir " + shellQuote(projectDir.string()),
        environment,
        (row.request.find("\"projectName\"") == std::string::npos ? R"({"projectName": "Cam", )" : "{") +
            row.request.substr(1));
    EXPECT_EQ(result.exitCode, 0) << row.name << ": " << result.err;
    const fs::path file = projectDir / utf8Path(row.fileName);
    EXPECT_NE(result.out.find("Creating file " + utf8Text(file) + "\n"), std::string::npos) << row.name;
    EXPECT_TRUE(slurp(file) == row.bytes) << row.name;
  }
}

// A project name longer than any file name Windows allows is refused before anything is written.
TEST_F(FaultsTest, ProjectNameTooLongForAFileNameIsRefused) {
  const std::string name(1 << 20, 'n');
  const CliResult result = runVlmCreate(
      "generate --compiler 'VisualC 2008 (VC 9.0)' --request - --project-dir " + shellQuote(projectDir.string()),
      environment, "{\"projectName\": \"" + name + "\"}");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("project name"), std::string::npos);
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_FALSE(fs::exists(projectDir));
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

TEST_F(FaultsTest, UsersOwnFilesStayAndSameNamedFilesAreReplacedBesideACopy) {
  write(projectDir / "notes.txt", "the user's notes");
  write(projectDir / "Cam.vcproj", "the user's project");
  write(projectDir / "res/icon.ico", "the user's icon");
  const CliResult result = run("--force");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(slurp(projectDir / "notes.txt"), "the user's notes");
  EXPECT_EQ(slurp(projectDir / "res/icon.ico"), "the user's icon");
  EXPECT_EQ(slurp(projectDir / "Cam.vcproj"), "Cam|Enter_Serial_Number_of_plugin");
  EXPECT_EQ(slurp(projectDir / "Cam.vcproj.orig"), "the user's project");
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "Cam.vcproj.orig", "Cam.vlmproject",
                                                        "PluginActions.cpp", "notes.txt", "res", "res/icon.ico"}));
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
      // A run that stops on the way records nothing: the next one finds no record.
      {"sub-directory", [](const fs::path& dir) { write(dir / "res/icon.ico", "i"); },
       1, {"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}},
      {"zero-byte files",
       [](const fs::path& dir) {
         write(dir / "VlmPluginVC9_0.vcproj", "");
         write(dir / "empty.txt", "");
       },
       0, {"Cam.cpp", "Cam.vcproj", "Cam.vlmproject", "PluginActions.cpp", "empty.txt"}},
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

}  // namespace
}  // namespace vlm::test
