/*
 * Checks how a C++ code template is chosen and what the embedded template texts hold. The
 * selectors turn flags into a template name, LoadCodeTemplate turns a name into its text, and a
 * CodeTemplates object hands out the same texts once it has loaded them. The eight media loop
 * templates share one parameterized test, whose rows state what each must hold and must not hold;
 * the two callback templates have a test of their own. Searches use the raw text where line ends
 * or alignment count, and a copy with squeezed blanks where they do not.
 */
#include "codegen/CodeTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlm {
namespace {

// Runs of blanks and line ends become one blank, so that a call or signature can be looked up
// whatever its line breaks and alignment.
std::string squeezeBlanks(std::string_view text) {
  // The first pass writes one blank for a run, and none at the very start because out is still
  // empty there. Tabs are copied as they are. Example: "f( a,", a line end and "   b )" become "f(
  // a, b )" here and "f(a, b)" after the second pass.
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\r' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  // No blank after an opening or before a closing parenthesis.
  std::string tidy;
  // Runs are single blanks by now, so looking at one neighbour on each side is enough. A blank
  // before an opening parenthesis stays, which is why a later search is for "sender (streamer)".
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == ' ' && ((i > 0 && out[i - 1] == '(') || (i + 1 < out.size() && out[i + 1] == ')')))
      continue;
    tidy += out[i];
  }
  return tidy;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The table holds all eight combinations of the three flags, so each loop template is chosen
// exactly once. The callback template depends on the stream kind alone.
TEST(CodeTemplateSelection, LoopTemplateByActionsSettingsAndStream) {
  struct Case { bool actions, settings, dual; const char* name; };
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
    EXPECT_EQ(SelectLoopTemplate(c.actions, c.settings, c.dual), c.name);
  }
  EXPECT_EQ(SelectCallbackTemplate(false), "CPPCALLBACKMULTIPLESINGLESTREAMDEVICES");
  EXPECT_EQ(SelectCallbackTemplate(true), "CPPCALLBACKMULTIPLEDUALSTREAMDEVICES");
}

// The whole sequence is compared, so adding, removing or moving a name fails here. Four single
// stream loops come first, then four dual stream loops, then the callbacks with dual before
// single.
TEST(CodeTemplates, LoadedInTheStatedOrder) {
  const std::vector<std::string_view> expected = {
      "CPPVIDEOACTIONS", "CPPSETTINGSANDVIDEO", "CPPSETTINGSVIDEOACTIONS", "CPPVIDEO",
      "CPPSETTINGSANDVIDEODUAL", "CPPSETTINGSVIDEOACTIONSDUAL", "CPPVIDEOACTIONSDUAL",
      "CPPVIDEODUAL", "CPPCALLBACKMULTIPLEDUALSTREAMDEVICES",
      "CPPCALLBACKMULTIPLESINGLESTREAMDEVICES"};
  EXPECT_EQ(std::vector<std::string_view>(kCodeTemplateNames.begin(), kCodeTemplateNames.end()),
            expected);
}

TEST(CodeTemplates, NotLoadedIsEmptyLoadedIsTheEmbeddedText) {
  CodeTemplates templates;
  // A known name that is not loaded yet gives an empty text; it does not end the process.
  EXPECT_EQ(templates.get("CPPVIDEO"), "");
  templates.LoadCodeTemplates();
  for (std::string_view name : kCodeTemplateNames) {
    EXPECT_FALSE(templates.get(name).empty()) << name;
    // A kept text must equal a fresh load byte for byte, so the object may not trim or convert it.
    EXPECT_EQ(templates.get(name), LoadCodeTemplate(name)) << name;
  }
  // Lookup regards letter case, and a name without a match gives an empty text even after loading,
  // unlike LoadCodeTemplate, which dies on an unknown name.
  EXPECT_EQ(templates.get("CPPvideo"), "");
}

TEST(CodeTemplates, AsciiWithCrLfLineEndsAndNoZero) {
  for (std::string_view name : kCodeTemplateNames) {
    SCOPED_TRACE(std::string(name));
    const std::string text = LoadCodeTemplate(name);
    EXPECT_EQ(text, LoadCodeTemplate(name));  // loading twice yields the same text
    ASSERT_GE(text.size(), 2u);
    EXPECT_TRUE(text.ends_with("\r\n"));
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Where char is signed, a byte from 128 up would be negative and pass the test for less than
      // 128; the cast prevents that.
      const unsigned char c = static_cast<unsigned char>(text[i]);
      // ASSERT leaves the whole test at the first bad byte, which avoids a failure message for
      // each byte that follows.
      ASSERT_TRUE(c < 128 && c != 0 && c != '\t') << "byte " << i;
      if (c == '\n') {
        ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
      }
      // Both directions are needed. In CR CR LF the line feed has its CR, so only this check finds
      // the first CR, which is followed by another CR.
      if (c == '\r') {
        ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
      }
    }
  }
}

