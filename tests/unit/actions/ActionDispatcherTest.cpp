// The dispatcher texts of the ticked actions, C++ and Delphi.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/ActionCatalog.h"
#include "actions/ActionCheckList.h"
#include "actions/ActionDispatcher.h"
#include "actions/ActionTexts.h"
#include "base/Text.h"
#include "unit/actions/JoinedDispatcherTexts.h"
#include "unit/codegen/TextCompare.h"

namespace vlm {
namespace {

using vlm::testing::joinedDispatcherTexts;
using vlm::testing::JoinedDispatcherTexts;
using vlm::testing::sameText;

using Names = std::vector<std::string>;

// Counts matches that do not overlap, since the search goes on behind the match just found. The
// part must hold at least one character: its length is what moves the search forward.
std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// joinCrLf puts a line break after the last string too, so the closing empty string stands for an
// empty line between "public:" and the first handler.
const std::string kCppClassHead = joinCrLf({"using namespace VlmPLC;", "",
                                             "class ActionDispatcher : public VlmMediaPlugins::PluginActionsDispatcher",
                                             "{", "public:", ""});

// The handler of an action without a media channel, so its parameter list has no localChannel in
// front. The tests add the two line breaks that follow each handler in the class.
const std::string kPlayFileCppHandler = joinCrLf(
    {"    // Function called on action ABCPlayFile",
     "    virtual PluginContinueMode OnABCPlayFile(const __int64& aFileID, const wchar_t* aFileName, "
     "const bool aAutoRepeat) _OVERRIDE_FUNCTION // expands to override for VC 8.0 and above",
     "    {", "        // Enter code to handle action ABCPlayFile",
     "#pragma message(\"Enter code to handle action ABCPlayFile\")",
     "        return pcmContinueProcessingCurrentActionType;", "    }"});

// Each framed line is 89 characters wide. The title line gets there with 3 slashes, 28 blanks, 43
// characters of text, 12 blanks and 3 slashes. The two empty strings at the end give two empty
// lines, and the implementation that follows brings a third.
const std::string kBanner = joinCrLf({"/// " + std::string(81, '*') + " ///", "///" + std::string(83, ' ') + "///",
                                       "///" + std::string(28, ' ') + "ACTION METHODS - ADD CODE TO HANDLE ACTIONS" +
                                           std::string(12, ' ') + "///",
                                       "///" + std::string(83, ' ') + "///", "/// " + std::string(81, '*') + " ///",
                                       "", ""});

// The blank after the bracket belongs to the list: it sets off the first parameter even when no
// localChannel stands before it. The same text serves the implementation and the declaration, with
// and without the hook prefix.
const std::string kPlayFileDelphiList =
    "( const aFileID: Int64; const aFileName: PWideChar; const aAutoRepeat: Boolean)";

// Begins with an empty line, which keeps implementations apart when several follow each other. The
// blanks at the end of the "Parameters" and "function" lines are part of the expected text.
// Parameter names are padded to the 10 characters of AutoRepeat, so the colons line up.
const std::string kPlayFileImplementation = joinCrLf(
    {"", "// Function called on action ABCPlayFile", "//", "// Parameters: ", "//     FileID    : File ID.",
     "//     FileName  : Name of the file.", "//     AutoRepeat: Repeat file automatically",
     "function TActionDispatcher.OnABCPlayFile" + kPlayFileDelphiList + " : PluginContinueMode; ", "begin",
     "    // Enter code to handle action ABCPlayFile", "{$Message Hint 'Enter code to handle action ABCPlayFile'}",
     "    Result := pcmContinueProcessingCurrentActionType;", "end;"});

// Runs up to and including the title of the local section. That title is written even when no
// local action is ticked, so the test with hooked actions alone starts from this head as well.
const std::string kInterfaceHead = joinCrLf({"// TActionDispatcher", "//   This class will dispatch the ",
                                              "//   action and call the appropriate virtual method",
                                              "//   with the decoded parameters.",
                                              "//   If the virtual method is not overwritten in TActionDispatcher then ",
                                              "//   the method OnUnregisteredMessage will be called",
                                              "type TActionDispatcher = class(TPluginActionDispatcher)", "public", "",
                                              "// Plugin Local Actions"});

// With both lists empty, neither language touches the main source: the placeholder stays as it is,
// and anyAction tells the caller that there is nothing to insert.
TEST(ActionDispatcher, NothingTickedGeneratesNothing) {
  for (const bool isDelphi : {false, true}) {
    std::string mainSource = "a {actionInclude} b";
    const JoinedDispatcherTexts texts = joinedDispatcherTexts({}, {}, isDelphi, mainSource);
    EXPECT_FALSE(texts.anyAction);
    EXPECT_EQ(texts.actionCode, "");
    EXPECT_EQ(texts.actionInterface, "");
    EXPECT_EQ(mainSource, "a {actionInclude} b");
  }
}

TEST(ActionDispatcher, CppClassWithOneLocalHandler) {
  // The placeholder stands here twice, at the start and in the middle of a line, to show that each
  // occurrence is replaced and the text around it kept.
  std::string mainSource = "{actionInclude}\r\nx {actionInclude}";
  const JoinedDispatcherTexts texts = joinedDispatcherTexts({"ABCPlayFile"}, {}, false, mainSource);
  EXPECT_TRUE(texts.anyAction);
  EXPECT_TRUE(sameText(texts.actionCode, kCppClassHead + kPlayFileCppHandler + "\r\n\r\n" + "};\r\n"));
  // C++ handlers are defined inside the class, so there are no separate declarations to hand back.
  EXPECT_EQ(texts.actionInterface, "");
  EXPECT_EQ(mainSource, "#include \"PluginActions.h\"\r\nx #include \"PluginActions.h\"");
}

// The include depends on either list having an action, not on the local one. The hooked handler
// takes the camera as its first parameter, without the localChannel that the local form has.
TEST(ActionDispatcher, CppOnlyHookedActionsStillGetTheInclude) {
  std::string mainSource = "{actionInclude}";
  const JoinedDispatcherTexts texts = joinedDispatcherTexts({}, {"CameraDayNightMode"}, false, mainSource);
  EXPECT_TRUE(texts.anyAction);
  EXPECT_EQ(mainSource, "#include \"PluginActions.h\"");
  EXPECT_EQ(occurrences(texts.actionCode, "virtual PluginContinueMode On"), 1u);
  EXPECT_NE(texts.actionCode.find("OnHookCameraDayNightMode(const TPlcMediaChannelID& aCamera, "
                                  "const PlcDayNightMode aMode)"),
            std::string::npos);
}

// An action may be ticked in both lists and then gets two handlers in one class. They do not
// clash, because the hooked one has "Hook" in its method name and lacks the localChannel
// parameter.
TEST(ActionDispatcher, CppSameActionInBothListsGivesLocalThenHookedHandler) {
  std::string mainSource;
  const JoinedDispatcherTexts texts =
      joinedDispatcherTexts({"CameraDayNightMode"}, {"CameraDayNightMode"}, false, mainSource);
  const std::string local = GetActionCppHandler("CameraDayNightMode", "");
  const std::string hooked = GetActionCppHandler("CameraDayNightMode", "Hook");
  EXPECT_NE(local, hooked);
  EXPECT_TRUE(sameText(texts.actionCode, kCppClassHead + local + "\r\n\r\n" + hooked + "\r\n\r\n" + "};\r\n"));
}

TEST(ActionDispatcher, DelphiOneLocalAction) {
  std::string mainSource = "{actionInclude}";
  const JoinedDispatcherTexts texts = joinedDispatcherTexts({"ABCPlayFile"}, {}, true, mainSource);
  EXPECT_TRUE(texts.anyAction);
  // The placeholder is replaced for C++ only; Delphi leaves it in the main source.
  EXPECT_EQ(mainSource, "{actionInclude}");
  EXPECT_TRUE(sameText(texts.actionCode, kBanner + kPlayFileImplementation));
  // The declaration pads the action name to 43 characters so that the brackets line up:
  // ABCPlayFile has 11, which leaves 32 blanks. The declaration also ends in "Override;", which
  // the implementation does not have.
  EXPECT_TRUE(sameText(texts.actionInterface,
                       kInterfaceHead +
                           joinCrLf({"  function OnABCPlayFile" + std::string(32, ' ') + kPlayFileDelphiList +
                                          " : PluginContinueMode; Override;",
                                      "end;", ""})));
}

// An empty local list adds no banner, so the code starts with the banner of the hooked methods.
// The interface still carries the local title, followed at once by an empty line and the hooked
// title.
TEST(ActionDispatcher, DelphiOnlyHookedActions) {
  std::string mainSource = "{actionInclude}";
  const JoinedDispatcherTexts texts = joinedDispatcherTexts({}, {"ABCPlayFile"}, true, mainSource);
  EXPECT_EQ(mainSource, "{actionInclude}");
  EXPECT_EQ(occurrences(texts.actionCode, "ACTION METHODS"), 1u);
  EXPECT_TRUE(texts.actionCode.starts_with(kBanner + "\r\n// Function called on hook action ABCPlayFile\r\n"));
  EXPECT_NE(texts.actionCode.find("function TActionDispatcher.OnHookABCPlayFile" + kPlayFileDelphiList), std::string::npos);
  // The padding counts the action name without its prefix, so "Hook" moves the bracket four
  // columns to the right and the number of blanks stays 32.
  EXPECT_TRUE(sameText(texts.actionInterface,
                       kInterfaceHead + joinCrLf({"", "// Global Velmorand Hooked Actions",
                                                   "  function OnHookABCPlayFile" + std::string(32, ' ') +
                                                       kPlayFileDelphiList + " : PluginContinueMode; Override;",
                                                   "end;", ""})));
}

// Each list that holds actions brings its own banner. The test finds the second banner and the
// hooked title and uses their positions as borders: local texts must lie before them, hooked texts
// behind.
TEST(ActionDispatcher, DelphiBothKindsGiveTwoBannersAndBothSections) {
  std::string mainSource;
  const JoinedDispatcherTexts texts =
      joinedDispatcherTexts({"ABCPlayFile", "ABCDisconnect"}, {"CameraDayNightMode"}, true, mainSource);
  const std::string& code = texts.actionCode;
  ASSERT_EQ(occurrences(code, kBanner), 2u);
  // The first banner starts at position 0, so searching from 1 finds the second.
  const std::size_t secondBanner = code.find(kBanner, 1);
  EXPECT_TRUE(code.starts_with(kBanner + kPlayFileImplementation));
  // If the method were missing, find would give npos, the largest value, and the comparison would
  // fail.
  EXPECT_LT(code.find("OnABCDisconnect()"), secondBanner);
  EXPECT_GT(code.find("// Function called on hook action CameraDayNightMode"), secondBanner);

  const std::string& declarations = texts.actionInterface;
  const std::size_t localTitle = declarations.find("// Plugin Local Actions\r\n");
  // The two line breaks in front make the empty line between the last local declaration and the
  // hooked title part of the match.
  const std::size_t hookedTitle = declarations.find("\r\n\r\n// Global Velmorand Hooked Actions\r\n");
  // Needed before the comparisons below: with npos as the border, any text that is found would
  // count as lying before it.
  ASSERT_NE(hookedTitle, std::string::npos);
  EXPECT_LT(localTitle, declarations.find("  function OnABCPlayFile "));
  // ABCDisconnect has 13 characters and so gets 30 blanks; CameraDayNightMode below has 18 and
  // gets 25. Both come to 43.
  EXPECT_LT(declarations.find("  function OnABCDisconnect" + std::string(30, ' ') +
                              "() : PluginContinueMode; Override;\r\n"),
            hookedTitle);
  EXPECT_GT(declarations.find("  function OnHookCameraDayNightMode" + std::string(25, ' ') +
                              "( const aCamera: TPlcMediaChannelID; const aMode: PlcDayNightMode)"
                              " : PluginContinueMode; Override;\r\nend;\r\n\r\n"),
            hookedTitle);
  EXPECT_TRUE(declarations.ends_with("end;\r\n\r\n"));
}

// The two implementations differ in three places: the words "hook action" in the comment, the
// "Hook" in the method name, and the localChannel that only the local form takes.
TEST(ActionDispatcher, DelphiSameActionInBothListsDiffersByTheCallLabel) {
  std::string mainSource;
  const JoinedDispatcherTexts texts =
      joinedDispatcherTexts({"CameraDayNightMode"}, {"CameraDayNightMode"}, true, mainSource);
  EXPECT_NE(texts.actionCode.find("\r\n// Function called on action CameraDayNightMode\r\n"), std::string::npos);
  EXPECT_NE(texts.actionCode.find("\r\n// Function called on hook action CameraDayNightMode\r\n"), std::string::npos);
  // Two blanks follow "Cardinal;": one ends the localChannel part, the other is the blank that
  // starts the list of the action's own parameters.
  EXPECT_NE(texts.actionCode.find("function TActionDispatcher.OnCameraDayNightMode(const localChannel : Cardinal;  "
                                  "const aCamera: TPlcMediaChannelID; const aMode: PlcDayNightMode)"
                                  " : PluginContinueMode; \r\n"),
            std::string::npos);
  EXPECT_NE(texts.actionCode.find("function TActionDispatcher.OnHookCameraDayNightMode( const aCamera: "
                                  "TPlcMediaChannelID; const aMode: PlcDayNightMode) : PluginContinueMode; \r\n"),
            std::string::npos);
  // Found twice because the parameter comments are the same for both forms; localChannel gets no
  // comment line in either.
  EXPECT_EQ(occurrences(texts.actionCode, "//     Camera: PTZ head.\r\n//     Mode  : Day/night mode.\r\n"), 2u);
}

// Without parameters the "Parameters" line stays and the function head follows it directly, with
// an empty pair of brackets.
TEST(ActionDispatcher, DelphiActionWithoutParameters) {
  std::string mainSource;
  const JoinedDispatcherTexts texts = joinedDispatcherTexts({"ABCDisconnect"}, {}, true, mainSource);
  EXPECT_TRUE(sameText(texts.actionCode,
                       kBanner + joinCrLf({"", "// Function called on action ABCDisconnect", "//", "// Parameters: ",
                                            "function TActionDispatcher.OnABCDisconnect() : PluginContinueMode; ",
                                            "begin", "    // Enter code to handle action ABCDisconnect",
                                            "{$Message Hint 'Enter code to handle action ABCDisconnect'}",
                                            "    Result := pcmContinueProcessingCurrentActionType;", "end;"})));
}

// Implementations name the date types with the unit VlmDBI in front, declarations without it. The
// pointer type also changes its name on the way: PTQLibDateTime in a declaration is
// VlmDBI.PQLibDateTime in the implementation, without the T. SetClock covers the plain type and
// ACSAccessDenied the optional one.
TEST(ActionDispatcher, DelphiDateTimesAreQualifiedInImplementationsOnly) {
  std::string mainSource;
  const JoinedDispatcherTexts texts = joinedDispatcherTexts({"SetClock"}, {"ACSAccessDenied"}, true, mainSource);
  EXPECT_NE(texts.actionCode.find("OnSetClock( const aDate: VlmDBI.TQLibDateTime) : PluginContinueMode; "),
            std::string::npos);
  EXPECT_NE(texts.actionCode.find("const aTimeStamp: VlmDBI.PQLibDateTime; const aReason: PInteger)"),
            std::string::npos);
  // The blank in front matters: a qualified name has a dot before the T, so this matches
  // unqualified names alone.
  EXPECT_EQ(texts.actionCode.find(" TQLibDateTime"), std::string::npos);
  EXPECT_EQ(texts.actionCode.find("PTQLibDateTime"), std::string::npos);
  EXPECT_NE(texts.actionInterface.find("( const aDate: TQLibDateTime)"), std::string::npos);
  EXPECT_NE(texts.actionInterface.find("const aTimeStamp: PTQLibDateTime;"), std::string::npos);
  EXPECT_EQ(texts.actionInterface.find("VlmDBI"), std::string::npos);
}

TEST(ActionDispatcher, MethodsComeInListOrderNotInTickingOrder) {
  VectorCheckList list;
  FillActionCheckList(list);
  // Ticked in the reverse of the row order. The three names come from the camera control, audio
  // and system groups, whose blocks stand in the list the other way round.
  for (const std::string_view name : {"ZoomIn", "ABCConnect", "BlockingFilterActivate"}) {
    for (std::size_t row = 0; row < list.rows.size(); ++row)
      if (list.rows[row].text == " " + std::string(name)) list.setTicked(row, true);
  }
  const Names ticked = tickedActionNames(list.rows);
  ASSERT_EQ(ticked, (Names{"BlockingFilterActivate", "ABCConnect", "ZoomIn"}));
  std::string mainSource;
  // The generator keeps the order it is given, so the row order that tickedActionNames sets up is
  // what reaches the generated class.
  const std::string code = joinedDispatcherTexts(ticked, {}, false, mainSource).actionCode;
  EXPECT_LT(code.find("OnBlockingFilterActivate("), code.find("OnABCConnect("));
  EXPECT_LT(code.find("OnABCConnect("), code.find("OnZoomIn("));
}

// GenerateActionMethods handles one list and one prefix. It returns the method texts and appends
// the declarations to the caller's string, which lets the results of several calls be collected in
// one place.
TEST(ActionDispatcher, MethodsOfOneListAppendDeclarations) {
  std::string mainSource = "{actionInclude}";
  std::string declarations = "  existing\r\n";
  // The banner is part of each Delphi result that holds methods, which is why two filled lists
  // give two banners. The head of the interface and its section titles are not added at this
  // level.
  const std::string methods = GenerateActionMethods({"ABCPlayFile"}, "", true, mainSource, declarations);
  EXPECT_EQ(methods, kBanner + kPlayFileImplementation);
  EXPECT_EQ(declarations, "  existing\r\n  function OnABCPlayFile" + std::string(32, ' ') + kPlayFileDelphiList +
                              " : PluginContinueMode; Override;\r\n");
  EXPECT_EQ(mainSource, "{actionInclude}");

  std::string cppDeclarations;
  // mainSource still holds its placeholder after the Delphi call, so this C++ call is the one that
  // replaces it.
  EXPECT_EQ(GenerateActionMethods({"ABCPlayFile"}, "", false, mainSource, cppDeclarations),
            kPlayFileCppHandler + "\r\n\r\n");
  EXPECT_EQ(cppDeclarations, "");
  EXPECT_EQ(mainSource, "#include \"PluginActions.h\"");
}

// The built-in texts put together for a list, in runs of catalog neighbours, are the texts made
// for each of its actions: every action, every third one, some out of catalog order, one twice,
// and a name the catalog does not hold.
TEST(ActionDispatcher, BuiltInTextsOfAnyListAreTheTextsMadeForEachAction) {
  const Names all = allActionNames();
  Names everyThird;
  // No two names here are catalog neighbours, so each run is one action long. From 353 names this
  // takes 118.
  for (std::size_t i = 0; i < all.size(); i += 3) everyThird.push_back(all[i]);
  // Holds runs of three and of two names, then single ones. The unknown name stands between all[3]
  // and all[4], so neighbours in the catalog are not neighbours in this list. The last action
  // comes twice, which must give its text twice, and the step back to all[0] ends the list.
  const Names mixed = {all[5], all[6], all[7], all[2], all[3], "NoSuchAction", all[4], all.back(), all.back(), all[0]};
  for (const Names& names : {all, everyThird, mixed}) {
    for (const bool isDelphi : {false, true}) {
      for (const bool hooked : {false, true}) {
        const ActionTextKind kind = isDelphi ? ActionTextKind::DelphiMethod : ActionTextKind::CppMethod;
        // The banner is expected once, before the first method, however many runs the list falls
        // into.
        std::string methods = isDelphi ? kBanner : "";
        std::string declarations;
        for (const std::string& name : names) {
          // The name the catalog does not hold goes through here as well, with the null entry that
          // FindAction gives for it, so both sides treat it alike.
          methods += makeActionText(name, FindAction(name), kind, hooked);
          if (isDelphi) declarations += makeActionText(name, FindAction(name), ActionTextKind::DelphiDeclaration, hooked);
        }
        std::string mainSource;
        std::string generatedDeclarations;
        // The numbers printed on a failure tell which case it was: 353, 118 or 10 names, then the
        // language and the prefix as 0 or 1.
        EXPECT_EQ(GenerateActionMethods(names, hooked ? "Hook" : "", isDelphi, mainSource, generatedDeclarations),
                  methods) << names.size() << isDelphi << hooked;
        EXPECT_EQ(generatedDeclarations, declarations) << names.size() << isDelphi << hooked;
      }
    }
  }
}

TEST(ActionDispatcher, EveryActionInBothLists) {
  const Names all = allActionNames();
  std::string mainSource;
  const JoinedDispatcherTexts cpp = joinedDispatcherTexts(all, all, false, mainSource);
  // Each of the 353 actions has a local and a hooked method, which makes 706. The searched text
  // ends in "On" and therefore counts the "OnHook" methods too; the next check counts those alone.
  EXPECT_EQ(occurrences(cpp.actionCode, "    virtual PluginContinueMode On"), 706u);
  EXPECT_EQ(occurrences(cpp.actionCode, "virtual PluginContinueMode OnHook"), 353u);
  const JoinedDispatcherTexts delphi = joinedDispatcherTexts(all, all, true, mainSource);
  // The line break in front ties the match to the start of a line.
  EXPECT_EQ(occurrences(delphi.actionCode, "\r\nfunction TActionDispatcher.On"), 706u);
  EXPECT_EQ(occurrences(delphi.actionInterface, "  function On"), 706u);
  EXPECT_EQ(occurrences(delphi.actionInterface, "  function OnHook"), 353u);
}

}  // namespace
}  // namespace vlm
