// vlm-create against faults that only a POSIX system lets a test arrange: a file-size limit, a
// standard output or error that is always full, a closed pipe, links in the template tree and in
// the project directory, another run holding the project directory, a memory limit, another user.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "FaultsFixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// A link to nothing in the template tree cannot be copied: the log says so and the rest is written.
TEST_F(FaultsTest, DanglingLinkInTheTemplateTreeFails) {
  fs::create_symlink(templateDir / "gone", templateDir / "Link.txt");
  const CliResult result = run();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.find("####"), std::string::npos);
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}));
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
  // The copy of the user's file, made before the write, stays; no record of a failed run.
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "Cam.vcproj.orig", "PluginActions.cpp"}));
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

// A second create over files the user edited in a project without a record (made by an earlier
// version, or the record deleted): refused with exit 3 and a list of them, nothing written; the
// dry run answers as the real run and tells per file what would happen; --force replaces them and
// keeps the user's files beside them.
TEST_F(FaultsTest, EditedFilesWithoutARecordAreReplacedOnlyWithForce) {
  const CliResult first = run();
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::map<std::string, std::string> generated = contents(projectDir);
  EXPECT_EQ(run().exitCode, 0);  // the same files again are no change
  fs::remove(projectDir / "Cam.vlmproject");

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
  EXPECT_EQ(dryRun.exitCode, 3);  // as the real run
  EXPECT_EQ(dryRun.out, refused.out);
  for (const std::string& line : {"would replace (changed, no record) " + (projectDir / "Cam.cpp").string(),
                                  "would replace (changed, no record) " + (projectDir / "PluginActions.cpp").string(),
                                  "up to date " + (projectDir / "Cam.vcproj").string()}) {
    EXPECT_NE(dryRun.err.find("vlm-create: " + line + "\n"), std::string::npos) << line << "\n" << dryRun.err;
  }
  EXPECT_EQ(contents(projectDir), edited);

  fs::remove(projectDir / "Cam.vcproj");
  const CliResult dryRunWithNewFile = run("--dry-run");
  EXPECT_NE(dryRunWithNewFile.err.find("vlm-create: would create " + (projectDir / "Cam.vcproj").string() + "\n"),
            std::string::npos) << dryRunWithNewFile.err;

  const CliResult forced = run("--force");
  EXPECT_EQ(forced.exitCode, 0) << forced.err;
  for (const std::string& line : {"Replacing file " + (projectDir / "Cam.cpp").string(),
                                  "Keeping your version as " + (projectDir / "Cam.cpp.orig").string(),
                                  "Creating file " + (projectDir / "Cam.vcproj").string()}) {
    EXPECT_NE(forced.out.find(line + "\n"), std::string::npos) << line << "\n" << forced.out;
  }
  std::map<std::string, std::string> expected = generated;
  expected["Cam.cpp.orig"] = edited.at("Cam.cpp");
  expected["PluginActions.cpp.orig"] = edited.at("PluginActions.cpp");
  std::map<std::string, std::string> after = contents(projectDir);
  after["Cam.vlmproject"] = expected["Cam.vlmproject"];  // a new record, with a seed of its own
  EXPECT_EQ(after, expected);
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
  // What was at the linked names is kept beside them as the user's version, a file of its own.
  EXPECT_EQ(names, (std::vector<std::string>{"Cam.cpp", "Cam.cpp.orig", "Cam.vcproj", "Cam.vcproj.vlm-partial",
                                             "Cam.vlmproject", "PluginActions.cpp", "PluginActions.cpp.orig",
                                             "PluginActions.cpp.vlm-partial"}));
  EXPECT_FALSE(fs::is_symlink(projectDir / "Cam.cpp.orig"));
  EXPECT_TRUE(fs::is_symlink(projectDir / "Cam.vcproj.vlm-partial"));
}

// A run into a directory that another run holds waits for it, says so on stderr, and writes
// nothing until the other is done.
TEST_F(FaultsTest, RunWaitsForAnotherRunIntoTheSameDirectory) {
  fs::create_directories(projectDir);
  // The hold is an advisory lock on a lock file named after the directory's device and inode.
  struct stat directory {};
  ASSERT_EQ(::stat(projectDir.c_str(), &directory), 0);
  const std::string lockFile = "/tmp/.vlm-hold-" + std::to_string(directory.st_dev) + "-" + std::to_string(directory.st_ino);
  const int held = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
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
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "Cam.vlmproject", "PluginActions.cpp"}));
  EXPECT_FALSE(fs::exists(lockFile));  // the run that took the hold after us removed it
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

