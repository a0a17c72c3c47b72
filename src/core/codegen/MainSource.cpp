#include "codegen/MainSource.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "actions/ActionDispatcher.h"
#include "base/Text.h"
#include "codegen/DefaultSettings.h"
#include "codegen/DeviceProperties.h"
#include "codegen/MainSourceFragments.h"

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
  bool hasMultipleInstances = false;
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
  c.hasMultipleInstances = request.instanceMode != 0;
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

// The function that supplies the default settings; empty when there are none.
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
  return function;
}

constexpr std::string_view kActionIncludePlaceholder = "{actionInclude}";

// The DLL directory as the main source's line comment shows it. A C++ line comment that ends in a
// backslash goes on into the next line and would swallow it, so a directory that ends in one is
// shown as the same directory with "." after it.
std::string mainSourceCommentPath(std::string_view directory, bool isDelphi) {
  std::string shown(directory);
  if (!isDelphi && shown.ends_with('\\')) shown += '.';
  return shown;
}

// The multiple-instance callback that follows the C++ loop template.
std::string instanceCode(const MainSourceChoices& c, const CodeTemplates& codeTemplates) {
  if (!c.hasMultipleInstances) return {};
  return "\r\n\r\n\r\n" + codeTemplates.get(SelectCallbackTemplate(c.dualStream));
}

}  // namespace

std::string GenerateMainSource(std::string templateText, const ProjectRequest& request,
                               bool isDelphi, const CodeTemplates& codeTemplates) {
  using namespace fragments;
  const std::string deviceProperties =
      isDelphi ? GetDelphiDevicePropertiesCode(request.videoChannels, request.inputChannels,
                                               request.outputChannels, request.pluginName,
                                               request.serialNumber, request.pluginCategory)
               : GetCppDevicePropertiesCode(request.pluginName, request.serialNumber,
                                            request.pluginCategory, request.pluginDescription,
                                            request.videoChannels, request.inputChannels,
                                            request.outputChannels);
  const std::string binDir = mainSourceCommentPath(request.pluginDestinationDir, isDelphi);

  const MainSourceChoices c = decideChoices(request, isDelphi);
  const std::string requestCode =
      isDelphi ? delphiRequestCode(c.hasDefaults) : cppRequestCode(c.hasDefaults, c.dualStream);
  const std::string defaults = defaultsFunction(request, c);

  ActionDispatcherTexts actions;
  // The dispatcher puts the C++ include line at "{actionInclude}": here, and then into the file.
  std::string actionInclude(kActionIncludePlaceholder);
  if (c.hasActions) {
    actions = GenerateActionDispatcher(request.localActions, request.hookedActions, isDelphi,
                                       actionInclude);
  }
  if (isDelphi || !c.hasActions) actionInclude.clear();

  std::vector<PlaceholderValue> values = {
      {"{devprop}", deviceProperties},
      {"{binDir}", binDir},
      {kActionIncludePlaceholder, actionInclude},
      {"{actionCode}", actions.actionCode},
      {"{pluginrequestcode}", requestCode},
      {"{settingscode}", defaults},
  };
  std::string mediaLoop;
  if (isDelphi) {
    const std::string_view settingsWait = c.hasSettings ? delphiSettingsWait() : "";
    const std::string variables =
        c.hasActions ? delphiDispatcherVariables(c.hasSettings) : delphiPlainVariables(c.hasSettings);
    const std::string loop =
        c.hasActions ? delphiDispatcherLoop(c.hasSettings) : delphiPlainLoop(c.hasSettings);
    const std::string_view units = delphiUnits();
    const std::string_view body = c.hasActions ? std::string_view() : delphiPlainLoopBody();
    values.insert(values.end(), {
                                    {"{mediaDataLoopVars}", variables},
                                    {"{actionCodeInterface}", actions.actionInterface},
                                    {"{whilePreconditions}", settingsWait},
                                    {"{whileLoop}", loop},
                                    {"{whileBody}", body},
                                    {"{uses}", units},
                                });
    return fillPlaceholders(templateText, values);
  }
  mediaLoop = codeTemplates.get(SelectLoopTemplate(c.hasActions, c.hasSettings, c.dualStream));
  mediaLoop += instanceCode(c, codeTemplates);
  const std::string_view loopHead = c.hasActions ? cppDispatcherLoopHead() : cppVideoLoopHead();
  const std::string_view loopBody = c.hasActions ? cppDispatcherLoopBody() : cppVideoLoopBody();
  values.insert(values.end(), {
                                  {"{whileLoop}", loopHead},
                                  {"{whileBody}", loopBody},
                                  {"{medialoopcode}", mediaLoop},
                              });
  return fillPlaceholders(templateText, values);
}

}  // namespace vlm
