/*
 * Builds the plugin's main source by filling the placeholders of a template text one after the
 * other. The request is boiled down to a set of flags, which decide the texts for request
 * handling, default settings, actions and the media loop, in Delphi or C++. One filler object
 * holds the growing text through all steps, and the action dispatcher gets that same text to work
 * on between two of them. The order of the fills matters: what one step inserts is searched by the
 * later ones, so a value may itself hold placeholders that are filled afterwards.
 */
#include "codegen/MainSource.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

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
  // The combined flags build on those set before them: hasSettings needs both setting flags and
  // hasDefaults needs hasSettings, so these lines must keep their order.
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
    // Declares just the variables that assignText will write to; with resolutions alone the
    // section is empty and {varsection} vanishes.
    std::string varSection;
    if (c.hasDeviceSettings) varSection += fragments::delphiDeviceSettingsVariable();
    if (c.hasChannelSettings) varSection += fragments::delphiChannelSettingsVariable();
    function = replaceAll(fragments::delphiDefaultsFunction(), "{varsection}", varSection);
  } else {
    function = std::string(fragments::cppDefaultsFunction());
  }
  // Filled after {varsection}, so the developer's setting names and values are not searched for
  // that placeholder.
  replaceAllIn(function, "{settingsassign}", assignText(request, c));
  return function;
}

// The multiple-instance callback that follows the C++ loop template.
std::string instanceCode(const MainSourceChoices& c, const CodeTemplates& codeTemplates) {
  if (!c.hasMultipleInstances) return {};
  return "\r\n\r\n\r\n" + codeTemplates.get(SelectCallbackTemplate(c.dualStream));
}

// Replaces placeholders one after the other in a text that may be large (hundreds of action
// handlers): every occurrence, left to right, the inserted text not searched again by the same
// replacement. Two buffers take turns, so that a run allocates its large buffers only once.
class PlaceholderFiller {
 public:
  explicit PlaceholderFiller(std::string text) : text_(std::move(text)) {}

  void fill(std::string_view placeholder, std::string_view value) {
    // An empty text is found at every position and would keep the counting loop below from moving
    // on.
    if (placeholder.empty()) return;
    std::size_t hit = text_.find(placeholder);
    if (hit == std::string::npos) return;
    std::size_t count = 0;
    // Counts the hits first, so that the size of the result is known before anything is copied. A
    // text of 100 characters that holds {uses}, 6 characters, twice and gets a value of 50 needs
    // 100 - 12 + 100 = 188.
    for (std::size_t at = hit; at != std::string::npos;
         at = text_.find(placeholder, at + placeholder.size())) {
      ++count;
    }
    spare_.clear();
    spare_.reserve(text_.size() - count * placeholder.size() + count * value.size());
    std::size_t pos = 0;
    // The search runs in the old text while the new one grows in the spare buffer; pos marks how
    // far the old text has been dealt with, placeholders included.
    for (; hit != std::string::npos; hit = text_.find(placeholder, pos)) {
      spare_.append(text_, pos, hit - pos);
      spare_ += value;
      pos = hit + placeholder.size();
    }
    spare_.append(text_, pos, std::string::npos);
    // The old text becomes the spare buffer, whose memory the next fill can reuse. A view of
    // text() taken before a fill is therefore no longer good after it.
    text_.swap(spare_);
  }

  std::string& text() { return text_; }
  // Moves the text out, so this must be the last call on the filler.
  std::string release() { return std::move(text_); }

 private:
  std::string text_;
  std::string spare_;
};

}  // namespace