// A reader that has gone away: the run still writes all its files, and its exit status says that
// the log did not arrive. (The pipe's reading end is closed before the run starts: a reader that
// leaves after the first byte might still be there when a fast run has written its last line.)
TEST_F(FaultsTest, ClosedPipeLetsTheRunCompleteAndFails) {
  const fs::path root = output.path() / "root";
  const fs::path errFile = output.path() / "err";
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ::close(pipeEnds[0]);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || ::dup2(pipeEnds[1], STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(127);
    ::signal(SIGPIPE, SIG_DFL);  // as a shell starts it: the program itself decides to go on
    const std::string rootText = root.string();
    char* const arguments[] = {const_cast<char*>(VLM_CREATE_PATH), const_cast<char*>("createall"),
                               const_cast<char*>("--root"), const_cast<char*>(rootText.c_str()), nullptr};
    char* const environment[] = {const_cast<char*>("VLMSDKPATH=sdk"), nullptr};
    ::execve(VLM_CREATE_PATH, arguments, environment);
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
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

// A plugin name of 20,000 "{actionCode}" with every action ticked (a 255 KB request) is longer
// than the device properties hold and is refused at once; values are inserted once and never
// scanned again, so no value multiplies. A template that names a large DLL directory many times
// still makes a file past the bound of one generated file: the run is refused while it is planned
// (exit 2), before anything is written, also under a memory limit.
TEST_F(FaultsTest, RequestThatWouldMultiplyAFileIsRefusedOrStoppedAtItsBound) {
  write(templateDir / "VlmPluginVC9_0.cpp", "{devprop}\r\n{actionCode}\r\n// {binDir}\r\n");
  const CliResult catalog = runVlmCreate("actions --json");
  ASSERT_EQ(catalog.exitCode, 0);
  nlohmann::json names = nlohmann::json::array();
  for (const auto& action : nlohmann::json::parse(catalog.out)) names.push_back(action["name"]);
  std::string longName;
  for (int i = 0; i < 20000; ++i) longName += "{actionCode}";
  const nlohmann::json flood = {{"pluginName", longName}, {"localActions", names}, {"hookedActions", names}};
  ASSERT_GT(flood.dump().size(), 250000u);
  const CliResult refused = run("--request -", flood.dump());
  EXPECT_EQ(refused.exitCode, 2) << refused.err;
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("plugin name"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(projectDir));

  // A template that names the DLL directory seventy times, with a DLL directory of a megabyte:
  // the main source would pass 64 MiB.
  std::string manyPlaces;
  for (int i = 0; i < 70; ++i) manyPlaces += "// {binDir}\r\n";
  write(templateDir / "VlmPluginVC9_0.cpp", manyPlaces);
  std::string largeDirectory;  // a megabyte of names Windows can hold
  for (int i = 0; i < 5000; ++i) largeDirectory += std::string(200, 'd') + "\\";
  const nlohmann::json multiplying = {{"pluginName", "Cam"}, {"pluginDestinationDir", largeDirectory}};
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  rlimit lowered{std::min<rlim_t>(limit.rlim_cur, rlim_t{2} << 30), limit.rlim_max};
#if defined(__SANITIZE_ADDRESS__)
  lowered = limit;  // AddressSanitizer reserves terabytes of address space: no limit there
#endif
  for (const char* mode : {"", "--dry-run"}) {
    ::setrlimit(RLIMIT_AS, &lowered);
    const CliResult result = run(std::string("--request - ") + mode, multiplying.dump());
    ::setrlimit(RLIMIT_AS, &limit);
    EXPECT_EQ(result.exitCode, 2) << mode << ": " << result.err;
    EXPECT_EQ(result.out, "") << mode;
    EXPECT_NE(result.err.find("cannot write " + (projectDir / "Cam.cpp").string() +
                              ": the generated file would be larger than 64 MiB; nothing is written"),
              std::string::npos) << mode << ": " << result.err;
    EXPECT_FALSE(fs::exists(projectDir)) << mode;
  }
}

// Sources without end: a device, a named pipe whose writer never stops, standard input that never
// closes. Each is read up to the bound of a request and refused there (exit 2), in little memory.
TEST_F(FaultsTest, EndlessRequestSourcesAreRefusedAtTheBound) {
  const fs::path fifo = output.path() / "request.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::signal(SIGPIPE, SIG_IGN);
  std::thread writer([&fifo] {
    const int out = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    const std::string block(64 << 10, ' ');
    while (out >= 0 && ::write(out, block.data(), block.size()) > 0) {
    }
    if (out >= 0) ::close(out);
  });
  struct Row {
    const char* name;
    std::string arguments;
    std::string runner;
  };
  const Row rows[] = {
      {"device", "generate --request /dev/zero", ""},
      {"named pipe", "generate --request " + shellQuote(fifo.string()), ""},
      {"standard input", "generate --request -", "sh -c 'yes | \"$0\" \"$@\"'"},
  };
  for (const Row& row : rows) {
    const CliResult result = runVlmCreate(row.arguments + " --project-dir " + shellQuote(projectDir.string()),
                                          environment, "", row.runner);
    EXPECT_EQ(result.exitCode, 2) << row.name << ": " << result.err;
    EXPECT_NE(result.err.find("larger than the 1 MiB a request may hold"), std::string::npos)
        << row.name << ": " << result.err;
    EXPECT_FALSE(fs::exists(projectDir)) << row.name;
  }
  writer.join();
}

// On this system a backslash is part of a name, never a separator: a project directory or batch
// root holding one is refused (exit 2) before anything is written, whichever way it is given, so
// no run writes outside the directory it was given.
TEST_F(FaultsTest, BackslashInAProjectDirectoryIsRefused) {
  const fs::path workingDirectory = fs::current_path();
  const std::vector<std::string> before = tree(workingDirectory);
  struct Row {
    const char* name;
    std::string arguments;
    std::string input;
  };
  const Row rows[] = {
      {"flag, a lone backslash", "generate --compiler VC90 --project-dir '\\'", ""},
      {"flag, a trailing backslash", "generate --compiler VC90 --project-dir 'proj\\'", ""},
      {"flag, dry run", "generate --compiler VC90 --dry-run --project-dir 'proj\\'", ""},
      {"flag, a Windows path", "generate --compiler VC90 --project-dir 'C:\\Velmorand\\NewPlugins'", ""},
      {"request file", "generate --compiler VC90 --request -", R"({"projectDirectory": "\\"})"},
      {"request command", "request --project-dir 'proj\\' --request -", "{}"},
      {"createall", "createall --root '\\'", ""},
      {"createall, a trailing backslash", "createall --root " + shellQuote(output.path().string() + "\\"), ""},
  };
  for (const Row& row : rows) {
    const CliResult result = runVlmCreate(row.arguments, environment, row.input);
    if (std::string(row.name) == "request command") {
      // printing a request writes nothing and checks nothing: the text stays as given
      EXPECT_EQ(result.exitCode, 0) << row.name << ": " << result.err;
      EXPECT_NE(result.out.find(R"("projectDirectory": "proj\\")"), std::string::npos) << result.out;
      continue;
    }
    EXPECT_EQ(result.exitCode, 2) << row.name << ": " << result.err;
    EXPECT_EQ(result.out, "") << row.name;
    EXPECT_NE(result.err.find("reads as part of a directory name"), std::string::npos) << row.name << ": " << result.err;
  }
  EXPECT_EQ(tree(workingDirectory), before);
  EXPECT_FALSE(fs::exists("/Plugins"));
  EXPECT_FALSE(fs::exists("/Cam.cpp"));
}

// A staging file a killed run left: the dry run leaves it (it writes and removes nothing), the
// real run removes it.
TEST_F(FaultsTest, StagingFileOfAKilledRunIsRemovedByTheNextRealRun) {
  write(projectDir / ".vlm-partial-0123456789abcdef", "half of a file");
  const CliResult dry = run("--dry-run");
  EXPECT_EQ(dry.exitCode, 0) << dry.err;
  EXPECT_TRUE(fs::exists(projectDir / ".vlm-partial-0123456789abcdef"));
  const CliResult real = run();
  EXPECT_EQ(real.exitCode, 0) << real.err;
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "Cam.vlmproject", "PluginActions.cpp"}));
}

