#include "codegen/MainSource.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/ActionDispatcher.h"
#include "base/Text.h"
#include "codegen/DefaultSettings.h"
#include "codegen/DeviceProperties.h"
#include "codegen/MainSourceFragments.h"
#include "codegen/NewSettingsCode.h"

namespace vlm {

namespace {

// A row counts when its first text (a setting's name, a resolution's width) is not blank.
bool anyCountingRow(const std::vector<GridRow>& rows) {
  return std::any_of(rows.begin(), rows.end(),
                     [](const GridRow& row) { return !isBlank(row.first); });
}

// What the request asks of the main source, decided once per run.
struct MainSourceChoices {
  bool isDelphi = false;
  bool hasDeviceSettings = false;
  bool hasChannelSettings = false;
  bool hasResolutions = false;  // a width is enough; the height is not looked at here
  bool hasSettings = false;
  bool hasDefaults = false;
  bool hasActions = false;
  bool dualStream = false;
  int instanceMode = 0;
  bool hasInstanceCallback = false;  // instance mode 2: a callback registers each further instance
};

MainSourceChoices decideChoices(const ProjectRequest& request, bool isDelphi) {
  MainSourceChoices c;
  c.isDelphi = isDelphi;
  c.hasDeviceSettings = anyCountingRow(request.deviceSettingRows);
  c.hasChannelSettings = anyCountingRow(request.channelSettingRows);
  c.hasResolutions = anyCountingRow(request.resolutionRows);
  c.hasSettings = c.hasDeviceSettings || c.hasChannelSettings;
  c.hasDefaults = c.hasSettings || c.hasResolutions;
  c.hasActions = !request.localActions.empty() || !request.hookedActions.empty();
  c.dualStream = request.dualStream;
  c.instanceMode = request.instanceMode;
  c.hasInstanceCallback = request.instanceMode == 2;
  return c;
}

// The write calls of the defaults function: device settings, channel settings, resolutions.
std::string assignText(const ProjectRequest& request, const MainSourceChoices& c) {
  using namespace fragments;
  const bool isDelphi = c.isDelphi;
  std::string text;
  if (c.hasDeviceSettings) {
    text += isDelphi ? delphiDeviceSettingsHead() : cppDeviceSettingsHead();
    text += GetSettingsAssignCode(request.deviceSettingRows, isDelphi, "deviceSettings");
    if (isDelphi) text += kCrLf;
  }
  if (c.hasChannelSettings) {
    text += isDelphi ? delphiChannelSettingsHead() : cppChannelSettingsHead();
    text += GetSettingsAssignCode(request.channelSettingRows, isDelphi, "channelSettings");
    if (isDelphi) text += kCrLf;
  }
  if (c.hasResolutions) {
    text += isDelphi ? delphiResolutionsHead() : cppResolutionsHead();
    text += GetResolutionsAssignCode(request.resolutionRows, isDelphi, "settings");
  }
  return text;
}

// The function that supplies the default settings; empty when there are none. In Delphi the
// procedure that reads the declared settings follows it.
std::string defaultsFunction(const ProjectRequest& request, const MainSourceChoices& c) {
  if (!c.hasDefaults) return {};
  std::string function;
  if (c.isDelphi) {
    std::string varSection;
    if (c.hasDeviceSettings) varSection += fragments::delphiDeviceSettingsVariable();
    if (c.hasChannelSettings) varSection += fragments::delphiChannelSettingsVariable();
    function = replaceAll(fragments::delphiDefaultsFunction(), "{varsection}", varSection);
  } else {
    function = std::string(fragments::cppDefaultsFunction());
  }
  replaceAllIn(function, "{settingsassign}", assignText(request, c));
  if (c.isDelphi && c.hasSettings) {
    function += "\r\n" + GetDelphiNewSettingsProcedure(DeclaredSettings(request));
    function.resize(function.size() - kCrLf.size());  // the template supplies the last line end
  }
  return function;
}

constexpr std::string_view kActionIncludePlaceholder = "{actionInclude}";
constexpr std::string_view kNewSettingsPlaceholder = "{newsettings}";

// The DLL directory as the main source's line comment shows it. A C++ line comment that ends in a
// backslash goes on into the next line and would swallow it, so a directory that ends in one is
// shown as the same directory with "." after it.
std::string mainSourceCommentPath(std::string_view directory, bool isDelphi) {
  std::string shown(directory);
  if (!isDelphi && shown.ends_with('\\')) shown += '.';
  return shown;
}

// The multiple-instance callback that follows the C++ loop template (instance mode 2 only: in
// mode 1 the host starts the further instances itself).
std::string instanceCode(const MainSourceChoices& c, const CodeTemplates& codeTemplates) {
  if (!c.hasInstanceCallback) return {};
  return "\r\n\r\n\r\n" + codeTemplates.get(SelectCallbackTemplate(c.dualStream));
}

// The Delphi callback of instance mode 2, after the dispatcher's methods.
std::string delphiInstanceCode(const MainSourceChoices& c) {
  if (!c.hasInstanceCallback) return {};
  return "\r\n" + fragments::delphiInstanceCallback(c.dualStream);
}

// The values of the main source's placeholders, held with the pieces they are filled into: the
// action code as pieces (it keeps the built-in action texts where they are), any other as a text.
class MainSourceValues {
 public:
  // Room for the values and the template's parts between them, so that the pieces grow in place.
  MainSourceValues() {
    filled_.reserve(64, 24);
    rows_.reserve(16);
  }