std::string GenerateMainSource(std::string templateText, const ProjectRequest& request,
                               bool isDelphi, const CodeTemplates& codeTemplates) {
  using namespace fragments;
  PlaceholderFiller source(std::move(templateText));
  using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;
  // The pairs hold views, so the texts behind them must live until the call returns.
  auto fillInOrder = [&source](Values values) {
    for (const auto& [placeholder, value] : values) source.fill(placeholder, value);
  };

  const std::string deviceProperties =
      isDelphi ? GetDelphiDevicePropertiesCode(request.videoChannels, request.inputChannels,
                                               request.outputChannels, request.pluginName,
                                               request.serialNumber, request.pluginCategory)
               : GetCppDevicePropertiesCode(request.pluginName, request.serialNumber,
                                            request.pluginCategory, request.pluginDescription,
                                            request.videoChannels, request.inputChannels,
                                            request.outputChannels);
  source.fill("{devprop}", deviceProperties);
  source.fill("{binDir}", request.pluginDestinationDir);

  const MainSourceChoices c = decideChoices(request, isDelphi);
  // Takes the same flag that decides whether defaultsFunction returns a function, so the request
  // code and the defaults agree.
  const std::string requestCode =
      isDelphi ? delphiRequestCode(c.hasDefaults) : cppRequestCode(c.hasDefaults, c.dualStream);
  const std::string defaults = defaultsFunction(request, c);

  ActionDispatcherTexts actions;
  if (c.hasActions) {
    // For C++ this also puts the include line at {actionInclude}.
    actions = GenerateActionDispatcher(request.localActions, request.hookedActions, isDelphi,
                                       source.text());
  }

  if (isDelphi) {
    const std::string_view settingsWait = c.hasSettings ? delphiSettingsWait() : "";
    if (c.hasActions) {
      const std::string variables = delphiDispatcherVariables(c.hasSettings);
      const std::string loop = delphiDispatcherLoop(c.hasSettings);
      // An empty value removes its placeholder. {uses} comes last here, so one inside the action
      // code or the loop text is filled as well.
      fillInOrder({
          {"{mediaDataLoopVars}", variables},
          {"{actionInclude}", ""},
          {"{actionCode}", actions.actionCode},
          {"{actionCodeInterface}", actions.actionInterface},
          {"{whilePreconditions}", settingsWait},
          {"{whileLoop}", loop},
          {"{whileBody}", ""},
          {"{uses}", delphiUnits()},
      });
    } else {
      const std::string variables = delphiPlainVariables(c.hasSettings);
      const std::string loop = delphiPlainLoop(c.hasSettings);
      fillInOrder({
          {"{uses}", delphiUnits()},
          {"{mediaDataLoopVars}", variables},
          {"{actionInclude}", ""},
          {"{actionCodeInterface}", ""},
          {"{whilePreconditions}", settingsWait},
          {"{whileLoop}", loop},
          {"{whileBody}", delphiPlainLoopBody()},
          {"{actionCode}", ""},
      });
    }
  } else {
    // A copy, because the callback is appended to it and the held template must stay as it is.
    std::string mediaLoop =
        codeTemplates.get(SelectLoopTemplate(c.hasActions, c.hasSettings, c.dualStream));
    mediaLoop += instanceCode(c, codeTemplates);
    if (c.hasActions) {
      // {medialoopcode} is filled after the loop's head and body, so it may stand inside either of
      // them, while the loop template's own text is not searched for the placeholders listed
      // before it.
      fillInOrder({
          {"{actionCode}", actions.actionCode},
          {"{whileLoop}", cppDispatcherLoopHead()},
          {"{whileBody}", cppDispatcherLoopBody()},
          {"{medialoopcode}", mediaLoop},
      });
    } else {
      fillInOrder({
          {"{actionInclude}", ""},
          {"{actionCode}", ""},
          {"{whileLoop}", cppVideoLoopHead()},
          {"{whileBody}", cppVideoLoopBody()},
          {"{medialoopcode}", mediaLoop},
      });
    }
  }

  source.fill("{pluginrequestcode}", requestCode);
  // Last of all, so no later fill searches the developer's setting names and values for
  // placeholders.
  source.fill("{settingscode}", defaults);
  return source.release();
}

}  // namespace vlm
