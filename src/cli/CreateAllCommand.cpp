#include "CreateAllCommand.h"

#include "RequestError.h"
#include "codegen/CodeTemplates.h"
#include "request/BatchMode.h"
#include "request/Startup.h"

namespace vlm::cli {
namespace {

// An empty root would put the test projects below the file system's root.
void refuseEmptyRoot(const CreateAllOptions& options) {
  if (options.root && options.root->empty()) throw RequestError("--root must name a directory, not be empty");
}

}  // namespace

CLI::App* setupCreateAllCommand(CLI::App& parent, CreateAllOptions& options) {
  CLI::App* command = parent.add_subcommand(
      "createall",
      "Writes the twenty test projects of the batch mode: the plugin and dialog projects of the "
      "targets CB2009, VC90, VC90Managed and D2009, with and without dual-stream support and "
      "actions, below $VlmProjects/Test/PluginGeneratorTest/");
  command
      ->add_option("--root", options.root,
                   "Writes below DIR instead of $VlmProjects/Test/PluginGeneratorTest/ "
                   "(a convenience for scripts and tests)")
      ->type_name("DIR");
  return command;
}

int runCreateAllCommand(const CreateAllOptions& options, Platform& platform, CliHost& host) {
  refuseEmptyRoot(options);
  CodeTemplates codeTemplates;
  codeTemplates.LoadCodeTemplates();
  ProjectRequest request = startupRequest(platform);
  RequestBatchDriver driver(request, platform, host, codeTemplates);
  const std::string testRoot =
      options.root ? batchTestRootFromDirectory(*options.root) : batchTestRoot(platform);
  RunBatchMode(testRoot, driver);
  return host.failed() ? 1 : 0;
}

}  // namespace vlm::cli
