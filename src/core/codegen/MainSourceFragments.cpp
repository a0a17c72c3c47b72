/*
 * Supplies the C++ and Delphi source texts that GenerateMainSourcePieces puts at the placeholders
 * of the main source, selected by flags it decides beforehand. The fragments depend on each other
 * through the names inside them: the registration call names the media data loop, the instance
 * callback and GetDefaultSettings, and the settings wait creates the object that the event loop
 * reads and frees. Related functions therefore have to be called with the same flags and device
 * name. Texts without a choice come back as views that last as long as the program; most others
 * are built as strings on each call.
 */
#include "codegen/MainSourceFragments.h"

#include <vector>

#include "base/Text.h"

namespace vlm::fragments {

namespace {

// How a device registers, by instance mode and stream kind: the SDK's registration helper (the
// same name in C++ and Delphi) and what it is handed, the media data loop or the callback that
// registers each further instance.
struct Registration {
  int instanceMode;
  bool dualStream;
  std::string_view helper;
  std::string_view entry;
};

// The first two rows have to stay mode 0, single stream before dual stream, because
// registrationCall takes its fallback by index. The callback names of mode 2 have to match the
// procedure headings in delphiInstanceCallback.
constexpr Registration kRegistrations[] = {
    {0, false, "SetSimpleDevice",                        "MediaDataLoop"},
    {0, true,  "RegisterDualStreamDevice",               "MediaDataLoop"},
    {1, false, "AllowMultipleInstancesSimpleDevice",     "MediaDataLoop"},
    {1, true,  "AllowMultipleInstancesDualStreamDevice", "MediaDataLoop"},
    {2, false, "SetMultipleInstancesSimpleDevice",       "MultipleInstancesCallback"},
    {2, true,  "SetMultipleInstancesDualStreamDevice",   "MultipleInstancesDualStreamDeviceCallback"},
};

// The registration call without indentation and line end; an instance mode out of range
// registers like mode 0 (the validation refuses it before).
std::string registrationCall(const RegistrationChoice& choice, std::string_view noSettings) {
  // Starts from the mode 0 row of the right stream kind, which stays when no row matches: mode 5
  // with dual stream gives RegisterDualStreamDevice.
  const Registration* found = &kRegistrations[choice.dualStream ? 1 : 0];
  for (const Registration& row : kRegistrations)
    if (row.instanceMode == choice.instanceMode && row.dualStream == choice.dualStream) found = &row;
  // The last argument is either the call of the generated GetDefaultSettings or the language's
  // null value. Mode 1, single stream, no defaults in C++ gives
  // AllowMultipleInstancesSimpleDevice(pluginHandler, MediaDataLoop, localDeviceProperties, 0, 0);
  // the call must not be written without the function, so hasDefaults has to be the flag that also
  // emits it.
  return std::string(found->helper) + "(pluginHandler, " + std::string(found->entry) +
         ", localDeviceProperties, 0, " +
         std::string(choice.hasDefaults ? "GetDefaultSettings(pluginHandler)" : noSettings) + ");";
}

}  // namespace

// Returns the whole body from "begin" to "end;", whereas the C++ counterpart returns a single
// statement line. The result is set to prOK first, and only the else branch changes it.
std::string delphiRequestCode(const RegistrationChoice& choice) {
  const std::string registration =
      "     prPluginRegisterDevices   : " + registrationCall(choice, "nil");
  return joinCrLfOpen({
      "begin",
      "   result := prOK;",
      "   case request of",
      registration,
      "     prPluginUnregisterDevices,",
      "     prPluginSetupChanged      : ; // Nothing to do",
      "   else",
      "     result := prNotSupported; // A request that this plugin does not know",
      "   end;",
      "end;",
  });
}

std::string cppRequestCode(const RegistrationChoice& choice) {
  return std::string(12, ' ') + registrationCall(choice, "0") + "\r\n";
}

// The name of the first parameter has to be the `device` that is passed to delphiSettingsWait and
// the loop functions, since their code calls methods on it.
std::string delphiMediaDataLoopParameters(bool dualStream) {
  return dualStream ? "dualStreamDevice : IPluginDualStreamDeviceFunctions; mediaStreamer : IPluginMediaStreamer; userParam : Int64"
                    : "simpleDevice : IPluginSimpleDeviceFunctions; mediaStreamer : IPluginSimpleMediaStreamer; userParam : Int64";
}

// Only the heading differs by stream kind. The body hands every further instance the same
// MediaDataLoop that the other instance modes register directly.
std::string delphiInstanceCallback(bool dualStream) {
  const std::string_view head =
      dualStream
          ? "procedure MultipleInstancesDualStreamDeviceCallback(registration : IPluginMultipleDualStreamDeviceRegistration; deviceProperties : PDevicePropertiesEx; userParam : Int64; defaultSettings : IPluginSettingsDefaultParameters); stdcall;"
          : "procedure MultipleInstancesCallback(registration : IPluginMultipleSimpleDeviceRegistration; deviceProperties : PDevicePropertiesEx; userParam : Int64; defaultSettings : IPluginSettingsDefaultParameters); stdcall;";
  return joinCrLf({
      "//",
      "// The host calls this procedure each time it creates a further instance of the plugin device:",
      "//   registration     - the interface through which the new instance must be registered",
      "//   deviceProperties - the device properties with a changed serial number; they cannot be",
      "//                      passed on to the registration interface",
      "//   userParam        - the value given when the callback was registered; may be forwarded",
      "//   defaultSettings  - the default settings given when the callback was registered; may be",
      "//                      forwarded (nil means the same)",
      "// The host treats the creation of the instance as failed when the registration is not called.",
      "//",
      head,
      "begin",
      "  registration.SetMultipleInstancesDevice(MediaDataLoop, userParam, defaultSettings);",
      "end;",
      "",
  });
}

// The placeholder shares its line with the return statement, so the text put there has to bring
// its own final line end. The heads and assignments filled in rely on the local name `settings`.
std::string_view cppDefaultsFunction() {
  // Static because the function returns a view: it is built on the first call, and a plain local
  // string would be gone when the caller reads it.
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

// {varsection} stands directly before "begin", so each variable line inserted there has to end its
// own line. The result is fetched before Free, as the settings object no longer exists afterwards.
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
      "  settings.Free;",
      "  // TODO: Settings for individual channels may be set here",
      "end;",
  });
  return text;
}

