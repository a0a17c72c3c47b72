#include "codegen/MainSourceFragments.h"

#include <vector>

#include "base/Text.h"

namespace vlm::fragments {

namespace {

// Joins lines with CR LF between them; the last line gets none.
std::string joinCrLfOpen(const std::vector<std::string_view>& lines) {
  std::string text = joinCrLf(lines);
  text.resize(text.size() - kCrLf.size());
  return text;
}

}  // namespace

std::string delphiRequestCode(bool hasDefaults) {
  const std::string_view registration =
      hasDefaults
          ? "   if request = prPluginRegisterDevices then SetSimpleDevice(pluginHandler, MediaDataLoop, localDeviceProperties, 0, GetDefaultSettings(pluginHandler));"
          : "   if request = prPluginRegisterDevices then SetSimpleDevice(pluginHandler, MediaDataLoop, localDeviceProperties, 0, nil);";
  const std::string result = "   result := prOK;" + std::string(99, ' ');
  return joinCrLfOpen({"begin", registration, result, "end;"});
}

std::string cppRequestCode(bool hasDefaults, bool dualStream) {
  const std::string_view function = dualStream ? "RegisterDualStreamDevice" : "SetSimpleDevice";
  const std::string_view settings = hasDefaults ? "GetDefaultSettings(pluginHandler)" : "0";
  std::string code(12, ' ');
  code += function;
  code += "(pluginHandler, MediaDataLoop, localDeviceProperties, 0, ";
  code += settings;
  code += ");\r\n";
  return code;
}

std::string_view cppDefaultsFunction() {
  static const std::string text = joinCrLfOpen({
      "//",
      "// Sets default parameters for the plugin device",
      "CComPtr<IPluginSettingsDefaultParameters> GetDefaultSettings(IVlmMediaPlugin* pluginHandler)",
      "{",
      "    PluginDefaultSettings settings(pluginHandler);",
      "{settingsassign}    return settings.GetDefaultParameters();",
      "}",
  });
  return text;
}

std::string_view delphiDefaultsFunction() {
  static const std::string text = joinCrLfOpen({
      "// ",
      "// GetDefaultSettings creates default settings for the plugin device",
      "function GetDefaultSettings(pluginHandler : IVlmMediaPlugin) : IPluginSettingsDefaultParameters;",
      " var settings        : PluginDefaultSettings;",
      "{varsection}begin",
      "  settings := PluginDefaultSettings.Create(pluginHandler);",
      "{settingsassign}",
      "  result := settings.Get;",
      "  // TODO: Settings for individual channels may be set here",
      "end;",
  });
  return text;
}

std::string_view cppDeviceSettingsHead() {
  static const std::string text = joinCrLf({
      "",
      "    // Write default settings for plugin device",
      "    ReadWritePluginSettings deviceSettings(settings.DefaultParametersForDevice());",
  });
  return text;
}

std::string_view cppChannelSettingsHead() {
  static const std::string text = joinCrLf({
      "",
      "    // Write default settings for the channels of the plugin device",
      "    ReadWritePluginSettings channelSettings(settings.DefaultParametersForChannels());",
  });
  return text;
}

std::string_view cppResolutionsHead() {
  static const std::string text = joinCrLf({
      "",
      "    // Write default resolutions supported by the plugin device",
  });
  return text;
}

std::string_view delphiDeviceSettingsHead() {
  static const std::string text = joinCrLf({
      "  // Write default settings for plugin device",
      "  deviceSettings := settings.DefaultParametersForDevice;",
  });
  return text;
}

std::string_view delphiChannelSettingsHead() {
  static const std::string text = joinCrLf({
      "  // Write default settings for the channels of the plugin device",
      "  channelSettings := settings.DefaultParametersForChannels();",
  });
  return text;
}

std::string_view delphiResolutionsHead() {
  // Four blanks here too, as in the C++ function.
  static const std::string text = joinCrLf({
      "",
      "    // Write default resolutions supported by the plugin device",
  });
  return text;
}

std::string_view delphiDeviceSettingsVariable() {
  return "     deviceSettings  : IPluginSettings; // Global settings for a plugin device\r\n";
}

std::string_view delphiChannelSettingsVariable() {
  return "     channelSettings : IPluginSettings; // Settings which are used for each channel, if not specialized\r\n";
}

std::string_view delphiUnits() {
  return ", VelmorandMediaPlugin, VlmActions, VlmActionsTypes, PluginActions, VlmDBI";
}

std::string delphiDispatcherVariables(bool hasSettings) {
  std::vector<std::string_view> lines = {
      "  var event        : PluginNextEvent;",
      "      dispatcher   : TActionDispatcher;",
      "      actionSender : TPluginActionSender;",
  };
  if (hasSettings) lines.push_back("      settings     : TPluginSettings;");
  return joinCrLfOpen(lines);
}

std::string delphiPlainVariables(bool hasSettings) {
  if (hasSettings) {
    return joinCrLfOpen({
        "var settings : TPluginSettings;",
        "    event    : PluginNextEvent;",
    });
  }
  return "var event    : PluginNextEvent;";
}

std::string_view delphiSettingsWait() {
  static const std::string text = joinCrLf({
      "    // Wait for the first initial settings. Alternatively the plugin could start with the internal default settings",
      "    if simpleDevice.WaitForNextEvent(pefNewSettings)",
      "         <> peNewSettings then exit;",
      "",
      "    settings := TPluginSettings.Create(simpleDevice); // Will be automatically deleted",
  });
  return text;
}

namespace {

// The Delphi event loop. The filter's further flags stand under the first "ord(" of the call.
std::string delphiEventLoop(bool withDispatcher, bool hasSettings) {
  std::vector<std::string_view> lines;
  if (withDispatcher) {
    lines.push_back("dispatcher   := TActionDispatcher.Create;");
    lines.push_back("    actionSender := TPluginActionSender.Create(mediaStreamer);");
    lines.push_back("    try");
  } else {
    lines.push_back("try");
  }
  lines.push_back("      repeat");
  lines.push_back("        event := simpleDevice.WaitForNextEvent(PluginNextEventFilter(ord(pefCreateNewVideoData) or");
  // Each flag but the last ends with its "or" (the short flag's stands under the others'); the
  // last one closes the call.
  struct Flag {
    std::string_view text;
    std::string_view orSuffix;
  };
  std::vector<Flag> flags = {{"ord(pefOutputContactTriggered)", " or"}};
  if (withDispatcher) flags.push_back({"ord(pefNewActions)", "         or"});
  if (hasSettings) flags.push_back({"ord(pefNewSettings)", " or"});
  std::vector<std::string> flagLines;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const bool isLast = i + 1 == flags.size();
    flagLines.push_back(std::string(69, ' ') + std::string(flags[i].text) +
                        std::string(isLast ? std::string_view("));") : flags[i].orSuffix));
  }
  for (const std::string& line : flagLines) lines.push_back(line);
  lines.push_back("        case event of");
  lines.push_back("         peCreateNewVideoData: ; {$Message Hint 'Enter code to create new video data'} // TODO: Create new video data;");
  if (hasSettings) {
    lines.push_back("         peNewSettings       : if settings.GetNewSettings then {$Message Hint 'Enter code to read new settings'}; // TODO: Read new settings");
  }
  if (withDispatcher) {
    lines.push_back("         peNewActions        : dispatcher.DispatchAction(simpleDevice);");
  }
  lines.push_back("         peOutputContactTriggered: HandleOutputContacts(simpleDevice);");
  lines.push_back("        end;");
  lines.push_back("      until event = peStop;");
  lines.push_back("    finally");
  if (withDispatcher) {
    lines.push_back("       actionSender.Free;");
    lines.push_back("       dispatcher.Free;");
  }
  lines.push_back("    end;");
  return joinCrLfOpen(lines);
}

}  // namespace

