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

// Replaces placeholders one after the other: every occurrence, left to right, the inserted text
// not searched again by the same replacement, every later replacement working on the whole text.
// Two buffers take turns, so that a run allocates its large buffers only once.
//
// The dispatcher texts are large (up to 706 handlers) and hold none of the placeholders filled
// after them, nor part of one at their ends. They are therefore kept out of the text until the
// end: their places are held as holes, which a later placeholder may not span, exactly as the
// inserted text would prevent it. The result is the same as with the text inserted at once, and
// the large text is copied once instead of at every later replacement.
class PlaceholderFiller {
 public:
  explicit PlaceholderFiller(std::string text) : text_(std::move(text)) {}

  void fill(std::string_view placeholder, std::string_view value) { replace(placeholder, value, false); }

  // Replaces like fill, but puts the value in only when the text is released.
  void fillLater(std::string_view placeholder, std::string_view value) {
    replace(placeholder, value, true);
  }

  // The text while no value waits to be put in.
  std::string& text() { return text_; }

  std::string release() {
    if (holes_.empty()) return std::move(text_);
    std::size_t size = text_.size();
    for (const Hole& hole : holes_) size += hole.value.size();
    std::string out;
    out.reserve(size);
    std::size_t pos = 0;
    for (const Hole& hole : holes_) {
      out.append(text_, pos, hole.at - pos);
      out += hole.value;
      pos = hole.at;
    }
    out.append(text_, pos, std::string::npos);
    return out;
  }

 private:
  struct Hole {
    std::size_t at;  // position in text_
    std::string_view value;
  };

  // Whether a hole lies strictly inside [begin, end): a match there would span a waiting value.
  bool spansHole(std::size_t begin, std::size_t end) const {
    return std::any_of(holes_.begin(), holes_.end(),
                       [&](const Hole& hole) { return hole.at > begin && hole.at < end; });
  }

  std::vector<std::size_t> matches(std::string_view placeholder) const {
    std::vector<std::size_t> hits;
    for (std::size_t at = text_.find(placeholder); at != std::string::npos;) {
      if (spansHole(at, at + placeholder.size())) {
        at = text_.find(placeholder, at + 1);
        continue;
      }
      hits.push_back(at);
      at = text_.find(placeholder, at + placeholder.size());
    }
    return hits;
  }

  void replace(std::string_view placeholder, std::string_view value, bool later) {
    if (placeholder.empty()) return;
    const std::vector<std::size_t> hits = matches(placeholder);
    if (hits.empty()) return;
    const std::string_view inserted = later ? std::string_view() : value;
    // The file as it will be released: the text, the values waiting in holes, and these.
    std::size_t waiting = 0;
    for (const Hole& hole : holes_) waiting += hole.value.size();
    checkGeneratedSize(text_.size() - hits.size() * placeholder.size() + waiting +
                       hits.size() * value.size());
    spare_.clear();
    spare_.reserve(text_.size() - hits.size() * placeholder.size() + hits.size() * inserted.size());
    std::vector<Hole> holes;
    auto oldHole = holes_.begin();
    std::size_t pos = 0;
    auto keepHolesBefore = [&](std::size_t limit) {  // old holes up to `limit` move with the text
      for (; oldHole != holes_.end() && oldHole->at <= limit; ++oldHole) {
        holes.push_back({oldHole->at - pos + spare_.size(), oldHole->value});
      }
    };
    for (std::size_t hit : hits) {
      keepHolesBefore(hit);
      spare_.append(text_, pos, hit - pos);
      if (later) holes.push_back({spare_.size(), value});
      spare_ += inserted;
      pos = hit + placeholder.size();
    }
    keepHolesBefore(std::string::npos);
    spare_.append(text_, pos, std::string::npos);
    text_.swap(spare_);
    holes_ = std::move(holes);
  }

  std::string text_;
  std::string spare_;
  std::vector<Hole> holes_;
};

}  // namespace

std::string GenerateMainSource(std::string templateText, const ProjectRequest& request,
                               bool isDelphi, const CodeTemplates& codeTemplates) {
  using namespace fragments;
  PlaceholderFiller source(std::move(templateText));
  using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;
  auto fillInOrder = [&source](Values values) {
    for (const auto& [placeholder, value] : values) {
      if (placeholder == "{actionCode}" || placeholder == "{actionCodeInterface}") {
        source.fillLater(placeholder, value);
      } else {
        source.fill(placeholder, value);
      }
    }
  };

  const std::string deviceProperties =
      isDelphi ? GetDelphiDevicePropertiesCode(request.videoChannels, request.inputChannels,
                                               request.outputChannels, request.pluginName,
                                               request.serialNumber, request.pluginCategory,
                                               request.pluginDescription)
               : GetCppDevicePropertiesCode(request.pluginName, request.serialNumber,
                                            request.pluginCategory, request.pluginDescription,
                                            request.videoChannels, request.inputChannels,
                                            request.outputChannels);
  source.fill("{devprop}", deviceProperties);
  source.fill("{binDir}", request.pluginDestinationDir);

  const MainSourceChoices c = decideChoices(request, isDelphi);
  const RegistrationChoice registration{c.hasDefaults, c.dualStream, c.instanceMode};
  const std::string requestCode = isDelphi ? delphiRequestCode(registration) : cppRequestCode(registration);
  const std::string defaults = defaultsFunction(request, c);

  ActionDispatcherTexts actions;
  if (c.hasActions) {
    // For C++ this also puts the include line at {actionInclude}.
    actions = GenerateActionDispatcher(request.localActions, request.hookedActions, isDelphi,
                                       source.text());
  }

  // Held until the text is released: the action code waits in a hole (fillLater)
  const std::string callback = isDelphi ? delphiInstanceCode(c) : std::string();
  if (isDelphi) {
    const std::string_view device = c.dualStream ? "dualStreamDevice" : "simpleDevice";
    const std::string settingsWait = c.hasSettings ? delphiSettingsWait(device) : "";
    source.fill("{mediaDataLoopParameters}", delphiMediaDataLoopParameters(c.dualStream));
    if (c.hasActions) {
      const std::string variables = delphiDispatcherVariables(c.hasSettings);
      const std::string loop = delphiDispatcherLoop(c.hasSettings, device);
      actions.actionCode += callback;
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
      const std::string loop = delphiPlainLoop(c.hasSettings, device);
      fillInOrder({
          {"{uses}", delphiUnits()},
          {"{mediaDataLoopVars}", variables},
          {"{actionInclude}", ""},
          {"{actionCodeInterface}", ""},
          {"{whilePreconditions}", settingsWait},
          {"{whileLoop}", loop},
          {"{whileBody}", delphiPlainLoopBody()},
          {"{actionCode}", callback},
      });
    }
  } else {
    std::string mediaLoop =
        codeTemplates.get(SelectLoopTemplate(c.hasActions, c.hasSettings, c.dualStream));
    mediaLoop += instanceCode(c, codeTemplates);
    if (c.hasActions) {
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
  source.fill("{settingscode}", defaults);
  if (!isDelphi) source.fill("{newsettings}", GetCppNewSettingsCode(DeclaredSettings(request)));
  return source.release();
}

}  // namespace vlm
