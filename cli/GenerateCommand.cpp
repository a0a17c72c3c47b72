#include "GenerateCommand.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "CliHost.h"
#include "DryRunPlatform.h"
#include "RequestError.h"
#include "RequestJson.h"
#include "RequestValidation.h"
#include "base/Utf8Path.h"
#include "codegen/CodeTemplates.h"
#include "request/CreateCommand.h"
#include "request/Startup.h"
#include "templates/CompilerTargets.h"

namespace vlm::cli {
namespace {

std::string readRequestText(const std::string& file) {
  if (file == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  std::ifstream in(utf8Path(file), std::ios::binary);
  if (!in) throw RequestError("cannot read the request file \"" + file + "\"");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "NAME=VALUE" or "WIDTHxHEIGHT" into a grid row.
GridRow splitRow(const std::string& text, char separator, const std::string& option) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) {
    throw RequestError(option + " \"" + text + "\" must have the form " +
                       (separator == '=' ? "NAME=VALUE" : "WIDTHxHEIGHT"));
  }
  return {text.substr(0, at), text.substr(at + 1)};
}

void appendRows(std::vector<GridRow>& rows, const std::vector<std::string>& texts, char separator,
                const std::string& option) {
  for (const std::string& text : texts) rows.push_back(splitRow(text, separator, option));
}

template <typename T>
void override(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

ProjectRequest buildRequest(const GenerateOptions& options, const Platform& platform) {
  ProjectRequest request = startupRequest(platform);
  if (!options.requestFile.empty()) applyRequestJson(readRequestText(options.requestFile), request);
  override(request.compiler, options.compiler);
  override(request.projectName, options.projectName);
  override(request.projectDirectory, options.projectDirectory);
  override(request.pluginName, options.pluginName);
  override(request.serialNumber, options.serialNumber);
  override(request.createDialogProject, options.dialog);
  override(request.createPluginProject, options.plugin);
  override(request.dualStream, options.dualStream);
  if (!options.localActions.empty()) request.localActions = options.localActions;
  if (!options.hookedActions.empty()) request.hookedActions = options.hookedActions;
  appendRows(request.deviceSettingRows, options.deviceSettings, '=', "--device-setting");
  appendRows(request.channelSettingRows, options.channelSettings, '=', "--channel-setting");
  appendRows(request.resolutionRows, options.resolutions, 'x', "--resolution");
  validateRequest(request);
  // Ticking the dialog project in the window puts the compiler's framework into the framework
  // box; a request that asks for the dialog and still holds the start-up "-" gets it the same way.
  if (request.createDialogProject && request.guiFramework == "-") {
    request.guiFramework = frameworkOf(request.compiler);
  }
  return request;
}

// An on flag and an off flag that set one optional switch.
void addSwitch(CLI::App& command, const std::string& on, const std::string& off,
               std::optional<bool>& value, const std::string& what) {
  command.add_flag_callback(on, [&value] { value = true; }, "Turn on " + what);
  command.add_flag_callback(off, [&value] { value = false; }, "Turn off " + what);
}

}  // namespace

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& o) {
  CLI::App* command = parent.add_subcommand("generate", "Create a plugin and/or dialog project (the default command)");
  command->add_option("--request", o.requestFile, "JSON request file, or - for standard input");
  command->add_option("--compiler", o.compiler, "Compiler target display name (see: vlm-create targets)");
  command->add_option("--project-name", o.projectName, "Project name");
  command->add_option("--project-dir", o.projectDirectory, "Directory the projects are written to");
  command->add_option("--plugin-name", o.pluginName, "Name of the plugin device");
  command->add_option("--serial-number", o.serialNumber, "Serial number of the plugin device");
  addSwitch(*command, "--dialog", "--no-dialog", o.dialog, "the dialog project");
  addSwitch(*command, "--plugin", "--no-plugin", o.plugin, "the plugin project");
  addSwitch(*command, "--dual-stream", "--single-stream", o.dualStream, "dual stream support");
  command->add_option("--local-action", o.localActions, "A local action to handle (repeatable)");
  command->add_option("--hooked-action", o.hookedActions, "A hooked global action to handle (repeatable)");
  command->add_option("--device-setting", o.deviceSettings, "Default device setting NAME=VALUE (repeatable)");
  command->add_option("--channel-setting", o.channelSettings, "Default channel setting NAME=VALUE (repeatable)");
  command->add_option("--resolution", o.resolutions, "Supported resolution WIDTHxHEIGHT (repeatable)");
  command->add_flag("--dry-run", o.dryRun, "Print the log a run would write, and write nothing");
  return command;
}

int runGenerateCommand(const GenerateOptions& options, Platform& platform) {
  const ProjectRequest request = buildRequest(options, platform);
  CodeTemplates codeTemplates;
  codeTemplates.LoadCodeTemplates();
  CliHost host(std::cout, std::cerr);
  DryRunPlatform dryRun(platform);
  Platform& target = options.dryRun ? static_cast<Platform&>(dryRun) : platform;
  RunCreateCommand({request, target, host, codeTemplates});
  return host.failed() ? 1 : 0;
}

}  // namespace vlm::cli