  void add(std::string_view placeholder, std::string value) {
    rows_.push_back({placeholder, filled_.hold(std::move(value))});
  }
  // A text that lives as long as the program.
  void addLasting(std::string_view placeholder, std::string_view value) { rows_.push_back({placeholder, value}); }
  void add(std::string_view placeholder, const TextPieces* value) { rows_.push_back({placeholder, {}, value}); }

  TextPieces fill(std::string templateText) && {
    const std::string_view text = filled_.hold(std::move(templateText));
    appendFilled(filled_, text, rows_);
    return std::move(filled_);
  }

 private:
  TextPieces filled_;  // holds the values, and then the filled text
  std::vector<PlaceholderPieces> rows_;
};

}  // namespace

TextPieces GenerateMainSourcePieces(std::string templateText, const ProjectRequest& request, bool isDelphi,
                                    const CodeTemplates& codeTemplates) {
  using namespace fragments;
  std::string deviceProperties =
      isDelphi ? GetDelphiDevicePropertiesCode(request.videoChannels, request.inputChannels,
                                               request.outputChannels, request.pluginName,
                                               request.serialNumber, request.pluginCategory,
                                               request.pluginDescription)
               : GetCppDevicePropertiesCode(request.pluginName, request.serialNumber,
                                            request.pluginCategory, request.pluginDescription,
                                            request.videoChannels, request.inputChannels,
                                            request.outputChannels);
  const MainSourceChoices c = decideChoices(request, isDelphi);
  const RegistrationChoice registration{c.hasDefaults, c.dualStream, c.instanceMode};

  // The dispatcher puts the C++ include line at "{actionInclude}": here, and then into the file.
  std::string actionInclude(kActionIncludePlaceholder);
  const ActionDispatcherTexts actions =
      c.hasActions ? GenerateActionDispatcher(request.localActions, request.hookedActions, isDelphi, actionInclude)
                   : ActionDispatcherTexts();
  if (isDelphi || !c.hasActions) actionInclude.clear();
  TextPieces actionCode = actions.actionCode;
  if (isDelphi && c.hasInstanceCallback) actionCode.append(delphiInstanceCode(c));  // after the methods

  MainSourceValues values;
  values.add("{devprop}", std::move(deviceProperties));
  values.add("{binDir}", mainSourceCommentPath(request.pluginDestinationDir, isDelphi));
  values.add(kActionIncludePlaceholder, std::move(actionInclude));
  values.add("{actionCode}", &actionCode);
  values.add("{pluginrequestcode}", isDelphi ? delphiRequestCode(registration) : cppRequestCode(registration));
  values.add("{settingscode}", defaultsFunction(request, c));
  if (isDelphi) {
    const std::string_view device = c.dualStream ? "dualStreamDevice" : "simpleDevice";
    values.add("{mediaDataLoopParameters}", delphiMediaDataLoopParameters(c.dualStream));
    values.add("{mediaDataLoopVars}",
               c.hasActions ? delphiDispatcherVariables(c.hasSettings) : delphiPlainVariables(c.hasSettings));
    values.add("{actionCodeInterface}", &actions.actionInterface);
    values.add("{whilePreconditions}", c.hasSettings ? delphiSettingsWait(device) : std::string());
    values.add("{whileLoop}",
               c.hasActions ? delphiDispatcherLoop(c.hasSettings, device) : delphiPlainLoop(c.hasSettings, device));
    values.addLasting("{whileBody}", c.hasActions ? std::string_view() : delphiPlainLoopBody());
    values.addLasting("{uses}", delphiUnits());
    return std::move(values).fill(std::move(templateText));
  }
  // The loop templates hold the place of the declared settings' reading: filled in the loop text
  // (our own) before the loop goes into the file, where nothing inserted is scanned again.
  const std::string newSettings = GetCppNewSettingsCode(DeclaredSettings(request));
  std::string mediaLoop = codeTemplates.get(SelectLoopTemplate(c.hasActions, c.hasSettings, c.dualStream));
  replaceAllIn(mediaLoop, kNewSettingsPlaceholder, newSettings);
  mediaLoop += instanceCode(c, codeTemplates);
  values.addLasting("{whileLoop}", c.hasActions ? cppDispatcherLoopHead() : cppVideoLoopHead());
  values.addLasting("{whileBody}", c.hasActions ? cppDispatcherLoopBody() : cppVideoLoopBody());
  values.add("{medialoopcode}", std::move(mediaLoop));
  values.add(kNewSettingsPlaceholder, newSettings);
  return std::move(values).fill(std::move(templateText));
}

std::string GenerateMainSource(std::string templateText, const ProjectRequest& request, bool isDelphi,
                               const CodeTemplates& codeTemplates) {
  return GenerateMainSourcePieces(std::move(templateText), request, isDelphi, codeTemplates).joined();
}

}  // namespace vlm
