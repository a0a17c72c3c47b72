#include "codegen/MainSource.h"

#include <algorithm>

#include "actions/ActionDispatcher.h"
#include "base/Text.h"
#include "codegen/DefaultSettings.h"
#include "codegen/DeviceProperties.h"
#include "codegen/MainSourceFragments.h"

namespace vlm {

namespace {

bool anyNamedRow(const std::vector<GridRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const GridRow& row) { return !isBlank(row.first); });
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
  c.hasDeviceSettings = anyNamedRow(request.deviceSettingRows);
  c.hasChannelSettings = anyNamedRow(request.channelSettingRows);
  c.hasResolutions = anyNamedRow(request.resolutionRows);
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

// The multiple-instance callback that follows the C++ loop template.
std::string instanceCode(const MainSourceChoices& c, const CodeTemplates& codeTemplates) {
  if (!c.hasMultipleInstances) return {};
  return "\r\n\r\n\r\n" + codeTemplates.get(SelectCallbackTemplate(c.dualStream));
}

struct Replacement {
  std::string_view placeholder;
  std::string value;
};

void applyInOrder(std::string& text, const std::vector<Replacement>& replacements) {
  for (const Replacement& r : replacements) replaceAllIn(text, r.placeholder, r.value);
}

}  // namespace

std::string GenerateMainSource(std::string templateText, const ProjectRequest& request,
                               bool isDelphi, const CodeTemplates& codeTemplates) {
  using namespace fragments;
  std::string& source = templateText;

  const std::string deviceProperties =
      isDelphi ? GetDelphiDevicePropertiesCode(request.videoChannels, request.inputChannels,
                                               request.outputChannels, request.pluginName,
                                               request.serialNumber, request.pluginCategory)
               : GetCppDevicePropertiesCode(request.pluginName, request.serialNumber,
                                            request.pluginCategory, request.pluginDescription,
                                            request.videoChannels, request.inputChannels,
                                            request.outputChannels);
  replaceAllIn(source, "{devprop}", deviceProperties);
  replaceAllIn(source, "{binDir}", request.pluginDestinationDir);

  const MainSourceChoices c = decideChoices(request, isDelphi);
  const std::string requestCode =
      isDelphi ? delphiRequestCode(c.hasDefaults) : cppRequestCode(c.hasDefaults, c.dualStream);
  const std::string defaults = defaultsFunction(request, c);

  ActionDispatcherTexts actions;
  if (c.hasActions) {
    // For C++ this also puts the include line at {actionInclude}.
    actions = GenerateActionDispatcher(request.localActions, request.hookedActions, isDelphi, source);
  }

  if (isDelphi) {
    const std::string settingsWait = c.hasSettings ? std::string(delphiSettingsWait()) : "";
    if (c.hasActions) {
      applyInOrder(source, {
          {"{mediaDataLoopVars}", delphiDispatcherVariables(c.hasSettings)},
          {"{actionInclude}", ""},
          {"{actionCode}", std::move(actions.actionCode)},
          {"{actionCodeInterface}", std::move(actions.actionInterface)},
          {"{whilePreconditions}", settingsWait},
          {"{whileLoop}", delphiDispatcherLoop(c.hasSettings)},
          {"{whileBody}", ""},
          {"{uses}", std::string(delphiUnits())},
      });
    } else {
      applyInOrder(source, {
          {"{uses}", std::string(delphiUnits())},
          {"{mediaDataLoopVars}", delphiPlainVariables(c.hasSettings)},
          {"{actionInclude}", ""},
          {"{actionCodeInterface}", ""},
          {"{whilePreconditions}", settingsWait},
          {"{whileLoop}", delphiPlainLoop(c.hasSettings)},
          {"{whileBody}", std::string(delphiPlainLoopBody())},
          {"{actionCode}", ""},
      });
    }
  } else {
    std::string mediaLoop = codeTemplates.get(SelectLoopTemplate(c.hasActions, c.hasSettings, c.dualStream));
    mediaLoop += instanceCode(c, codeTemplates);
    if (c.hasActions) {
      applyInOrder(source, {
          {"{actionCode}", std::move(actions.actionCode)},
          {"{whileLoop}", std::string(cppDispatcherLoopHead())},
          {"{whileBody}", std::string(cppDispatcherLoopBody())},
          {"{medialoopcode}", std::move(mediaLoop)},
      });
    } else {
      applyInOrder(source, {
          {"{actionInclude}", ""},
          {"{actionCode}", ""},
          {"{whileLoop}", std::string(cppVideoLoopHead())},
          {"{whileBody}", std::string(cppVideoLoopBody())},
          {"{medialoopcode}", std::move(mediaLoop)},
      });
    }
  }

  replaceAllIn(source, "{pluginrequestcode}", requestCode);
  replaceAllIn(source, "{settingscode}", defaults);
  return std::move(source);
}

}  // namespace vlm
