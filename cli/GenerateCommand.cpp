/*
 * Builds one project request in layers and runs the create command on it. Start-up values come
 * first, then the JSON request, then the flags, so that a later source can replace an earlier one,
 * and validation sees the merged result. A dry run takes the same path and differs only in the
 * platform that receives the writes.
 */
#include "GenerateCommand.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "CliHost.h"
#include "DryRunPlatform.h"
#include "RequestError.h"
#include "RequestFlags.h"
#include "RequestJson.h"
#include "RequestValidation.h"
#include "SomethingToDo.h"
#include "base/Utf8Path.h"
#include "codegen/CodeTemplates.h"
#include "request/CreateCommand.h"
#include "request/Startup.h"
#include "templates/CompilerTargets.h"

namespace vlm::cli {

std::string readRequestText(const std::string& file) {
  if (file == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  // Binary mode keeps the file's bytes as they are, with no line-end conversion on Windows.
  std::ifstream in(utf8Path(file), std::ios::binary);
  if (!in) throw RequestError("cannot read the request file \"" + file + "\"");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

ProjectRequest buildRequest(const GenerateOptions& options, const Platform& platform) {
  ProjectRequest request = startupRequest(platform);
  // Without a file name this layer is skipped; an unreadable file throws here, before any template
  // is loaded.
  if (!options.requestFile.empty()) applyRequestJson(readRequestText(options.requestFile), request);
  applyRequestFlags(options.fields, request);
  validateRequest(request);
  requireSomethingToDo(request);
  // Ticking the dialog project in the window puts the compiler's framework into the framework
  // box; a request that asks for the dialog and still holds the start-up "-" gets it the same way.
  if (request.createDialogProject && request.guiFramework == "-") {
    // Looked up after both layers are in, so it follows a compiler that a flag has changed.
    request.guiFramework = frameworkOf(request.compiler);
  }
  return request;
}

}  // namespace

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& o) {
  CLI::App* command = parent.add_subcommand("generate", "Create a plugin and/or dialog project");
  command->add_option("--request", o.requestFile, "JSON request file, or - for standard input");
  command->add_flag("--dry-run", o.dryRun, "Print the log a run would write, and write nothing");
  addRequestFlags(*command, o.fields);
  return command;
}

int runGenerateCommand(const GenerateOptions& options, Platform& platform) {
  const ProjectRequest request = buildRequest(options, platform);
  CodeTemplates codeTemplates;
  codeTemplates.LoadCodeTemplates();
  CliHost host(std::cout, std::cerr);
  DryRunPlatform dryRun(platform);
  // The request above was built from the real platform in either case.
  Platform& target = options.dryRun ? static_cast<Platform&>(dryRun) : platform;
  RunCreateCommand({request, target, host, codeTemplates});
  return host.failed() ? 1 : 0;
}

}  // namespace vlm::cli