TEST(CodeTemplatesDeathTest, UnknownNameFailsLoudly) {
  // The load runs in a child process that has to end with a message matching the pattern, so the
  // message must hold the name followed by a closing quote mark.
  EXPECT_DEATH(LoadCodeTemplate("CPPUNKNOWN"), "CPPUNKNOWN\" is not embedded");
}

// One row of expectations for a loop template. The rows fill the fields by position, and the flags
// stand in the order dual, settings, actions, while SelectLoopTemplate takes actions, settings,
// dual.
struct LoopCase {
  const char* name;
  bool dual, settings, actions;
  // States whether the template's EnableHookActions line is live code or stands behind comment
  // marks for the developer to enable.
  enum Hook { kCommentedOut, kCalled } hook;
  // The filter expression as it reads after squeezing, with one blank around each bar. The order
  // of the flags counts: the single and the dual template with settings and actions list the same
  // five flags differently.
  const char* flags;
};

class LoopTemplate : public ::testing::TestWithParam<LoopCase> {};

// Runs once per row. Most expectations compare the presence of a text with a flag of the row, so
// one line demands the text in some templates and forbids it in the others.
TEST_P(LoopTemplate, HoldsItsIdentifiersCallsAndFlags) {
  const LoopCase& c = GetParam();
  const std::string text = LoadCodeTemplate(c.name);
  const std::string flat = squeezeBlanks(text);
  // The variable name the generated code uses for its device. Calls are searched with this name in
  // front, so a call on the other kind of device does not count.
  const std::string device = c.dual ? "dualStreamDevice" : "simpleDevice";

  // Shape common to all eight.
  EXPECT_TRUE(text.starts_with("//"));
  EXPECT_TRUE(contains(text, "// \\class PluginDeviceObject\r\n"));
  EXPECT_TRUE(contains(text, "Simple wrapper object, which is created called from the media data loop"));
  EXPECT_TRUE(contains(text, "CreateNewVideoData"));
  EXPECT_TRUE(contains(flat, "class PluginDeviceObject { public:"));
  EXPECT_TRUE(contains(flat, "void MediaDataLoop() {"));
  EXPECT_TRUE(contains(flat, "#pragma message(\"#### Enter code here to create new video data\")"));
  EXPECT_TRUE(contains(flat, "void HandleIOControl() { CComPtr<IPluginIOControl> ioControl;"));
  EXPECT_TRUE(contains(flat, device + "->GetIOControl(&ioControl)"));
  EXPECT_TRUE(contains(flat, "ioControl->GetInputData(&inputData)"));
  EXPECT_TRUE(contains(flat, "CComBSTR inputData;"));
  EXPECT_TRUE(contains(flat, "AcknowledgeError(pioResultErrorUnknownIOControl);"));
  EXPECT_TRUE(contains(flat, "bool IOControl(IPluginIOControl* ioControl, const CComBSTR& inputData) {"));
  EXPECT_TRUE(contains(flat, "AcknowledgeIOControl"));
  EXPECT_TRUE(contains(flat, "UTF-8"));
  EXPECT_TRUE(contains(flat, "XML"));
  EXPECT_TRUE(contains(flat, "return false; }"));
  EXPECT_TRUE(contains(flat, "void NewOutputContactEvent(const PluginOutputContactInfo& info)"));
  EXPECT_TRUE(contains(flat, "void HandleOutputContactEvents() {"));
  EXPECT_TRUE(contains(flat, "maxOutputEvents = 16;"));
  EXPECT_TRUE(contains(flat, "InitObjectWithDefaultValues"));
  EXPECT_TRUE(contains(flat, "outputs.GetNextOutputContactInfo(info)"));
  EXPECT_TRUE(contains(flat, "NewOutputContactEvent(info);"));
  EXPECT_TRUE(contains(flat, "IOAndVideoStates states;"));
  EXPECT_TRUE(contains(flat, "OutputContacts outputs;"));
  EXPECT_TRUE(contains(flat, "__int64 userParam;"));
  // Closing the search with the parenthesis and semicolon makes the expression match as a whole: a
  // flag too many at the end fails as well as a missing one.
  EXPECT_TRUE(contains(flat, "PluginNextEventFilter filter = static_cast<PluginNextEventFilter>(" +
                                 std::string(c.flags) + ");"));
  EXPECT_TRUE(contains(flat, device + "->WaitForNextEvent(filter)"));
  EXPECT_TRUE(contains(flat, "case peOutputContactTriggered: HandleOutputContactEvents();"));
  EXPECT_TRUE(contains(flat, "case peStop: return;"));
  EXPECT_TRUE(contains(flat, "PluginDeviceObject pluginDeviceObject(" + device +
                                 ", streamer, userParam); pluginDeviceObject.MediaDataLoop(); }"));
  // Raw text, because the template has to end with a complete CR LF line after the closing brace.
  EXPECT_TRUE(text.ends_with("pluginDeviceObject.MediaDataLoop();\r\n}\r\n"));
  // Every loop subscribes to IO control requests and answers them.
  const std::size_t loopStart = text.find("void MediaDataLoop()");
  // The member function lies between its header and "private:". The free MediaDataLoop has
  // __stdcall before its name and parameters, so the search for the start does not stop there.
  const std::size_t loopEnd = text.find("private:");
  // When the header is not found, loopStart is npos and this stops the test; substr would
  // otherwise throw for a start beyond the end.
  ASSERT_LT(loopStart, loopEnd);
  const std::string loop = squeezeBlanks(text.substr(loopStart, loopEnd - loopStart));
  // Checks the row itself. Together with the search for the whole filter expression above, it
  // proves that the template subscribes to IO controls.
  EXPECT_TRUE(contains(c.flags, "pefIOControls"));
  // Searches the cut-out function only, so the same label elsewhere in the template would not
  // satisfy it.
  EXPECT_TRUE(contains(loop, "case peIOControl: HandleIOControl(); break;"));
  // NewSettings of the settings templates receives the reads of the declared settings.
  EXPECT_EQ(contains(text, "{\r\n{newsettings}#pragma message(\"#### Enter code here to handle new setup data\")"),
            c.settings);

  // Single or dual stream.
  if (c.dual) {
    EXPECT_TRUE(contains(flat, "PluginDeviceObject(IPluginDualStreamDeviceFunctions* dualStreamDeviceInit, IPluginMediaStreamer* streamerInit, __int64 userParamInit)"));
    EXPECT_TRUE(contains(flat, "assert(dualStreamDevice != 0);"));
    EXPECT_TRUE(contains(flat, "if (dualStreamDevice == 0) return; // Interface not supported - old server"));
    EXPECT_TRUE(contains(flat, "PluginStreamType whichStream;"));
    EXPECT_TRUE(contains(flat, "dualStreamDevice->EventTriggeredForWhichChannel(whichStream);"));
    EXPECT_TRUE(contains(flat, "CreateNewVideoData(channel, whichStream);"));
    EXPECT_TRUE(contains(flat, "void CreateNewVideoData(unsigned int whichChannel, PluginStreamType whichStream)"));
    // CComQIPtr asks the pointer it is initialized from for the newer interface and holds null
    // when that is not supported. The comparison with 0 marked "old server" depends on this.
    EXPECT_TRUE(contains(flat, "CComQIPtr<IPluginDualStreamDeviceFunctions2> dualStreamDevice;"));
    EXPECT_TRUE(contains(flat, "CComPtr<IPluginMediaStreamer> streamer;"));
    EXPECT_TRUE(contains(flat, "RegisterDualStreamDevice"));
    EXPECT_TRUE(contains(flat, "void __stdcall MediaDataLoop(IPluginDualStreamDeviceFunctions* dualStreamDevice, IPluginMediaStreamer* streamer, __int64 userParam) {"));
    // Not even a comment may name the other kind of device. The search regards letter case, so a
    // name such as SetSimpleDevice would not match.
    EXPECT_FALSE(contains(text, "simpleDevice"));
  } else {
    EXPECT_TRUE(contains(flat, "PluginDeviceObject(IPluginSimpleDeviceFunctions* simpleDeviceInit, IPluginSimpleMediaStreamer* streamerInit, __int64 userParamInit)"));
    EXPECT_TRUE(contains(flat, "case peCreateNewVideoData: CreateNewVideoData(simpleDevice->EventTriggeredForWhichChannel());"));
    EXPECT_TRUE(contains(flat, "void CreateNewVideoData(unsigned int whichChannel) {"));
    EXPECT_TRUE(contains(flat, "CComQIPtr<IPluginSimpleDeviceFunctions2> simpleDevice;"));
    EXPECT_TRUE(contains(flat, "CComPtr<IPluginSimpleMediaStreamer> streamer;"));
    EXPECT_TRUE(contains(flat, "SetSimpleDevice"));
    EXPECT_TRUE(contains(flat, "void __stdcall MediaDataLoop(IPluginSimpleDeviceFunctions* simpleDevice, IPluginSimpleMediaStreamer* streamer, __int64 userParam) {"));
    EXPECT_FALSE(contains(text, "dualStream"));
  }
  // Squeezing keeps a blank before an opening parenthesis, so initializers aligned in columns
  // would still differ. With all blanks gone, "states (simpleDeviceInit)" is found as
  // "states(simpleDeviceInit)".
  std::string compact = flat;
  std::erase(compact, ' ');
  for (const char* member : {"states", "outputs"}) {
    EXPECT_TRUE(contains(compact, std::string(member) + "(" + device + "Init)")) << member;
  }

  // Settings.
  const std::size_t wait = flat.find("if (WaitForNewSettingsOrAbort() == peStop) return; ReadNewSettings();");
  // The position serves twice: here as present or absent, and further down for the order of the
  // steps.
  EXPECT_EQ(wait != std::string::npos, c.settings);
  EXPECT_EQ(contains(flat, "case peNewSettings: ReadNewSettings();"), c.settings);
  EXPECT_EQ(contains(flat, "#pragma message(\"#### Enter code here to handle new setup data\")"), c.settings);
  EXPECT_EQ(contains(flat, "void NewSettings(const SettingsReader& reader) {"), c.settings);
  EXPECT_EQ(contains(flat, "void ReadNewSettings() { SettingsReader reader(" + device +
                               "); NewSettings(reader); }"), c.settings);
  EXPECT_EQ(contains(flat, "PluginNextEvent WaitForNewSettingsOrAbort() { return " + device +
                               "->WaitForNextEvent(pefNewSettings);"), c.settings);
  // The overview names NewSettings in all but the video-and-actions templates.
  const std::string overview = text.substr(0, text.find("\r\nclass PluginDeviceObject"));
  // The right side is false only for actions without settings. The plain video templates must
  // therefore mention NewSettings too, although the function itself is barred from them above.
  EXPECT_EQ(contains(overview, "NewSettings"), c.settings || !c.actions);

  // Actions.
  const std::size_t dispatcher = flat.find("ActionDispatcher dispatcher; PluginActionSender sender (streamer);");
  // Raw text pins the alignment: 16 letters and three blanks, or 18 letters and one blank, put
  // both variable names in column 19.
  EXPECT_EQ(contains(text, "ActionDispatcher   dispatcher;\r\n"), c.actions);
  EXPECT_EQ(contains(text, "PluginActionSender sender   (streamer);\r\n"), c.actions);
  EXPECT_EQ(dispatcher != std::string::npos, c.actions);
  EXPECT_EQ(contains(flat, "case peNewActions: dispatcher.DispatchAction(" + device + ");"), c.actions);

  // Hook actions.
  const std::string hookCall = "EnableHookActions(" + device + ");";
  if (c.hook == LoopCase::kCalled) {
    EXPECT_TRUE(contains(text, "        " + hookCall + " // Enables hook actions\r\n"));
    // The live call must be the only form: a commented copy left beside it would fail here.
    EXPECT_FALSE(contains(text, "// " + hookCall));
  } else {
    EXPECT_TRUE(contains(text, "// " + hookCall + " // Enables hook actions - uncomment"));
  }

  // Order inside MediaDataLoop: old-server check, hook actions, settings wait, filter,
  // dispatcher, the loop.
  const std::size_t hook = flat.find(hookCall);
  // The hook call is found behind comment marks too, so the order checks hold for both forms. A
  // text that is not found has position npos, the largest value, and fails as the left side of
  // EXPECT_LT.
  const std::size_t filter = flat.find("PluginNextEventFilter filter");
  const std::size_t forever = flat.find("for (;;)");
  const std::size_t oldServer = flat.find("old server");
  // Only the dual stream templates are required to hold the old-server line, so only there does
  // its position mean anything.
  if (c.dual) {
    EXPECT_LT(oldServer, hook);
  }
  // The generated loop enables hook actions first, then waits for its first settings, and only
  // then builds the filter for all events.
  if (c.settings) {
    EXPECT_LT(hook, wait);
    EXPECT_LT(wait, filter);
  }
  EXPECT_LT(hook, filter);
  // Standing before the endless loop, the dispatcher is created once per run of MediaDataLoop and
  // not once per event.
  if (c.actions) {
    EXPECT_LT(filter, dispatcher);
    EXPECT_LT(dispatcher, forever);
  }
  EXPECT_LT(filter, forever);
}

