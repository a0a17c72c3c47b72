/*
 * Builds and checks the request, runs the create command on it and turns the outcome into an exit
 * status. The request comes first, so a refused one leaves by exception before the templates are
 * loaded. A dry run takes the same path as a real one, with a platform in place that keeps created
 * directories in memory. The choice about changed files goes to the create command as a callback,
 * which prints to the same two streams as the host.
 */
#include "GenerateCommand.h"

#include <iostream>

#include "CliHost.h"
#include "CommandLineRequest.h"
#include "DryRunPlatform.h"
#include "RequestJson.h"
#include "UpdateDecision.h"
#include "RequestValidation.h"
#include "SomethingToDo.h"
#include "codegen/CodeTemplates.h"
#include "request/CreateCommand.h"
#include "templates/CompilerTargets.h"

namespace vlm::cli {

namespace {

// The order matters: validateRequest refuses a compiler without a target before frameworkOf looks
// it up, and it sorts the action lists of this request in place.
ProjectRequest buildRequest(const GenerateOptions& options, const Platform& platform) {
  ProjectRequest request = commandLineRequest(options.requestFile, options.fields, platform);
  validateRequest(request, platform);
  requireSomethingToDo(request);
  // Ticking the dialog project in the window puts the compiler's framework into the framework
  // box; a request that asks for the dialog and still holds the start-up "-" gets it the same way.
  if (request.createDialogProject && request.guiFramework == "-") {
    // A framework already chosen, such as MFC, is not "-" and stays as given.
    request.guiFramework = frameworkOf(request.compiler);
  }
  return request;
}

}  // namespace

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& o, bool withOptions) {
  CLI::App* command = parent.add_subcommand("generate", "Create a plugin and/or dialog project");
  // Without options the command has its name and description, and nothing is bound to o.
  if (!withOptions) return command;
  command->add_option("--request", o.requestFile, "JSON request file, or - for standard input");
  command->add_flag("--dry-run", o.dryRun,
                    "Print the log a run would write, and write nothing; stderr tells for each file "
                    "whether it would be created, updated, merged, kept or is in conflict; the exit "
                    "status is the real run's");
  command->add_flag("--force", o.force,
                    "Take the generated side of files you changed where they cannot be merged (conflicts, "
                    "no project record), keeping yours beside them as NAME.orig");
  // Other words are refused while parsing, so runGenerateCommand can compare with "markers" alone
  // and take the rest as "refuse".
  command->add_option("--conflicts", o.conflicts,
                      "refuse: write nothing when you and the generator changed the same place (exit 3); "
                      "markers: write the merge with conflict markers (exit 3)")
      ->check(CLI::IsMember({"refuse", "markers"}));
  command->add_flag("--diff", o.diff, "Print on stdout, before the log, a unified diff of every file the run changes");
  addRequestFlags(*command, o.fields);
  return command;
}

int runGenerateCommand(const GenerateOptions& options, Platform& platform) {
  const ProjectRequest request = buildRequest(options, platform);
  CodeTemplates codeTemplates;
  codeTemplates.LoadCodeTemplates();
  CliHost host(std::cout, std::cerr);
  DryRunPlatform dryRun(platform);
  Platform& target = options.dryRun ? static_cast<Platform&>(dryRun) : platform;
  // Filled by position: the values must keep the member order of UpdateChoices, where a swap of
  // two flags would still compile.
  const UpdateChoices choices{options.force,
                              options.conflicts == "markers" ? ConflictHandling::Markers : ConflictHandling::Refuse,
                              options.dryRun, options.diff};
  const CreateCommandResult outcome = RunCreateCommand(
      {request, target, host, codeTemplates},
      [&choices](const std::vector<PlannedFile>& files) { return decideUpdate(files, choices, std::cout, std::cerr); },
      RecordKeeping{VLM_VERSION, recordedRequestJson(request)});
  // The outcome is looked at before the host's error record: a run that ends with conflicts gives
  // 3 even if an error line was logged too.
  switch (outcome) {
    case CreateCommandResult::RecordUnreadable:
    case CreateCommandResult::Refused:  // a bad request, or a file past its bound: nothing written
      return 2;
    case CreateCommandResult::Declined:
    case CreateCommandResult::DoneWithConflicts:
      return kExitChangedFiles;
    default:
      return host.failed() ? 1 : 0;
  }
}

}  // namespace vlm::cli