// Declares the variable `deviceSettings`, the very name that assignText passes to
// GetSettingsAssignCode for the lines that follow; the two have to change together.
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

// Only a comment and no variable: the resolutions are written through the `settings` object
// itself.
std::string_view cppResolutionsHead() {
  static const std::string text = joinCrLf({
      "",
      "    // Write default resolutions supported by the plugin device",
  });
  return text;
}

// Assigns to a variable that Delphi needs declared before "begin", so this head and
// delphiDeviceSettingsVariable have to be used under the same condition. The channel pair follows
// the same rule.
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

// Starts with a comma because it continues a uses list that already names a unit.
std::string_view delphiUnits() {
  return ", VelmorandMediaPlugin, VlmActions, VlmActionsTypes, PluginActions, VlmDBI";
}

// dispatcher and actionSender are created in the event loop's text, settings in that of
// delphiSettingsWait. hasSettings has to be the same for all three, or the code would use an
// undeclared variable.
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

// The exit on any event other than peNewSettings comes before Create, so there is nothing to free
// at that point. Once created, the object is freed in the finally part that delphiEventLoop writes
// when hasSettings is set.
std::string delphiSettingsWait(std::string_view device) {
  return replaceAll(joinCrLf({
                        "    // Wait for the first initial settings. Alternatively the plugin could start with the internal default settings",
                        "    if DEVICE.WaitForNextEvent(pefNewSettings)",
                        "         <> peNewSettings then exit;",
                        "",
                        "    settings := TPluginSettings.Create(DEVICE); // Freed when the loop ends",
                        "    ReadNewSettings(settings);",
                    }),
                    "DEVICE", device);
}

