/*
 * Declares the request flags to CLI11 and later lays their values over a request. The two steps
 * meet in RequestFlags: parsing fills it, and applyRequestFlags reads it afterwards. Optionals
 * left empty keep the request's value, lists are appended to, and grid texts are split into rows
 * on the way in. A text that cannot be split ends the work with a RequestError.
 */
#include "RequestFlags.h"

#include "CompilerName.h"
#include "RequestError.h"
#include "base/Text.h"

namespace vlm::cli {
namespace {

// The keys of a request file, in the request's field order.
constexpr const char* kRequestKeysHelp =
    "Request file keys (a JSON object; a key left out keeps its start-up value, see: vlm-create request):\n"
    "  compiler, guiFramework, projectName, projectDirectory, pluginDestinationDir, pluginName,\n"
    "  serialNumber, pluginCategory, pluginDescription, videoChannels, inputChannels,\n"
    "  outputChannels, dualStream, instanceMode, localActions, hookedActions, deviceSettingRows,\n"
    "  channelSettingRows, resolutionRows, createPluginProject, createDialogProject\n";

// The test is for presence, not for the value: a false from --no-plugin replaces a true in the
// request. An empty optional leaves the field alone.
template <typename T>
void override(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

// Clearing comes first so that it drops the request's names and not the new ones: with A and B in
// the list and C given, the result is C with clear and A, B, C without. Duplicates are not removed
// here.
void addActions(std::vector<std::string>& list, bool clear, const std::vector<std::string>& names) {
  if (clear) list.clear();
  list.insert(list.end(), names.begin(), names.end());
}

// The two forms a grid row takes on the command line, with the words for each half.
struct RowForm {
  char separator;
  const char* form;
  const char* halves[2];
};
constexpr RowForm kSettingForm{'=', "NAME=VALUE", {"name", "value"}};
// The separator is matched exactly, so 640X480 with a capital X is refused.
constexpr RowForm kResolutionForm{'x', "WIDTHxHEIGHT", {"width", "height"}};

// "NAME=VALUE" or "WIDTHxHEIGHT" into a grid row. Both halves must be given: the main source
// writes no row with a half missing, and a flag is never dropped without a word.
GridRow splitRow(const std::string& text, const RowForm& form, const std::string& option) {
  const std::string given = option + " \"" + text + "\"";
  // The split is at the first separator: GAIN=a=b gives the name GAIN and the value a=b, and
  // 640x480 gives 640 and 480.
  const std::size_t at = text.find(form.separator);
  if (at == std::string::npos) throw RequestError(given + " must have the form " + form.form);
  GridRow row{text.substr(0, at), text.substr(at + 1)};
  // Kept in the same order as form.halves, so that one index finds both the text and the word for
  // it in the message.
  const std::string* halves[] = {&row.first, &row.second};
  for (std::size_t half = 0; half < 2; ++half) {
    // "=5" stops here with no name, and "GAIN=" with no value.
    if (isBlank(*halves[half])) {
      throw RequestError(given + " has no " + form.halves[half] + ": it must have the form " + form.form);
    }
  }
  return row;
}

void appendRows(std::vector<GridRow>& rows, const std::vector<std::string>& texts, const RowForm& form,
                const std::string& option) {
  // Rows go in one at a time, so when a later text is refused the earlier ones are already in the
  // list. The request should not be used after the exception.
  for (const std::string& text : texts) rows.push_back(splitRow(text, form, option));
}

// An on flag and an off flag that set one optional switch.
void addSwitch(CLI::App& command, const std::string& on, const std::string& off,
               std::optional<bool>& value, const std::string& what) {
  // The callbacks write through the reference to value, which must therefore outlive the parse.
  // When neither flag is given the optional stays empty, which is how "not given" differs from
  // "off".
  command.add_flag_callback(on, [&value] { value = true; }, "Turn on " + what);
  command.add_flag_callback(off, [&value] { value = false; }, "Turn off " + what);
}

}  // namespace

// CLI11 keeps references to the members of f and fills them while parsing, so f must stay in place
// until the parse is done and must not be read before.
void addRequestFlags(CLI::App& command, RequestFlags& f) {
  command.add_option("--compiler", f.compiler,
                     "Compiler target: key (VC90, D7, ...), batch key or display name, any letter case (see: vlm-create targets)");
  command.add_option("--framework", f.framework, "GUI framework of the dialog project (MFC, VCL or Winforms)");
  command.add_option("--project-name", f.projectName, "Project name");
  command.add_option("--project-dir", f.projectDirectory, "Directory the projects are written to");
  command.add_option("--dll-dir", f.dllDirectory, "Directory or build-tool macro path the built plugin is placed in");
  command.add_option("--plugin-name", f.pluginName, "Name of the plugin device");
  command.add_option("--serial-number", f.serialNumber, "Serial number of the plugin device");
  command.add_option("--category", f.category, "Plugin category: Plugin, IPCameraPlugin, InterfacePlugin or HardwarePlugin");
  command.add_option("--description", f.description, "Short description of the plugin");
  // The three channel counts are taken as text and their range is not tested here, while
  // --instance-mode is held to 0 to 2 during the parse.
  command.add_option("--video-channels", f.videoChannels, "Number of video channels (0 to 99)");
  command.add_option("--input-channels", f.inputChannels, "Number of input channels (0 to 99)");
  command.add_option("--output-channels", f.outputChannels, "Number of output channels (0 to 99)");
  addSwitch(command, "--dual-stream", "--single-stream", f.dualStream, "dual stream support");
  command.add_option("--instance-mode", f.instanceMode,
                     "0 single instance, 1 multiple instances, 2 multiple instances with callback")
      ->check(CLI::Range(0, 2));
  command.add_option("--local-action", f.localActions, "A local action to handle, added to the request file's (repeatable)");
  command.add_option("--hooked-action", f.hookedActions, "A hooked global action to handle, added to the request file's (repeatable)");
  command.add_flag("--clear-local-actions", f.clearLocalActions, "Drop the request file's local actions");
  command.add_flag("--clear-hooked-actions", f.clearHookedActions, "Drop the request file's hooked actions");
  command.add_option("--device-setting", f.deviceSettings, "Default device setting NAME=VALUE (repeatable)");
  command.add_option("--channel-setting", f.channelSettings, "Default channel setting NAME=VALUE (repeatable)");
  command.add_option("--resolution", f.resolutions, "Supported resolution WIDTHxHEIGHT (repeatable)");
  addSwitch(command, "--plugin", "--no-plugin", f.plugin, "the plugin project");
  addSwitch(command, "--dialog", "--no-dialog", f.dialog, "the dialog project");
  command.footer(kRequestKeysHelp);
}

void applyRequestFlags(const RequestFlags& f, ProjectRequest& request) {
  // Does not go through override because the flag may hold a key or batch key, while the request
  // holds the display name that validation looks up.
  if (f.compiler) request.compiler = compilerDisplayName(*f.compiler);
  override(request.guiFramework, f.framework);
  override(request.projectName, f.projectName);
  override(request.projectDirectory, f.projectDirectory);
  override(request.pluginDestinationDir, f.dllDirectory);
  override(request.pluginName, f.pluginName);
  override(request.serialNumber, f.serialNumber);
  override(request.pluginCategory, f.category);
  override(request.pluginDescription, f.description);
  override(request.videoChannels, f.videoChannels);
  override(request.inputChannels, f.inputChannels);
  override(request.outputChannels, f.outputChannels);
  override(request.dualStream, f.dualStream);
  override(request.instanceMode, f.instanceMode);
  addActions(request.localActions, f.clearLocalActions, f.localActions);
  addActions(request.hookedActions, f.clearHookedActions, f.hookedActions);
  // There is no clear flag for the grids: rows are added behind those present, and a repeated name
  // is not merged. A row GAIN=1 in the request and --device-setting GAIN=2 leave both, in that
  // order. The option name is passed along for the error message.
  appendRows(request.deviceSettingRows, f.deviceSettings, kSettingForm, "--device-setting");
  appendRows(request.channelSettingRows, f.channelSettings, kSettingForm, "--channel-setting");
  appendRows(request.resolutionRows, f.resolutions, kResolutionForm, "--resolution");
  override(request.createPluginProject, f.plugin);
  override(request.createDialogProject, f.dialog);
}

}  // namespace vlm::cli