// Hook actions are commented out only in the two plain video rows. The last argument names each
// test after its template, so a failure shows the template at once; GoogleTest needs these names
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AllEight, LoopTemplate,
    ::testing::Values(
        LoopCase{"CPPVIDEO", false, false, false, LoopCase::kCommentedOut,
                 "pefCreateNewVideoData | pefIOControls | pefOutputContactTriggered"},
        LoopCase{"CPPVIDEODUAL", true, false, false, LoopCase::kCommentedOut,
                 "pefCreateNewVideoData | pefIOControls | pefOutputContactTriggered"},
        LoopCase{"CPPVIDEOACTIONS", false, false, true, LoopCase::kCalled,
                 "pefNewActions | pefIOControls | pefCreateNewVideoData | pefOutputContactTriggered"},
        LoopCase{"CPPVIDEOACTIONSDUAL", true, false, true, LoopCase::kCalled,
                 "pefNewActions | pefIOControls | pefCreateNewVideoData | pefOutputContactTriggered"},
        LoopCase{"CPPSETTINGSANDVIDEO", false, true, false, LoopCase::kCalled,
                 "pefNewSettings | pefIOControls | pefCreateNewVideoData | pefOutputContactTriggered"},
        LoopCase{"CPPSETTINGSANDVIDEODUAL", true, true, false, LoopCase::kCalled,
                 "pefNewSettings | pefIOControls | pefCreateNewVideoData | pefOutputContactTriggered"},
        // A plugin with settings and actions also receives the hooked actions it handles.
        LoopCase{"CPPSETTINGSVIDEOACTIONS", false, true, true, LoopCase::kCalled,
                 "pefNewActions | pefIOControls | pefOutputContactTriggered | pefNewSettings | pefCreateNewVideoData"},
        LoopCase{"CPPSETTINGSVIDEOACTIONSDUAL", true, true, true, LoopCase::kCalled,
                 "pefNewActions | pefIOControls | pefNewSettings | pefCreateNewVideoData | pefOutputContactTriggered"}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// Checks first what both callback templates share, then each signature by itself, since the two
// differ in function name, registration interface and line layout.
TEST(CallbackTemplates, EntryFunctionsRegisterTheMediaDataLoop) {
  const std::string single = LoadCodeTemplate("CPPCALLBACKMULTIPLESINGLESTREAMDEVICES");
  const std::string dual = LoadCodeTemplate("CPPCALLBACKMULTIPLEDUALSTREAMDEVICES");
  for (const std::string& text : {single, dual}) {
    EXPECT_TRUE(text.starts_with("//"));
    const std::string flat = squeezeBlanks(text);
    // The search ends inside a comment of the generated call and the next one covers the end of
    // that comment, so the wording between them may change freely.
    EXPECT_TRUE(contains(flat, "registration->SetMultipleInstancesDevice(MediaDataLoop, userParam, defaultSettings /*"));
    EXPECT_TRUE(contains(flat, "passing 0 has the same effect */);"));
    for (const char* word : {"registration", "deviceProperties", "serial number", "userParam",
                             "defaultSettings", "empty default settings", "failed"}) {
      EXPECT_TRUE(contains(flat, word)) << word;
    }
    EXPECT_TRUE(text.ends_with("}\r\n"));
  }
  // The single-stream entry function has its parameters one per line.
  EXPECT_TRUE(contains(single,
      "void __stdcall MultipleInstancesCallback(IPluginMultipleSimpleDeviceRegistration* registration,\r\n"));
  // The raw search above proves the line break after the first parameter; this one proves the
  // complete parameter list, whatever the indentation of the other lines.
  EXPECT_TRUE(contains(squeezeBlanks(single),
      "void __stdcall MultipleInstancesCallback(IPluginMultipleSimpleDeviceRegistration* registration, "
      "const DevicePropertiesEx& deviceProperties, __int64 userParam, "
      "IPluginSettingsDefaultParameters* defaultSettings) {"));
  // Here the layout is part of the expectation: the signature on one line, then the comment line,
  // then the opening brace.
  EXPECT_TRUE(contains(dual,
      "\r\nvoid __stdcall MultipleInstancesDualStreamDeviceCallback(IPluginMultipleDualStreamDeviceRegistration* registration, "
      "const DevicePropertiesEx& deviceProperties, __int64 userParam, "
      "IPluginSettingsDefaultParameters* defaultSettings)\r\n"
      "// Entry function prototype for dual stream plugin devices, which allow multiple instances\r\n"
      "{\r\n"));
}

}  // namespace
}  // namespace vlm