namespace {

// The Delphi event loop. The filter's further flags stand under the first "ord(" of the call.
std::string delphiEventLoop(bool withDispatcher, bool hasSettings, std::string_view device) {
  std::vector<std::string_view> lines;
  if (withDispatcher) {
    // This first line, like the "try" of the other branch, has no leading blanks, so its
    // indentation has to come from the place where the text is inserted.
    lines.push_back("dispatcher   := TActionDispatcher.Create;");
    lines.push_back("    actionSender := TPluginActionSender.Create(mediaStreamer);");
    lines.push_back("    EnableHookActions(DEVICE); // Enables hook actions");
    // The try comes after both Create calls, so the Free calls in the finally part meet variables
    // that have been assigned.
    lines.push_back("    try");
  } else {
    lines.push_back("try");
  }
  lines.push_back("      repeat");
  // Ends in "or" and so needs at least one more flag; pefOutputContactTriggered, which is in the
  // list in every variant, provides it.
  lines.push_back("        event := DEVICE.WaitForNextEvent(PluginNextEventFilter(ord(pefCreateNewVideoData) or");
  // Each flag but the last ends with its "or" (the short flag's stands under the others'); the
  // last one closes the call.
  struct Flag {
    std::string_view text;
    std::string_view orSuffix;
  };
  std::vector<Flag> flags = {{"ord(pefOutputContactTriggered)", " or"}};
  if (withDispatcher) flags.push_back({"ord(pefNewActions)", "         or"});
  if (hasSettings) flags.push_back({"ord(pefNewSettings)", " or"});
  // `lines` holds views, so these strings are stored here and all of them are built before the
  // first view is taken: a growing vector moves its strings, and earlier views could then point to
  // freed memory.
  std::vector<std::string> flagLines;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const bool isLast = i + 1 == flags.size();
    // The 69 blanks are the column of the first "ord(" with simpleDevice filled in: 8 blanks, then
    // 9, 13, 17 and 22 characters up to it. The last flag's two extra parentheses close
    // PluginNextEventFilter and WaitForNextEvent, so a lone flag gives
    // ord(pefOutputContactTriggered)));
    flagLines.push_back(std::string(69, ' ') + std::string(flags[i].text) +
                        std::string(isLast ? std::string_view("));") : flags[i].orSuffix));
  }
  for (const std::string& line : flagLines) lines.push_back(line);
  lines.push_back("        case event of");
  lines.push_back("         peCreateNewVideoData: ; {$Message Hint 'Enter code to create new video data'} // TODO: Create new video data;");
  // The optional branches follow the same flags as the filter above; an event added to one needs
  // its counterpart in the other.
  if (hasSettings) {
    lines.push_back("         peNewSettings       : if settings.GetNewSettings then ReadNewSettings(settings);");
  }
  if (withDispatcher) {
    lines.push_back("         peNewActions        : dispatcher.DispatchAction(DEVICE);");
  }
  lines.push_back("         peOutputContactTriggered: HandleOutputContacts(DEVICE);");
  lines.push_back("        end;");
  lines.push_back("      until event = peStop;");
  lines.push_back("    finally");
  // Frees in reverse order of creation: the sender, the dispatcher, and last the settings, which
  // were created before the loop. Standing after "finally", this also runs when a handler raises
  // an exception.
  if (withDispatcher) {
    lines.push_back("       actionSender.Free;");
    lines.push_back("       dispatcher.Free;");
  }
  if (hasSettings) lines.push_back("       settings.Free;");
  lines.push_back("    end;");
  // Replaces each DEVICE in the joined text, so this word in capitals must not appear in the lines
  // above for any other purpose.
  return replaceAll(joinCrLfOpen(lines), "DEVICE", device);
}

}  // namespace

std::string delphiDispatcherLoop(bool hasSettings, std::string_view device) {
  return delphiEventLoop(true, hasSettings, device);
}

std::string delphiPlainLoop(bool hasSettings, std::string_view device) {
  return delphiEventLoop(false, hasSettings, device);
}

// A lone semicolon is an empty statement in Pascal, so this can stand after the "end;" that closes
// the loop text. With a dispatcher the caller inserts nothing here.
std::string_view delphiPlainLoopBody() {
  return "; // See samples pas for ready to use samples - e.g. MediaDataLoopCreateJpeg";
}

// Ends at the for line without braces; the body comes from cppDispatcherLoopBody and uses the
// `dispatcher` declared here. It is several statements long, so the surrounding template has to
// supply the braces.
std::string_view cppDispatcherLoopHead() {
  static const std::string text = joinCrLfOpen({
      "ActionDispatcher   dispatcher;",
      "     PluginActionSender sender   (streamer);",
      "     for (;;) // Infinite loop",
  });
  return text;
}

// peStop is tested before the switch because a break inside the switch would leave only the switch
// and the loop would go on. The cast turns the combined flags back into the filter's enumeration
// type.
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

// The loop ends at the first result other than peCreateNewVideoData, peStop included, so this
// variant needs no stop test of its own.
std::string_view cppVideoLoopHead() {
  return "while (simpleDevice->WaitForNextEvent(pefCreateNewVideoData) == peCreateNewVideoData) // Wait only for video events";
}

// An empty line comment as the body: it adds no statement, but would hide any code that the
// template placed after it on the same line.
std::string_view cppVideoLoopBody() { return "//"; }

}  // namespace vlm::fragments
