// vlm-create against faults that only a POSIX system lets a test arrange: a file-size limit, a
// standard output that is always full, a link to nothing in the template tree.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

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
  const CliResult result = run();
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(lastLine(result.out), error());
  EXPECT_EQ(slurp(projectDir / "Cam.vcproj"), "the user's project");
  EXPECT_EQ(tree(projectDir), (std::vector<std::string>{"Cam.cpp", "Cam.vcproj", "PluginActions.cpp"}));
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