std::string delphiDispatcherLoop(bool hasSettings) { return delphiEventLoop(true, hasSettings); }

std::string delphiPlainLoop(bool hasSettings) { return delphiEventLoop(false, hasSettings); }

std::string_view delphiPlainLoopBody() {
  return "; // See samples pas for ready to use samples - e.g. MediaDataLoopCreateJpeg";
}

std::string_view cppDispatcherLoopHead() {
  static const std::string text = joinCrLfOpen({
      "ActionDispatcher   dispatcher;",
      "     PluginActionSender sender   (streamer);",
      "     for (;;) // Infinite loop",
  });
  return text;
}

std::string_view cppDispatcherLoopBody() {
  static const std::string text = joinCrLfOpen({
      "PluginNextEventFilter filter = static_cast<PluginNextEventFilter>(pefNewActions | pefCreateNewVideoData | pefOutputContactTriggered);",
      "        PluginNextEvent       e      = simpleDevice->WaitForNextEvent(filter);",
      "        if (e == peStop) break; // Leave media data loop",
      "        switch(e)",
      "        {",
      "        case peNewActions:         { dispatcher.DispatchAction(simpleDevice); break; }",
      "        case peCreateNewVideoData: { /** TODO create new video data: streamer->PushJpeg(0, jpeg, size); */ ; break; }",
      "        case peOutputContactTriggered:",
      "                {",
      "                    HandleOutputContactEvents();",
      "                    break;",
      "                }",
      "        }",
  });
  return text;
}

std::string_view cppVideoLoopHead() {
  return "while (simpleDevice->WaitForNextEvent(pefCreateNewVideoData) == peCreateNewVideoData) // Wait only for video events";
}

std::string_view cppVideoLoopBody() { return "//"; }

}  // namespace vlm::fragments
