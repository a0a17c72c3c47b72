// vlm-create: the project creator without a window, for scripts and tests.
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "ActionsCommand.h"
#include "CliHost.h"
#include "CreateAllCommand.h"
#include "GenerateCommand.h"
#include "ProcessGuards.h"
#include "RequestCommand.h"
#include "RequestError.h"
#include "RequestProblemsError.h"
#include "TargetsCommand.h"
#include "base/CommandLine.h"
#include "base/ProcessMemory.h"
#include "base/StandardStreams.h"
#include "base/SystemPlatform.h"

namespace {

std::string commandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* command : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + command->get_name();
  return names;
}

// The first argument names a command, or asks for help or the version. Anything else is refused
// with the list of commands; nothing is run without a command.
void requireKnownCommand(const CLI::App& app, const std::vector<std::string>& args) {
  const std::string& first = args.front();
  if (first == "-h" || first == "--help" || first == "--version") return;
  if (!first.empty() && first[0] == '-') {
    throw vlm::cli::RequestError("\"" + first + "\" must follow a command, such as generate; commands: " +
                                 commandNames(app));
  }
  for (const CLI::App* command : app.get_subcommands({}))
    if (command->get_name() == first) return;
  throw vlm::cli::RequestError("unknown command \"" + first + "\"; commands: " + commandNames(app));
}

// Runs a command that lists something, then writes its listing out whole (see printListing).
template <typename Command>
int listed(Command command) {
  std::ostringstream out;
  const int status = command(out);
  return vlm::cli::printListing(out.str(), status);
}

}  // namespace

int runVlmCreate(int argc, char** argv) {
  using namespace vlm::cli;
  CLI::App app{"Creates Velmorand recording plugin projects from the SDK's templates"};
  app.name("vlm-create");
  app.set_version_flag("--version", "vlm-create " VLM_VERSION);
  app.require_subcommand(1);

  GenerateOptions generate;
  RequestOptions request;
  TargetsOptions targets;
  ActionsOptions actions;
  CreateAllOptions createAll;
  // The generate and request commands have dozens of options each: they are set up only when the
  // call names the command (every command is listed in the help either way).
  const std::string named = argc > 1 ? argv[1] : "";
  CLI::App* generateCommand = setupGenerateCommand(app, generate, named == "generate");
  CLI::App* requestCommand = setupRequestCommand(app, request, named == "request");
  CLI::App* targetsCommand = setupTargetsCommand(app, targets);
  CLI::App* actionsCommand = setupActionsCommand(app, actions);
  CLI::App* createAllCommand = setupCreateAllCommand(app, createAll);

  vlm::SystemPlatform platform;
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return printListing(app.help(), 0);  // a bare call explains itself and writes nothing
    requireKnownCommand(app, args);
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments in reverse order
    app.parse(args);
    if (generateCommand->parsed()) return runGenerateCommand(generate, platform);
    if (requestCommand->parsed()) return listed([&](std::ostream& out) { return runRequestCommand(request, platform, out); });
    if (targetsCommand->parsed()) return listed([&](std::ostream& out) { return runTargetsCommand(targets, out); });
    if (actionsCommand->parsed()) return listed([&](std::ostream& out) { return runActionsCommand(actions, out); });
    if (createAllCommand->parsed()) {
      CliHost host(std::cout, std::cerr);
      return runCreateAllCommand(createAll, platform, host);
    }
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) {  // help or the version
      return listed([&](std::ostream& out) { return app.exit(error, out, std::cerr); });
    }
    std::cerr << "vlm-create: " << error.what() << '\n';
    return 2;
  } catch (const RequestProblemsError& error) {
    for (const std::string& line : error.lines()) std::cerr << "vlm-create: " << line << '\n';
    return 2;
  } catch (const RequestError& error) {
    std::cerr << "vlm-create: " << error.what() << '\n';
    return 2;
  }
  return 0;
}

// The log goes to stdout. When it could not be written there (a full disk, a closed pipe), the run
// has not told what it did, and the exit status must not claim success.
int main(int argc, char** argv) {
  vlm::keepFreedMemoryForReuse();
  vlm::writeStandardStreamsAsBytes();
  vlm::cli::ignoreClosedPipes();
  vlm::ProgramArguments arguments(argc, argv);  // UTF-8 on every system
  if (const auto refusal = vlm::cli::invalidArgumentRefusal(arguments.count(), arguments.values())) {
    std::cerr << "vlm-create: " << *refusal << '\n';
    return vlm::cli::statusAfterOutput(2);
  }
  return vlm::cli::statusAfterOutput(runVlmCreate(arguments.count(), arguments.values()));
}
