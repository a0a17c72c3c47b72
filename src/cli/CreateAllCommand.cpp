#include "CreateAllCommand.h"

#include "RequestError.h"
#include "codegen/CodeTemplates.h"
#include "request/BatchMode.h"
#include "request/ProjectDirectoryRules.h"
#include "request/Startup.h"

namespace vlm::cli {
namespace {

// An empty root would put the test projects below the file system's root; a root this system
// reads otherwise than written, or one inside the SDK's template trees, is refused as a project
// directory would be.
void refuseRoot(const CreateAllOptions& options, const Platform& platform) {
  if (!options.root) return;
  const std::string& root = *options.root;
  if (root.empty()) throw RequestError("--root must name a directory, not be empty");
  std::optional<std::string> problem = pathReadingProblem(root);
  if (!problem) problem = templateTreeProblem(root, platform);
  if (problem) throw RequestError("--root \"" + root + "\" " + *problem);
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
  refuseRoot(options, platform);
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
