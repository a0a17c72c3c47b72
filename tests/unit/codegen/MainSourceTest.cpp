/*
 * Checks GenerateMainSource, which fills the placeholders of a plugin's main source in C++ or
 * Delphi according to the request's rows, actions, instance mode and stream kind. Most tests start
 * from cameraRequest, change a few fields, and compare the result with texts put together by the
 * builders at the top, either over a template with all the listed placeholders or over a short one
 * with just those of interest. The last tests cover the replacement itself: exact letter case,
 * placeholders of the other language, and inserted text that is not scanned again. The builders
 * and the generator must agree on each blank and CR LF.
 */
#include "codegen/MainSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TextCompare.h"
#include "actions/ActionDispatcher.h"
#include "unit/actions/JoinedDispatcherTexts.h"
#include "base/Text.h"
#include "codegen/DeviceProperties.h"

namespace vlm {
namespace {

using testing::blanks;
using testing::sameText;

// A main source template that holds every placeholder once, each on a line of its own between
// angle brackets, and two placeholders spelt in another letter case.
const std::vector<std::string> kPlaceholders = {
    "{devprop}", "{binDir}", "{pluginrequestcode}", "{settingscode}", "{actionInclude}",
    "{actionCode}", "{actionCodeInterface}", "{mediaDataLoopVars}", "{whilePreconditions}",
    "{uses}", "{whileLoop}", "{whileBody}", "{medialoopcode}", "{DevProp}", "{BINDIR}"};

// The angle brackets show where an inserted text starts and ends, so that an empty value reads <>
// and stray blanks or line ends at its edges are visible.
std::string templateText() {
  std::string text;
  for (const std::string& p : kPlaceholders) text += "<" + p + ">\r\n";
  return text;
}

// The template with the given values in place; every other placeholder stays as it is.
std::string filled(const std::map<std::string, std::string>& values) {
  // Walks the fixed list rather than the map, so the result has the same lines in the same order
  // as templateText. A key that is not in the list has no effect, and the lookup minds the letter
  // case, so {DevProp} and {BINDIR} stay even when {devprop} and {binDir} have values.
  std::string text;
  for (const std::string& p : kPlaceholders) {
    auto it = values.find(p);
    text += "<" + (it == values.end() ? p : it->second) + ">\r\n";
  }
  return text;
}

// Loads the code templates on the first call and shares them between the tests of this program.
// The lambda allows the shared object to be const although loading changes it.
const CodeTemplates& loadedTemplates() {
  static const CodeTemplates templates = [] {
    CodeTemplates t;
    t.LoadCodeTemplates();
    return t;
  }();
  return templates;
}

// The common starting point: no settings, resolutions or actions, and the stream kind and instance
// mode left at their defaults. The three channel counts 2, 1 and 3 differ, so that counts passed
// on in the wrong order change the generated text.
ProjectRequest cameraRequest() {
  ProjectRequest request;
  request.pluginName = "Cam";
  request.serialNumber = "CamSerial";
  request.pluginCategory = "Plugin";
  request.pluginDescription = "A camera";
  request.videoChannels = "2";
  request.inputChannels = "1";
  request.outputChannels = "3";
  request.pluginDestinationDir = "C:\\Vlm\\Bin";
  return request;
}

// Takes the expected text from the device properties generator, so these tests check that the
// right fields reach it and where the text lands, not the wording itself.
std::string cppDevprop(const ProjectRequest& r) {
  return GetCppDevicePropertiesCode(r.pluginName, r.serialNumber, r.pluginCategory,
                                    r.pluginDescription, r.videoChannels, r.inputChannels,
                                    r.outputChannels);
}

// The Delphi generator takes the channel counts first and the names after them, the other way
// round from the C++ one.
std::string delphiDevprop(const ProjectRequest& r) {
  return GetDelphiDevicePropertiesCode(r.videoChannels, r.inputChannels, r.outputChannels,
                                       r.pluginName, r.serialNumber, r.pluginCategory, r.pluginDescription);
}

// ---- The fixed texts, written out from the documented fragments ----

std::string cppRequestCode(const std::string& function, const std::string& settings,
                           const std::string& entry = "MediaDataLoop") {
  // Here settings is the last argument of the registration call: 0 without defaults, otherwise the
  // call of GetDefaultSettings. The text includes its own line end, so in the bracketed template
  // the closing bracket stands on the next line.
  return blanks(12) + function + "(pluginHandler, " + entry + ", localDeviceProperties, 0, " +
         settings + ");\r\n";
}

// PluginRequest registers on prPluginRegisterDevices, has nothing to do on the two other known
// requests and answers any other with prNotSupported.
std::string delphiRequestCode(const std::string& settings, const std::string& function = "SetSimpleDevice",
                              const std::string& entry = "MediaDataLoop") {
  // Unlike the C++ text, which is a single call, this is the whole body of the function, and it
  // has no final line end. Without defaults the settings argument is nil.
  return "begin\r\n"
         "   result := prOK;\r\n"
         "   case request of\r\n"
         "     prPluginRegisterDevices   : " + function + "(pluginHandler, " + entry + ", localDeviceProperties, 0, " +
         settings + ");\r\n" +
         "     prPluginUnregisterDevices,\r\n"
         "     prPluginSetupChanged      : ; // Nothing to do\r\n"
         "   else\r\n"
         "     result := prNotSupported; // A request that this plugin does not know\r\n"
         "   end;\r\n"
         "end;";
}

// The text in assign goes between the constructor and the return and must end with a line end, or
// the return statement would join its last line. Each section in it starts with an empty line.
std::string cppDefaultsFunction(const std::string& assign) {
  return "//\r\n"
         "// Sets default parameters for the plugin device\r\n"
         "CComPtr<IPluginSettingsDefaultParameters> GetDefaultSettings(IVlmMediaPlugin* pluginHandler)\r\n"
         "{\r\n"
         "    PluginDefaultSettings settings(pluginHandler);\r\n" +
         assign +
         "    return settings.GetDefaultParameters();\r\n"
         "}";
}

// The Delphi procedure that reads the declared settings, with its variable lines and read lines.
std::string delphiReadNewSettings(const std::string& variables, const std::string& reads) {
  // Opens with a line end of its own. Together with the one that delphiDefaultsFunction puts
  // before it, this leaves one empty line between the two routines. In variables, the first line
  // carries the word var and the later ones four blanks.
  return "\r\n"
         "//\r\n"
         "// ReadNewSettings reads the settings of the device, each with its type; the default value\r\n"
         "// stands where the server sends none\r\n"
         "//\r\n"
         "procedure ReadNewSettings(settings : TPluginSettings);\r\n" +
         variables + "begin\r\n" + reads +
         "  {$Message Hint 'Enter code to handle new settings'}\r\n"
         "end;";
}

// The defaults function; with settings the procedure that reads them follows after a line end.
std::string delphiDefaultsFunction(const std::string& varSection, const std::string& assign,
                                   const std::string& readNewSettings = "") {
  // The line end after assign always makes an empty line before the result is set, even when
  // assign already ends with one. The names in varSection have five blanks before them, as wide as
  // the leading " var ", and the eight blanks after settings bring its colon to column 21, the
  // same as 5 + 16 for the two settings variables.
  return "// \r\n"
         "// GetDefaultSettings creates default settings for the plugin device\r\n"
         "function GetDefaultSettings(pluginHandler : IVlmMediaPlugin) : IPluginSettingsDefaultParameters;\r\n"
         " var settings" + blanks(8) + ": PluginDefaultSettings;\r\n" +
         varSection +
         "begin\r\n"
         "  settings := PluginDefaultSettings.Create(pluginHandler);\r\n" +
         assign + "\r\n"
         "  result := settings.Get;\r\n"
         "  settings.Free;\r\n"
         "  // TODO: Settings for individual channels may be set here\r\n"
         "end;" + (readNewSettings.empty() ? "" : "\r\n" + readNewSettings);
}

// The lines NewSettings gets before its reads
const std::string kCppNewSettingsHead =
    blanks(8) + "// The declared settings, each read with its type; the default value stands where the\r\n" +
    blanks(8) + "// server sends none\r\n";

// The loop head without actions. Declared settings do not change it: the tests with settings
// expect the same text, and the difference lies in the loop template that is chosen.
const std::string kCppVideoLoopHead =
    "while (simpleDevice->WaitForNextEvent(pefCreateNewVideoData) == peCreateNewVideoData) // Wait only for video events";

// Used as soon as there are actions. The first line has no blanks of its own, because it begins
// where the placeholder stands; the following lines bring theirs.
const std::string kCppDispatcherLoopHead =
    "ActionDispatcher   dispatcher;\r\n" +
    blanks(5) + "PluginActionSender sender   (streamer);\r\n" +
    blanks(5) + "for (;;) // Infinite loop";

// The stop event is tested before the switch, since a break inside the switch would leave only the
// switch and the endless loop would go on. The combined flags are cast back to the filter type
// that WaitForNextEvent receives.
const std::string kCppDispatcherLoopBody =
    "PluginNextEventFilter filter = static_cast<PluginNextEventFilter>(pefNewActions | pefCreateNewVideoData | pefOutputContactTriggered);\r\n" +
    blanks(8) + "PluginNextEvent       e      = simpleDevice->WaitForNextEvent(filter);\r\n" +
    blanks(8) + "if (e == peStop) break; // Leave media data loop\r\n" +
    blanks(8) + "switch(e)\r\n" +
    blanks(8) + "{\r\n" +
    blanks(8) + "case peNewActions:         { dispatcher.DispatchAction(simpleDevice); break; }\r\n" +
    blanks(8) + "case peCreateNewVideoData: { /** TODO create new video data: streamer->PushJpeg(0, jpeg, size); */ ; break; }\r\n" +
    blanks(8) + "case peOutputContactTriggered:\r\n" +
    blanks(16) + "{\r\n" +
    blanks(20) + "HandleOutputContactEvents();\r\n" +
    blanks(20) + "break;\r\n" +
    blanks(16) + "}\r\n" +
    blanks(8) + "}";

// Begins with a comma because it continues a list of units that the template has already begun.
const std::string kDelphiUnits = ", VelmorandMediaPlugin, VlmActions, VlmActionsTypes, PluginActions, VlmDBI";
const std::string kDelphiPlainBody =
    "; // See samples pas for ready to use samples - e.g. MediaDataLoopCreateJpeg";

// The exit stands before TPluginSettings.Create, so leaving at that point has no object to free.
// The first ReadNewSettings comes after the create and before the loop, so the loop starts with
// settings that have been read.
const std::string kDelphiSettingsWait =
    blanks(4) + "// Wait for the first initial settings. Alternatively the plugin could start with the internal default settings\r\n" +
    blanks(4) + "if simpleDevice.WaitForNextEvent(pefNewSettings)\r\n" +
    blanks(9) + "<> peNewSettings then exit;\r\n" +
    "\r\n" +
    blanks(4) + "settings := TPluginSettings.Create(simpleDevice); // Freed when the loop ends\r\n" +
    blanks(4) + "ReadNewSettings(settings);\r\n";

// The Delphi loop; `flags` are the further flags after pefCreateNewVideoData, each a whole line
// after its 69 blanks.
std::string delphiLoop(bool withDispatcher, const std::vector<std::string>& flags,
                       bool settingsArm) {
  // Without a dispatcher the text starts at try; with one, the two objects are created and the
  // hook actions enabled first. The flags and settingsArm are independent arguments, so a caller
  // that asks for the settings arm must also pass the pefNewSettings flag.
  std::string text;
  if (withDispatcher) {
    text += "dispatcher   := TActionDispatcher.Create;\r\n" +
            blanks(4) + "actionSender := TPluginActionSender.Create(mediaStreamer);\r\n" +
            blanks(4) + "EnableHookActions(simpleDevice); // Enables hook actions\r\n" +
            blanks(4) + "try\r\n";
  } else {
    text += "try\r\n";
  }
  text += blanks(6) + "repeat\r\n";
  text += blanks(8) + "event := simpleDevice.WaitForNextEvent(PluginNextEventFilter(ord(pefCreateNewVideoData) or\r\n";
  // The 69 blanks are 8 of indentation plus the 61 characters from event up to the bracket before
  // the first ord. The last flag must also bring the two brackets and the semicolon that close the
  // call, as in ord(pefNewActions)));.
  for (const std::string& flag : flags) text += blanks(69) + flag + "\r\n";
  text += blanks(8) + "case event of\r\n";
  text += blanks(9) + "peCreateNewVideoData: ; {$Message Hint 'Enter code to create new video data'} // TODO: Create new video data;\r\n";
  if (settingsArm) {
    text += blanks(9) + "peNewSettings       : if settings.GetNewSettings then ReadNewSettings(settings);\r\n";
  }
  if (withDispatcher) {
    text += blanks(9) + "peNewActions        : dispatcher.DispatchAction(simpleDevice);\r\n";
  }
  text += blanks(9) + "peOutputContactTriggered: HandleOutputContacts(simpleDevice);\r\n";
  text += blanks(8) + "end;\r\n";
  text += blanks(6) + "until event = peStop;\r\n";
  text += blanks(4) + "finally\r\n";
  // The objects are freed in the reverse order of their creation: the sender, the dispatcher, and
  // last the settings, which were created before the loop.
  if (withDispatcher) text += blanks(7) + "actionSender.Free;\r\n" + blanks(7) + "dispatcher.Free;\r\n";
  if (settingsArm) text += blanks(7) + "settings.Free;\r\n";
  text += blanks(4) + "end;";
  return text;
}

// ---- C++ ----

TEST(CppMainSource, NoDefaultsNoActionsSingleStream) {
  // The plainest C++ case. Placeholders missing from the map, such as {uses}, are expected to
  // remain in the source, while those mapped to an empty text must disappear.
  const ProjectRequest request = cameraRequest();
  const std::string source = GenerateMainSource(templateText(), request, false, loadedTemplates());
  EXPECT_TRUE(sameText(source, filled({
      {"{devprop}", cppDevprop(request)},
      {"{binDir}", "C:\\Vlm\\Bin"},
      {"{pluginrequestcode}", cppRequestCode("SetSimpleDevice", "0")},
      {"{settingscode}", ""},
      {"{actionInclude}", ""},
      {"{actionCode}", ""},
      {"{whileLoop}", kCppVideoLoopHead},
      {"{whileBody}", "//"},
      {"{medialoopcode}", LoadCodeTemplate("CPPVIDEO")},
  })));
}

// One row of each kind gives the three sections in the order device, channels, resolutions. The
// row with a blank name leaves no trace, either in the defaults or in the settings that are read.
TEST(CppMainSource, AllDefaultsSectionsInOrder) {
  ProjectRequest request = cameraRequest();
  request.deviceSettingRows = {{"Port", "8080"}, {" ", "skipped"}};
  request.channelSettingRows = {{"Name", "Cam"}};
  request.resolutionRows = {{"640", "480"}};
  const std::string source = GenerateMainSource(templateText(), request, false, loadedTemplates());
  // WriteInt is padded with three blanks so that its bracket stands under that of WriteString. The
  // value decides the method: 8080 is written as an integer, Cam as a string.
  const std::string assign =
      "\r\n"
      "    // Write default settings for plugin device\r\n"
      "    ReadWritePluginSettings deviceSettings(settings.DefaultParametersForDevice());\r\n"
      "    deviceSettings.WriteInt   (\"Port\", 8080);\r\n"
      "\r\n"
      "    // Write default settings for the channels of the plugin device\r\n"
      "    ReadWritePluginSettings channelSettings(settings.DefaultParametersForChannels());\r\n"
      "    channelSettings.WriteString(\"Name\", \"Cam\");\r\n"
      "\r\n"
      "    // Write default resolutions supported by the plugin device\r\n"
      "    settings.AddDefaultResolution(640, 480); // Width = 640 Pixel , Height = 480 Pixel\r\n";
  // Declared settings show up in three places at once: the last argument of the registration, the
  // defaults function, and the loop template with its {newsettings} filled. An integer has its
  // default value in the read call, a string gets it in a separate assignment when the read fails.
  EXPECT_TRUE(sameText(source, filled({
      {"{devprop}", cppDevprop(request)},
      {"{binDir}", "C:\\Vlm\\Bin"},
      {"{pluginrequestcode}", cppRequestCode("SetSimpleDevice", "GetDefaultSettings(pluginHandler)")},
      {"{settingscode}", cppDefaultsFunction(assign)},
      {"{actionInclude}", ""},
      {"{actionCode}", ""},
      {"{whileLoop}", kCppVideoLoopHead},
      {"{whileBody}", "//"},
      {"{medialoopcode}", replaceAll(LoadCodeTemplate("CPPSETTINGSANDVIDEO"), "{newsettings}",
                                     kCppNewSettingsHead +
                                         blanks(8) + "const __int32 settingPort = reader.ReadInt(\"Port\", 8080);\r\n" +
                                         blanks(8) + "CComBSTR settingName;\r\n" +
                                         blanks(8) + "if (!reader.ReadString(\"Name\", &settingName))\r\n" +
                                         blanks(12) + "settingName = L\"Cam\";\r\n")},
  })));
}

// Resolutions are default parameters but not settings. They bring in the defaults function and its
// argument in the registration, while the loop template stays the one without settings, here for
// two streams.
TEST(CppMainSource, ResolutionsOnlyRegisterDefaultsButKeepTheLoopWithoutSettings) {
  ProjectRequest request = cameraRequest();
  request.dualStream = true;
  request.resolutionRows = {{"640", "480"}, {"800", "600"}};
  const std::string source = GenerateMainSource(templateText(), request, false, loadedTemplates());
  const std::string assign =
      "\r\n"
      "    // Write default resolutions supported by the plugin device\r\n"
      "    settings.AddDefaultResolution(640, 480); // Width = 640 Pixel , Height = 480 Pixel\r\n"
      "    settings.AddDefaultResolution(800, 600); // Width = 800 Pixel , Height = 600 Pixel\r\n";
  EXPECT_TRUE(sameText(source, filled({
      {"{devprop}", cppDevprop(request)},
      {"{binDir}", "C:\\Vlm\\Bin"},
      {"{pluginrequestcode}", cppRequestCode("RegisterDualStreamDevice", "GetDefaultSettings(pluginHandler)")},
      {"{settingscode}", cppDefaultsFunction(assign)},
      {"{actionInclude}", ""},
      {"{actionCode}", ""},
      {"{whileLoop}", kCppVideoLoopHead},
      {"{whileBody}", "//"},
      {"{medialoopcode}", LoadCodeTemplate("CPPVIDEODUAL")},
  })));
}

// Edge cases of the grids, run through both languages. A setting counts by its name alone, and
// blanks or a tab are no name. For a resolution the width decides whether the section exists, and
// the height whether the row gives a line.
TEST(MainSource, RegistrationAndDefaultsFollowTheRows) {
  struct Case {
    const char* what;
    std::vector<GridRow> device, channel, resolutions;
    bool dualStream;
    std::string cppRequest, delphiRequest;
    std::string cppDefaults, delphiDefaults;  // empty: no function
  };
  const std::string withDefaults = "GetDefaultSettings(pluginHandler)";
  // Despite its name this text also serves the Delphi case, as both languages write the same
  // comment with the same four blanks.
  const std::string resolutionCommentCpp =
      "\r\n    // Write default resolutions supported by the plugin device\r\n";
  const Case cases[] = {
      {"blank setting names count as no settings", {{" ", "1"}, {"\t", ""}}, {{"", "x"}}, {},
       false, cppRequestCode("SetSimpleDevice", "0"), delphiRequestCode("nil"), "", ""},
      {"blank settings, dual stream", {{" ", "1"}}, {}, {}, true,
       cppRequestCode("RegisterDualStreamDevice", "0"), delphiRequestCode("nil", "RegisterDualStreamDevice"), "", ""},
      {"a width with a blank height: the comment alone", {}, {}, {{"640", " "}}, false,
       cppRequestCode("SetSimpleDevice", withDefaults), delphiRequestCode(withDefaults),
       cppDefaultsFunction(resolutionCommentCpp),
       delphiDefaultsFunction("", resolutionCommentCpp)},
      {"a height with a blank width counts for nothing", {}, {}, {{" ", "480"}}, true,
       cppRequestCode("RegisterDualStreamDevice", "0"), delphiRequestCode("nil", "RegisterDualStreamDevice"), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectRequest request = cameraRequest();
    request.deviceSettingRows = c.device;
    request.channelSettingRows = c.channel;
    request.resolutionRows = c.resolutions;
    request.dualStream = c.dualStream;
    // The bar between the placeholders keeps the two results apart: a request with no defaults
    // must give the registration, the bar and nothing more.
    const std::string cpp = GenerateMainSource("{pluginrequestcode}|{settingscode}", request,
                                               false, loadedTemplates());
    EXPECT_TRUE(sameText(cpp, c.cppRequest + "|" + c.cppDefaults));
    const std::string delphi = GenerateMainSource("{pluginrequestcode}|{settingscode}", request,
                                                  true, loadedTemplates());
    EXPECT_TRUE(sameText(delphi, c.delphiRequest + "|" + c.delphiDefaults));
  }
}

// All eight combinations of actions, settings and dual stream, each with its own template. The
// name of the expected template is also the trace, so a failure tells which combination broke.
TEST(CppMainSource, LoopTemplateSelection) {
  struct Case { bool actions, settings, dual; const char* loop; };
  const Case cases[] = {
      {false, false, false, "CPPVIDEO"},
      {false, false, true, "CPPVIDEODUAL"},
      {true, false, false, "CPPVIDEOACTIONS"},
      {true, false, true, "CPPVIDEOACTIONSDUAL"},
      {false, true, false, "CPPSETTINGSANDVIDEO"},
      {false, true, true, "CPPSETTINGSANDVIDEODUAL"},
      {true, true, false, "CPPSETTINGSVIDEOACTIONS"},
      {true, true, true, "CPPSETTINGSVIDEOACTIONSDUAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    ProjectRequest request = cameraRequest();
    // One local action is enough to choose a template with actions, just as one channel setting is
    // enough for a template with settings.
    if (c.actions) request.localActions = {"ResetMainboard"};
    if (c.settings) request.channelSettingRows = {{"Mode", "1"}};
    request.resolutionRows = {{"640", "480"}};  // resolutions never count as settings
    request.dualStream = c.dual;
    const std::string source =
        GenerateMainSource("{medialoopcode}", request, false, loadedTemplates());
    // The settings templates' NewSettings reads the declared setting
    const std::string newSettings =
        c.settings ? blanks(8) + "// The declared settings, each read with its type; the default value stands where the\r\n" +
                         blanks(8) + "// server sends none\r\n" +
                         blanks(8) + "const __int32 settingMode = reader.ReadInt(\"Mode\", 1);\r\n"
                   : "";
    // In the rows without settings the replacement text is empty, so the expected source is the
    // template with nothing added.
    EXPECT_EQ(source, replaceAll(LoadCodeTemplate(c.loop), "{newsettings}", newSettings));
  }
}

// The callback is joined to the loop code inside the same placeholder, with the three line ends as
// separator. Modes 0 and 1 must give the bare loop template, so a separator left behind would fail
// too.
TEST(CppMainSource, InstanceModeTwoAppendsTheCallbackAfterThreeLineEnds) {
  for (int mode : {0, 1, 2}) {
    for (bool dual : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "instance mode " << mode << ", dual " << dual);
      ProjectRequest request = cameraRequest();
      request.instanceMode = mode;
      request.dualStream = dual;
      const std::string source =
          GenerateMainSource("{medialoopcode}", request, false, loadedTemplates());
      // Mode 1 needs no callback: the host starts the further instances with the loop itself.
      const std::string callback =
          mode != 2 ? "" : "\r\n\r\n\r\n" + LoadCodeTemplate(dual ? "CPPCALLBACKMULTIPLEDUALSTREAMDEVICES"
                                                                  : "CPPCALLBACKMULTIPLESINGLESTREAMDEVICES");
      EXPECT_EQ(source, LoadCodeTemplate(dual ? "CPPVIDEODUAL" : "CPPVIDEO") + callback);
    }
  }
}

// Each instance mode and stream kind registers through its own helper of the SDK, in both
// languages, with the media data loop or (mode 2) the callback.
TEST(MainSource, RegistrationFollowsInstanceModeAndStreams) {
  // Modes 0 and 1 register the media data loop itself and differ only in the helper. Mode 2
  // registers a callback, whose name also depends on the stream kind. A helper paired with the
  // wrong entry would fail in either language.
  struct Case { int mode; bool dual; const char* helper; const char* entry; };
  const Case cases[] = {
      {0, false, "SetSimpleDevice", "MediaDataLoop"},
      {0, true, "RegisterDualStreamDevice", "MediaDataLoop"},
      {1, false, "AllowMultipleInstancesSimpleDevice", "MediaDataLoop"},
      {1, true, "AllowMultipleInstancesDualStreamDevice", "MediaDataLoop"},
      {2, false, "SetMultipleInstancesSimpleDevice", "MultipleInstancesCallback"},
      {2, true, "SetMultipleInstancesDualStreamDevice", "MultipleInstancesDualStreamDeviceCallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helper);
    ProjectRequest request = cameraRequest();
    request.instanceMode = c.mode;
    request.dualStream = c.dual;
    EXPECT_EQ(GenerateMainSource("{pluginrequestcode}", request, false, loadedTemplates()),
              cppRequestCode(c.helper, "0", c.entry));
    EXPECT_EQ(GenerateMainSource("{pluginrequestcode}", request, true, loadedTemplates()),
              delphiRequestCode("nil", c.helper, c.entry));
  }
}

// The parameter list and the loop are checked together because the loop uses the parameter's name:
// declaring dualStreamDevice while the loop still says simpleDevice would not compile.
TEST(DelphiMainSource, DualStreamLoopTakesTheDualStreamDevice) {
  ProjectRequest request = cameraRequest();
  request.dualStream = true;
  request.localActions = {"ResetMainboard"};
  const std::string source = GenerateMainSource("{mediaDataLoopParameters}|{whileLoop}", request, true,
                                                loadedTemplates());
  const std::string parameters =
      "dualStreamDevice : IPluginDualStreamDeviceFunctions; mediaStreamer : IPluginMediaStreamer; userParam : Int64";
  std::string loop = delphiLoop(true, {"ord(pefOutputContactTriggered) or", "ord(pefNewActions)));"}, false);
  // The builder writes the single stream name, so it is replaced throughout: in the wait, the hook
  // actions, the dispatcher and the output contacts. The indentation of the flags is not
  // recomputed for the longer name.
  loop = replaceAll(loop, "simpleDevice", "dualStreamDevice");
  EXPECT_TRUE(sameText(source, parameters + "|" + loop));
  // Turning dual stream off changes the type of the streamer as well as the device, to
  // IPluginSimpleMediaStreamer.
  request.dualStream = false;
  EXPECT_EQ(GenerateMainSource("{mediaDataLoopParameters}", request, true, loadedTemplates()),
            "simpleDevice : IPluginSimpleDeviceFunctions; mediaStreamer : IPluginSimpleMediaStreamer; userParam : Int64");
}

// Delphi has no loop template to append to, so the callback travels in {actionCode}. It appears
// there although this request has no actions, and the leading line end in the search shows that it
// starts on a line of its own.
TEST(DelphiMainSource, InstanceModeTwoEndsTheActionCodeWithTheCallback) {
  for (bool dual : {false, true}) {
    ProjectRequest request = cameraRequest();
    request.instanceMode = 2;
    request.dualStream = dual;
    const std::string code = GenerateMainSource("{actionCode}", request, true, loadedTemplates());
    const std::string head = dual
        ? "procedure MultipleInstancesDualStreamDeviceCallback(registration : IPluginMultipleDualStreamDeviceRegistration; "
        : "procedure MultipleInstancesCallback(registration : IPluginMultipleSimpleDeviceRegistration; ";
    // The callback's body registers MediaDataLoop, so in mode 2 the loop is reached through the
    // callback instead of through the registration in PluginRequest.
    EXPECT_NE(code.find("\r\n" + head + "deviceProperties : PDevicePropertiesEx; userParam : Int64; "
                        "defaultSettings : IPluginSettingsDefaultParameters); stdcall;\r\n"
                        "begin\r\n"
                        "  registration.SetMultipleInstancesDevice(MediaDataLoop, userParam, defaultSettings);\r\n"
                        "end;\r\n"),
              std::string::npos) << dual;
    // Mode 1 registers the loop directly and needs no callback, so without actions the placeholder
    // becomes empty.
    request.instanceMode = 1;
    EXPECT_EQ(GenerateMainSource("{actionCode}", request, true, loadedTemplates()), "") << dual;
  }
}

// NewSettings reads every declared setting once, with the type its default value has, device
// settings first; variables are made from the names.
TEST(CppMainSource, NewSettingsReadsEachDeclaredSettingWithItsType) {
  // Characters that cannot stand in a variable's name are dropped, so Host name and Host-name both
  // lead to settingHostname and the second gets a 2 at its end.
  ProjectRequest request = cameraRequest();
  // Port occurs twice. The first row wins, so the default value stays 8080 and the 1 is not used.
  request.deviceSettingRows = {{"Port", "8080"}, {"Host name", "cam"}, {" ", "skipped"}, {"Port", "1"}};
  // An empty default value is read as a double with 0, not as a string.
  request.channelSettingRows = {{"Gain", "1.5"}, {"Host-name", "x"}, {"Empty", ""}};
  const std::string code = GenerateMainSource("{newsettings}", request, false, loadedTemplates());
  EXPECT_TRUE(sameText(code,
      blanks(8) + "// The declared settings, each read with its type; the default value stands where the\r\n" +
      blanks(8) + "// server sends none\r\n" +
      blanks(8) + "const __int32 settingPort = reader.ReadInt(\"Port\", 8080);\r\n" +
      blanks(8) + "CComBSTR settingHostname;\r\n" +
      blanks(8) + "if (!reader.ReadString(\"Host name\", &settingHostname))\r\n" +
      blanks(12) + "settingHostname = L\"cam\";\r\n" +
      blanks(8) + "const double settingGain = reader.ReadDouble(\"Gain\", 1.5);\r\n" +
      blanks(8) + "CComBSTR settingHostname2;\r\n" +
      blanks(8) + "if (!reader.ReadString(\"Host-name\", &settingHostname2))\r\n" +
      blanks(12) + "settingHostname2 = L\"x\";\r\n" +
      blanks(8) + "const double settingEmpty = reader.ReadDouble(\"Empty\", 0);\r\n"));
  // With no settings left, the two comment lines go as well and the placeholder becomes empty.
  request.deviceSettingRows.clear();
  request.channelSettingRows.clear();
  EXPECT_EQ(GenerateMainSource("{newsettings}", request, false, loadedTemplates()), "");
}

// A CodeTemplates object that was not loaded gives empty texts rather than a failure. In mode 2
// the three line ends still appear, because the separator depends on the mode and not on whether
// the callback has any text.
TEST(CppMainSource, TemplatesNotLoadedLeaveTheCallbackAlone) {
  ProjectRequest request = cameraRequest();
  const CodeTemplates empty;
  EXPECT_EQ(GenerateMainSource("[{medialoopcode}]", request, false, empty), "[]");
  request.instanceMode = 2;
  EXPECT_EQ(GenerateMainSource("[{medialoopcode}]", request, false, empty), "[\r\n\r\n\r\n]");
}

// Settings, actions and dual stream together. Each expected text is searched for between its
// brackets, which proves that it fills its placeholder completely.
TEST(CppMainSource, SettingsActionsDualStreamUseTheDispatcherTexts) {
  ProjectRequest request = cameraRequest();
  request.dualStream = true;
  request.localActions = {"ResetMainboard"};
  request.hookedActions = {"ResetMainboard"};
  request.deviceSettingRows = {{"Port", "8080"}};
  request.channelSettingRows = {{"Name", "Cam"}};
  const std::string source = GenerateMainSource(templateText(), request, false, loadedTemplates());

  std::string dispatcherSource = templateText();
  // The expected action texts come from the dispatcher's own generator with the same actions, so
  // this test covers where they are put and leaves their content to other checks.
  const testing::JoinedDispatcherTexts actions =
      testing::joinedDispatcherTexts(request.localActions, request.hookedActions, false, dispatcherSource);
  // Must hold before the searches below: with an empty text the search for <> would be satisfied
  // by any placeholder that was filled with nothing.
  ASSERT_FALSE(actions.actionCode.empty());
  EXPECT_NE(source.find("<#include \"PluginActions.h\">\r\n"), std::string::npos);
  EXPECT_NE(source.find("<" + actions.actionCode + ">\r\n"), std::string::npos);
  // {whileLoop} and {whileBody} are neighbours in the template list, so one search covers both
  // texts and their order.
  EXPECT_NE(source.find("<" + kCppDispatcherLoopHead + ">\r\n<" + kCppDispatcherLoopBody + ">\r\n"),
            std::string::npos);
  const std::string newSettings = kCppNewSettingsHead +
                                  blanks(8) + "const __int32 settingPort = reader.ReadInt(\"Port\", 8080);\r\n" +
                                  blanks(8) + "CComBSTR settingName;\r\n" +
                                  blanks(8) + "if (!reader.ReadString(\"Name\", &settingName))\r\n" +
                                  blanks(12) + "settingName = L\"Cam\";\r\n";
  EXPECT_NE(source.find("<" + replaceAll(LoadCodeTemplate("CPPSETTINGSVIDEOACTIONSDUAL"), "{newsettings}", newSettings) +
                        ">\r\n"),
            std::string::npos);
  EXPECT_NE(source.find("<" + cppRequestCode("RegisterDualStreamDevice", "GetDefaultSettings(pluginHandler)") + ">"),
            std::string::npos);
  // C++ leaves the Delphi-only placeholders alone.
  for (const char* p : {"<{actionCodeInterface}>", "<{mediaDataLoopVars}>", "<{whilePreconditions}>", "<{uses}>"}) {
    EXPECT_NE(source.find(p), std::string::npos) << p;
  }
}

// ---- Delphi ----

TEST(DelphiMainSource, NoDefaultsNoActions) {
  // Delphi fills more placeholders than C++: the variables, the preconditions, the units and the
  // action interface. {medialoopcode} is missing from the map because it must remain as it is.
  const ProjectRequest request = cameraRequest();
  const std::string source = GenerateMainSource(templateText(), request, true, loadedTemplates());
  EXPECT_TRUE(sameText(source, filled({
      {"{devprop}", delphiDevprop(request)},
      {"{binDir}", "C:\\Vlm\\Bin"},
      {"{pluginrequestcode}", delphiRequestCode("nil")},
      {"{settingscode}", ""},
      {"{actionInclude}", ""},
      {"{actionCode}", ""},
      {"{actionCodeInterface}", ""},
      {"{mediaDataLoopVars}", "var event    : PluginNextEvent;"},
      {"{whilePreconditions}", ""},
      {"{uses}", kDelphiUnits},
      {"{whileLoop}", delphiLoop(false, {"ord(pefOutputContactTriggered)));"}, false)},
      {"{whileBody}", kDelphiPlainBody},
  })));
}

// Settings without actions: the loop gets the settings arm and the wait before it, but no
// dispatcher. The default value of Host is typed with quotes around it and arrives without them,
// as 'cam'.
TEST(DelphiMainSource, SettingsAndResolutionsWithoutActionsDualStreamRegistersDualStreamDevice) {
  ProjectRequest request = cameraRequest();
  request.dualStream = true;
  request.deviceSettingRows = {{"Port", "8080"}, {"Host", "\"cam\""}};
  request.channelSettingRows = {{"Gain", "1.5"}};
  request.resolutionRows = {{"640", "480"}};
  const std::string source = GenerateMainSource(templateText(), request, true, loadedTemplates());
  // One variable for each section that has rows, device before channels; a request with only one
  // kind declares only that one.
  const std::string varSection =
      blanks(5) + "deviceSettings  : IPluginSettings; // Global settings for a plugin device\r\n" +
      blanks(5) + "channelSettings : IPluginSettings; // Settings which are used for each channel, if not specialized\r\n";
  // The device and channel sections each end with an empty line and the resolution section begins
  // with one, so two empty lines meet before the resolutions.
  const std::string assign =
      "  // Write default settings for plugin device\r\n"
      "  deviceSettings := settings.DefaultParametersForDevice;\r\n"
      "  deviceSettings.WriteInt   ('Port', 8080);\r\n"
      "  deviceSettings.WriteString('Host', 'cam');\r\n"
      "\r\n"
      "  // Write default settings for the channels of the plugin device\r\n"
      "  channelSettings := settings.DefaultParametersForChannels();\r\n"
      "  channelSettings.WriteDouble('Gain', 1.5);\r\n"
      "\r\n"
      "\r\n"
      "    // Write default resolutions supported by the plugin device\r\n"
      "  settings.AddDefaultResolution(640, 480); // Width = 640 Pixel , Height = 480 Pixel\r\n";
  // The settings variable is declared before event here, while the dispatcher's list has it last.
  // Both the wait and the loop use the dual stream device's name.
  EXPECT_TRUE(sameText(source, filled({
      {"{devprop}", delphiDevprop(request)},
      {"{binDir}", "C:\\Vlm\\Bin"},
      {"{pluginrequestcode}", delphiRequestCode("GetDefaultSettings(pluginHandler)", "RegisterDualStreamDevice")},
      {"{settingscode}", delphiDefaultsFunction(varSection, assign, delphiReadNewSettings(
           "var settingPort : Integer;\r\n"
           "    settingHost : WideString;\r\n"
           "    settingGain : Double;\r\n",
           "  settingPort := settings.ReadInt('Port', 8080);\r\n"
           "  settingHost := settings.ReadString('Host', 'cam');\r\n"
           "  settingGain := settings.ReadDouble('Gain', 1.5);\r\n"))},
      {"{actionInclude}", ""},
      {"{actionCode}", ""},
      {"{actionCodeInterface}", ""},
      {"{mediaDataLoopVars}", "var settings : TPluginSettings;\r\n    event    : PluginNextEvent;"},
      {"{whilePreconditions}", replaceAll(kDelphiSettingsWait, "simpleDevice", "dualStreamDevice")},
      {"{uses}", kDelphiUnits},
      {"{whileLoop}", replaceAll(delphiLoop(false, {"ord(pefOutputContactTriggered) or", "ord(pefNewSettings)));"}, true),
                                 "simpleDevice", "dualStreamDevice")},
      {"{whileBody}", kDelphiPlainBody},
  })));
}

// Only the channel variable is declared when there are no device rows, and the integer 2 gives an
// Integer variable that is read with ReadInt.
TEST(DelphiMainSource, ChannelSettingsOnlyDeclareTheChannelVariable) {
  ProjectRequest request = cameraRequest();
  request.channelSettingRows = {{"Gain", "2"}};
  const std::string source = GenerateMainSource("{settingscode}", request, true, loadedTemplates());
  EXPECT_TRUE(sameText(source, delphiDefaultsFunction(
      blanks(5) + "channelSettings : IPluginSettings; // Settings which are used for each channel, if not specialized\r\n",
      "  // Write default settings for the channels of the plugin device\r\n"
      "  channelSettings := settings.DefaultParametersForChannels();\r\n"
      "  channelSettings.WriteInt   ('Gain', 2);\r\n"
      "\r\n",
      delphiReadNewSettings("var settingGain : Integer;\r\n", "  settingGain := settings.ReadInt('Gain', 2);\r\n"))));
}

// The counterpart of the C++ test with resolutions alone: the defaults function exists, but it has
// no section variables and no ReadNewSettings follows it. The loop neither waits for settings nor
// asks for their event.
TEST(DelphiMainSource, ResolutionsOnlyHaveNoSettingsVariableNorWait) {
  ProjectRequest request = cameraRequest();
  request.resolutionRows = {{"320", "240"}};
  const std::string source = GenerateMainSource(templateText(), request, true, loadedTemplates());
  EXPECT_TRUE(sameText(source, filled({
      {"{devprop}", delphiDevprop(request)},
      {"{binDir}", "C:\\Vlm\\Bin"},
      {"{pluginrequestcode}", delphiRequestCode("GetDefaultSettings(pluginHandler)")},
      {"{settingscode}", delphiDefaultsFunction("",
           "\r\n    // Write default resolutions supported by the plugin device\r\n"
           "  settings.AddDefaultResolution(320, 240); // Width = 320 Pixel , Height = 240 Pixel\r\n")},
      {"{actionInclude}", ""},
      {"{actionCode}", ""},
      {"{actionCodeInterface}", ""},
      {"{mediaDataLoopVars}", "var event    : PluginNextEvent;"},
      {"{whilePreconditions}", ""},
      {"{uses}", kDelphiUnits},
      {"{whileLoop}", delphiLoop(false, {"ord(pefOutputContactTriggered)));"}, false)},
      {"{whileBody}", kDelphiPlainBody},
  })));
}

// A hooked action without any local one is enough for the dispatcher loop. Settings add one
// variable, one flag and one arm, and turn the previous last flag, which closed the call, into a
// line that goes on with or.
TEST(DelphiMainSource, WithActionsUsesTheDispatcherLoop) {
  struct Case { bool settings; std::string variables; std::vector<std::string> flags; };
  const Case cases[] = {
      {false,
       "  var event        : PluginNextEvent;\r\n"
       "      dispatcher   : TActionDispatcher;\r\n"
       "      actionSender : TPluginActionSender;",
       {"ord(pefOutputContactTriggered) or", "ord(pefNewActions)));"}},
      {true,
       "  var event        : PluginNextEvent;\r\n"
       "      dispatcher   : TActionDispatcher;\r\n"
       "      actionSender : TPluginActionSender;\r\n"
       "      settings     : TPluginSettings;",
       {"ord(pefOutputContactTriggered) or", "ord(pefNewActions)" + blanks(9) + "or",
        "ord(pefNewSettings)));"}},
  };
  // The expected result is assembled over the full template, so a text that wrongly appears in
  // another placeholder fails the comparison too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? "with settings" : "without settings");
    ProjectRequest request = cameraRequest();
    request.dualStream = true;
    request.hookedActions = {"ResetMainboard"};
    if (c.settings) request.deviceSettingRows = {{"Port", "8080"}};
    const std::string source = GenerateMainSource(templateText(), request, true, loadedTemplates());

    std::string dispatcherSource = templateText();
    const testing::JoinedDispatcherTexts actions =
        testing::joinedDispatcherTexts(request.localActions, request.hookedActions, true, dispatcherSource);
    const std::string defaults = c.settings ? delphiDefaultsFunction(
        blanks(5) + "deviceSettings  : IPluginSettings; // Global settings for a plugin device\r\n",
        "  // Write default settings for plugin device\r\n"
        "  deviceSettings := settings.DefaultParametersForDevice;\r\n"
        "  deviceSettings.WriteInt   ('Port', 8080);\r\n"
        "\r\n",
        delphiReadNewSettings("var settingPort : Integer;\r\n",
                              "  settingPort := settings.ReadInt('Port', 8080);\r\n")) : "";
    EXPECT_TRUE(sameText(source, filled({
        {"{devprop}", delphiDevprop(request)},
        {"{binDir}", "C:\\Vlm\\Bin"},
        {"{pluginrequestcode}", delphiRequestCode(c.settings ? "GetDefaultSettings(pluginHandler)" : "nil",
                                                  "RegisterDualStreamDevice")},
        {"{settingscode}", defaults},
        {"{actionInclude}", ""},
        {"{actionCode}", actions.actionCode},
        {"{actionCodeInterface}", actions.actionInterface},
        {"{mediaDataLoopVars}", c.variables},
        // A dual stream device: the loop's device parameter is dualStreamDevice
        {"{whilePreconditions}", c.settings ? replaceAll(kDelphiSettingsWait, "simpleDevice", "dualStreamDevice") : ""},
        {"{uses}", kDelphiUnits},
        {"{whileLoop}", replaceAll(delphiLoop(true, c.flags, c.settings), "simpleDevice", "dualStreamDevice")},
        {"{whileBody}", ""},
    })));
  }
}

// Uses a single stream device together with an action and a setting, which gives the longest list:
// three flag lines below the first one.
TEST(DelphiMainSource, FlagsStandUnderTheFirstOrd) {
  ProjectRequest request = cameraRequest();
  request.localActions = {"ResetMainboard"};
  request.deviceSettingRows = {{"Port", "8080"}};
  const std::string loop = GenerateMainSource("{whileLoop}", request, true, loadedTemplates());
  const auto lines = testing::splitCrLfLines(loop);
  ASSERT_GE(lines.size(), 9u);
  const std::size_t firstOrd = lines[5].find("ord(");
  for (std::size_t i = 6; i <= 8; ++i) EXPECT_EQ(lines[i].find("ord("), firstOrd) << lines[i];
}

// ---- Replacement rules ----

TEST(MainSource, PlaceholdersInOtherLetterCaseStay) {
  // Placeholder names are matched letter by letter in both languages; a name that differs only in
  // case is ordinary text and is not removed.
  ProjectRequest request = cameraRequest();
  for (bool isDelphi : {false, true}) {
    const std::string source = GenerateMainSource("{DevProp} {BINDIR} {Settingscode} {WhileLoop}",
                                                  request, isDelphi, loadedTemplates());
    EXPECT_EQ(source, "{DevProp} {BINDIR} {Settingscode} {WhileLoop}");
  }
}

// A placeholder that the chosen language does not know is kept, not replaced by an empty text.
// {medialoopcode} belongs to C++, the other four to Delphi.
TEST(MainSource, LanguageOnlyPlaceholdersStayInTheOtherLanguage) {
  const ProjectRequest request = cameraRequest();
  EXPECT_EQ(GenerateMainSource("{uses}{mediaDataLoopVars}{whilePreconditions}{actionCodeInterface}",
                               request, false, loadedTemplates()),
            "{uses}{mediaDataLoopVars}{whilePreconditions}{actionCodeInterface}");
  EXPECT_EQ(GenerateMainSource("{medialoopcode}", request, true, loadedTemplates()),
            "{medialoopcode}");
}

// Blanks at either end are kept, and so are single backslashes: the directory is inserted as it
// was typed, with no escaping for a string literal.
TEST(MainSource, DestinationDirectoryIsTakenUntrimmed) {
  ProjectRequest request = cameraRequest();
  request.pluginDestinationDir = " D:\\Out ";
  EXPECT_EQ(GenerateMainSource("[{binDir}]", request, true, loadedTemplates()), "[ D:\\Out ]");
}

// Texts typed by the user that hold the text of a placeholder arrive as typed: every
// placeholder of the main source is filled in one pass, and an inserted text is never scanned
// again. A placeholder that an inserted text splits is not one.
TEST(MainSourceOnePass, PlaceholdersTypedByTheUserArriveAsTyped) {
  for (const bool isDelphi : {false, true}) {
    ProjectRequest request = cameraRequest();
    // The name, the description and the settings all contain names of real placeholders, two of
    // which the template below also uses. A second pass over the inserted text would therefore
    // change the result visibly.
    request.pluginName = "N{actionCode}";
    request.pluginDescription = "Writes to {binDir}";
    // The template below has no {binDir}, so this directory can reach the result only if a
    // {binDir} inside a user's text were filled.
    request.pluginDestinationDir = "C:\\x\"\\";
    request.deviceSettingRows = {{"{actionCode}", "1"}, {"{binDir}", "{devprop}"}};
    request.localActions = {"ZoomIn"};
    std::string dispatcherSource = "{actionInclude}";
    const testing::JoinedDispatcherTexts actions =
        testing::joinedDispatcherTexts(request.localActions, {}, isDelphi, dispatcherSource);
    const std::string result = GenerateMainSource(
        "<{devprop}>\r\n<{actionCode}>\r\n<{settingscode}>\r\n<{whi{actionCode}leLoop}>", request,
        isDelphi, loadedTemplates());
    std::size_t count = 0;
    // Counts the generated action code. More than two occurrences would mean that an {actionCode}
    // typed in the name or in a setting had been replaced as well.
    for (std::size_t at = result.find(actions.actionCode); at != std::string::npos;
         at = result.find(actions.actionCode, at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, 2u) << isDelphi;  // the template's and the one splitting {whileLoop}
    EXPECT_NE(result.find(isDelphi ? "'N{actionCode}'" : "L\"N{actionCode}\""), std::string::npos) << isDelphi;
    if (!isDelphi) {
      EXPECT_NE(result.find("L\"Writes to {binDir}\""), std::string::npos);
    }
    // The two settings follow each other directly, the first written as an integer and the second
    // as a string whose value is itself the text of a placeholder.
    const std::string settingLines =
        isDelphi ? "WriteInt   ('{actionCode}', 1);\r\n  deviceSettings.WriteString('{binDir}', '{devprop}');"
                 : "WriteInt   (\"{actionCode}\", 1);\r\n    deviceSettings.WriteString(\"{binDir}\", \"{devprop}\");";
    EXPECT_NE(result.find(settingLines), std::string::npos) << isDelphi;
    // Filling the inner placeholder leaves the outer pieces around the action code. They must stay
    // as plain text, since they did not form {whileLoop} in the template.
    EXPECT_NE(result.find("<{whi" + actions.actionCode + "leLoop}>"), std::string::npos) << isDelphi;
    EXPECT_EQ(result.find("C:\\x"), std::string::npos) << isDelphi;  // the directory only where {binDir} is
  }
}

}  // namespace
}  // namespace vlm
