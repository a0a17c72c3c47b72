#include "GenerateCommand.h"

#include <iostream>

#include "CliHost.h"
#include "CommandLineRequest.h"
#include "DryRunPlatform.h"
#include "PlannedFilesReport.h"
#include "RequestValidation.h"
#include "SomethingToDo.h"
#include "codegen/CodeTemplates.h"
#include "request/CreateCommand.h"
#include "templates/CompilerTargets.h"

namespace vlm::cli {

namespace {

ProjectRequest buildRequest(const GenerateOptions& options, const Platform& platform) {
  ProjectRequest request = commandLineRequest(options.requestFile, options.fields, platform);
  validateRequest(request, platform);
  requireSomethingToDo(request);
  // Ticking the dialog project in the window puts the compiler's framework into the framework
  // box; a request that asks for the dialog and still holds the start-up "-" gets it the same way.
  if (request.createDialogProject && request.guiFramework == "-") {
    request.guiFramework = frameworkOf(request.compiler);
  }
  return request;
}

}  // namespace

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& o) {
  CLI::App* command = parent.add_subcommand("generate", "Create a plugin and/or dialog project");
  command->add_option("--request", o.requestFile, "JSON request file, or - for standard input");
  command->add_flag("--dry-run", o.dryRun,
                    "Print the log a run would write, and write nothing; stderr tells for each file "
                    "whether it would be created, replaced (changed) or is identical");
  command->add_flag("--force", o.force, "Replace files that differ from what the run writes (exit 3 without it)");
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
  const CreateCommandResult outcome =
      RunCreateCommand({request, target, host, codeTemplates}, [&options](const std::vector<PlannedFile>& files) {
        return options.dryRun ? reportPlannedFiles(files, std::cerr)
                              : refuseToReplaceChangedFiles(files, options.force, std::cerr);
      });
  if (outcome == CreateCommandResult::Declined) return kExitChangedFiles;
  if (outcome == CreateCommandResult::Refused) return 2;  // a bad request: nothing written
  return host.failed() ? 1 : 0;
}

}  // namespace vlm::cli
