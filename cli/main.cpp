// vlm-create: the project creator without a window, for scripts and tests.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "ActionsCommand.h"
#include "CliHost.h"
#include "CreateAllCommand.h"
#include "GenerateCommand.h"
#include "RequestError.h"
#include "TargetsCommand.h"
#include "base/CommandLine.h"
#include "base/ProcessMemory.h"
#include "base/StandardStreams.h"
#include "base/SystemPlatform.h"

namespace {

// "generate" is the default command: a command line that starts with an option means it.
std::vector<std::string> argumentsWithDefaultCommand(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool startsWithOption = !args.empty() && args[0].size() > 1 && args[0][0] == '-';
  const bool asksForHelp = !args.empty() && (args[0] == "-h" || args[0] == "--help");
  if (args.empty() || (startsWithOption && !asksForHelp)) args.insert(args.begin(), "generate");
  std::reverse(args.begin(), args.end());  // CLI11 takes the arguments in reverse order
  return args;
}

}  // namespace

int runVlmCreate(int argc, char** argv) {
  using namespace vlm::cli;
  CLI::App app{"Creates Velmorand recording plugin projects from the SDK's templates"};
  app.name("vlm-create");
  app.require_subcommand(1);

  GenerateOptions generate;
  TargetsOptions targets;
  ActionsOptions actions;
  CreateAllOptions createAll;
  CLI::App* generateCommand = setupGenerateCommand(app, generate);
  CLI::App* targetsCommand = setupTargetsCommand(app, targets);
  CLI::App* actionsCommand = setupActionsCommand(app, actions);
  CLI::App* createAllCommand = setupCreateAllCommand(app, createAll);

  vlm::SystemPlatform platform;
  try {
    std::vector<std::string> args = argumentsWithDefaultCommand(argc, argv);
    app.parse(args);
    if (generateCommand->parsed()) return runGenerateCommand(generate, platform);
    if (targetsCommand->parsed()) return runTargetsCommand(targets, std::cout);
    if (actionsCommand->parsed()) return runActionsCommand(actions, std::cout);
    if (createAllCommand->parsed()) {
      CliHost host(std::cout, std::cerr);
      return runCreateAllCommand(createAll, platform, host);
    }
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);
    std::cerr << "vlm-create: " << error.what() << '\n';
    return 2;
  } catch (const RequestError& error) {
    std::cerr << "vlm-create: " << error.what() << '\n';
    return 2;
  }
  return 0;
}

// The log goes to stdout. When it could not be written there (a full disk, say), the run has not
// told what it did, and the exit status must not claim success.
int main(int argc, char** argv) {
  vlm::keepFreedMemoryForReuse();
  vlm::backHeapWithHugePages();
  vlm::writeStandardStreamsAsBytes();
  vlm::ProgramArguments arguments(argc, argv);  // UTF-8 on every system
  const int status = runVlmCreate(arguments.count(), arguments.values());
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "vlm-create: the log could not be written to standard output\n";
    return status == 0 ? 1 : status;
  }
  return status;
}
