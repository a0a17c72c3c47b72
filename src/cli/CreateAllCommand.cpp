#include "CreateAllCommand.h"

#include "RequestError.h"
#include "codegen/CodeTemplates.h"
#include "request/BatchMode.h"
#include "request/ProjectDirectoryRules.h"
#include "request/Startup.h"

namespace vlm::cli {
namespace {

// The root given with --root (an empty one would put the test projects below the file system's
// root; one this system reads otherwise than written, or one inside the SDK's template trees, is
// refused as a project directory would be), else the batch's own: below VlmProjects, else below
// the home directory.
std::string testRoot(const CreateAllOptions& options, const Platform& platform) {
  if (options.root) {
    const std::string& root = *options.root;
    if (root.empty()) throw RequestError("--root must name a directory, not be empty");
    std::optional<std::string> problem = pathReadingProblem(root);
    if (!problem) problem = templateTreeProblem(root, platform);
    if (problem) throw RequestError("--root \"" + root + "\" " + *problem);
    return batchTestRootFromDirectory(root);
  }
  if (std::optional<std::string> root = batchTestRoot(platform)) return *root;
  throw RequestError(std::string(kNoBatchRootText) + "; give the directory with --root DIR");
}

}  // namespace

CLI::App* setupCreateAllCommand(CLI::App& parent, CreateAllOptions& options) {
  CLI::App* command = parent.add_subcommand(
      "createall",
      "Writes the twenty test projects of the batch mode: the plugin and dialog projects of the "
      "targets CB2009, VC90, VC90Managed and D2009, with and without dual-stream support and "
      "actions, below --root DIR, else below $VlmProjects/Test/PluginGeneratorTest/, else (VlmProjects "
      "unset) below Velmorand/Test/PluginGeneratorTest/ in the home directory");
  command
      ->add_option("--root", options.root,
                   "Writes below DIR, whatever VlmProjects says (VlmProjects still tells where the SDK is)")
      ->type_name("DIR");
  return command;
}

int runCreateAllCommand(const CreateAllOptions& options, Platform& platform, CliHost& host) {
  const std::string root = testRoot(options, platform);
  CodeTemplates codeTemplates;
  codeTemplates.LoadCodeTemplates();
  ProjectRequest request = startupRequest(platform);
  // Each project is written on a worker thread while the next ones are planned.
  RequestBatchDriver driver(request, platform, host, codeTemplates, ProjectQueue::workersForThisMachine());
  RunBatchMode(root, driver);
  return host.failed() ? 1 : 0;
}

}  // namespace vlm::cli