// The dry run fails where the real run fails, with the same exit status and the same reasons: a
// project directory that is a dangling link or a loop of links.
TEST_F(FaultsTest, DryRunFailsAsTheRealRunForALinkAsProjectDirectory) {
  struct Row {
    const char* name;
    std::function<void()> arrange;
    const char* reason;
  };
  const Row rows[] = {
      {"dangling link", [this] { fs::create_symlink(output.path() / "gone", projectDir); }, "No such file or directory"},
      {"loop of links", [this] { fs::create_symlink(projectDir, projectDir); }, "Too many levels of symbolic links"},
  };
  // The lines the run writes beside the log about what failed.
  const auto failureLines = [](const std::string& err) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = err.substr(start, end - start);
      if (line.rfind("vlm-create: cannot ", 0) == 0) lines.push_back(line);
    }
    return lines;
  };
  for (const Row& row : rows) {
    fs::remove(projectDir);
    row.arrange();
    const CliResult dry = run("--dry-run");
    const CliResult real = run();
    EXPECT_EQ(real.exitCode, 1) << row.name << ": " << real.err;
    EXPECT_EQ(dry.exitCode, real.exitCode) << row.name << ": " << dry.err;
    EXPECT_EQ(dry.out, real.out) << row.name;
    EXPECT_EQ(failureLines(dry.err), failureLines(real.err)) << row.name << "\n" << dry.err << "\n" << real.err;
    EXPECT_NE(real.err.find(row.reason), std::string::npos) << row.name << ": " << real.err;
  }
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
