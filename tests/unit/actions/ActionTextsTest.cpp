// The texts of one action: type forms, parameter lists, comment lines, the C++ handler and the
// Delphi heads, against the documented examples.
#include <gtest/gtest.h>

#include <string>

#include "actions/ActionCatalog.h"
#include "base/Text.h"
#include "unit/codegen/TextCompare.h"

namespace vlm {
namespace {

using vlm::testing::sameText;

// Gives a reference to the catalog's own entry. A name the catalog does not hold throws, so a
// mistyped name fails the test with a message that shows it, instead of a null pointer being
// followed.
const ActionEntry& entry(std::string_view name) {
  const ActionEntry* found = FindAction(name);
  if (!found) throw std::invalid_argument("not in the catalog: " + std::string(name));
  return *found;
}

// ---- Type forms: one row per base type and optional flag ----

struct TypeFormCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* label;
  BaseType base;
  // The type's own name; filled in the rows with BaseType::SdkType and empty in the others.
  const char* sdkType;
  bool optional;
  const char* cpp;
  const char* delphi;
};

// In C++ an optional parameter is a pointer; a required one is passed by value for __int32, bool
// and SDK types and by reference for the larger types. In Delphi an optional type gets a P in
// front, so Integer becomes PInteger. The strings break both rules: they are pointers already, so
// their C++ form does not change, and in Delphi the optional wide string is PWChar while the ANSI
// string stays PAnsiChar.
const TypeFormCase kTypeForms[] = {
    {"Int32", BaseType::Int32, "", false, "const __int32", "Integer"},
    {"Int32Optional", BaseType::Int32, "", true, "const __int32*", "PInteger"},
    {"Int64", BaseType::Int64, "", false, "const __int64&", "Int64"},
    {"Int64Optional", BaseType::Int64, "", true, "const __int64*", "PInt64"},
    {"Double", BaseType::Double, "", false, "const double&", "Double"},
    {"DoubleOptional", BaseType::Double, "", true, "const double*", "PDouble"},
    {"Bool", BaseType::Bool, "", false, "const bool", "Boolean"},
    {"BoolOptional", BaseType::Bool, "", true, "const bool*", "PBoolean"},
    {"Guid", BaseType::Guid, "", false, "const GUID&", "TGuid"},
    {"WideString", BaseType::WideString, "", false, "const wchar_t*", "PWideChar"},
    {"WideStringOptional", BaseType::WideString, "", true, "const wchar_t*", "PWChar"},
    {"AnsiString", BaseType::AnsiString, "", false, "const char*", "PAnsiChar"},
    {"AnsiStringOptional", BaseType::AnsiString, "", true, "const char*", "PAnsiChar"},
    {"DateTime", BaseType::DateTime, "", false, "const TQLibDateTime&", "TQLibDateTime"},
    {"DateTimeOptional", BaseType::DateTime, "", true, "const TQLibDateTime*", "PTQLibDateTime"},
    {"MediaChannel", BaseType::MediaChannelID, "", false, "const TPlcMediaChannelID&", "TPlcMediaChannelID"},
    {"MediaChannelOptional", BaseType::MediaChannelID, "", true, "const TPlcMediaChannelID*", "PTPlcMediaChannelID"},
    {"Resource", BaseType::ResourceID, "", false, "const TPlcResourceID&", "TPlcResourceID"},
    {"ResourceOptional", BaseType::ResourceID, "", true, "const TPlcResourceID*", "PTPlcResourceID"},
    {"EventType", BaseType::EventTypeID, "", false, "const TPlcEventTypeID&", "TPlcEventTypeID"},
    {"Rect", BaseType::Rect, "", false, "const TPlcRect&", "TPlcRect"},
    {"RectOptional", BaseType::Rect, "", true, "const TPlcRect*", "PTPlcRect"},
    {"VideoResult", BaseType::VideoResultDataSet, "", false, "const TPlcVideoResultDataSet&", "TPlcVideoResultDataSet"},
    {"SdkType", BaseType::SdkType, "PlcDayNightMode", false, "const PlcDayNightMode", "PlcDayNightMode"},
    {"SdkTypeOptional", BaseType::SdkType, "PlcDayNightMode", true, "const PlcDayNightMode*", "PPlcDayNightMode"},
    {"SdkTypeStartingWithP", BaseType::SdkType, "PPCableKind", true, "const PPCableKind*", "PPPCableKind"},
};

// gtest finds this overload through the namespace of TypeFormCase, so it has to stay beside the
// type. Failures then show the label instead of the raw bytes of the row.
void PrintTo(const TypeFormCase& value, std::ostream* out) { *out << value.label; }

class TypeFormTest : public ::testing::TestWithParam<TypeFormCase> {};

TEST_P(TypeFormTest, CppAndDelphiForms) {
  const TypeFormCase& c = GetParam();
  // Name and description are fillers: the type texts depend on the base type, the SDK type name
  // and the optional flag.
  const ActionParameter parameter{"X", c.base, c.sdkType, c.optional, "X."};
  EXPECT_EQ(cppTypeText(parameter), c.cpp);
  EXPECT_EQ(delphiTypeText(parameter), c.delphi);
}

// The lambda replaces gtest's running numbers with the row labels, so a single row can be picked
// by name.
INSTANTIATE_TEST_SUITE_P(ActionTexts, TypeFormTest, ::testing::ValuesIn(kTypeForms),
                         [](const ::testing::TestParamInfo<TypeFormCase>& info) { return info.param.label; });

// ---- Parameter lists ----

TEST(ActionTexts, AnEntryWithoutMediaChannelHasOneListForBothPrefixes) {
  const ActionEntry& playFile = entry("ABCPlayFile");
  EXPECT_FALSE(playFile.hasLocalChannel());
  // The prefix decides whether localChannel is written, and without a media channel there is
  // nothing to leave out, so both prefixes must give the same text.
  for (std::string_view prefix : {"", "Hook"}) {
    EXPECT_EQ(cppParameterList(playFile, prefix),
              "const __int64& aFileID, const wchar_t* aFileName, const bool aAutoRepeat");
    // The Delphi list starts with a blank, the C++ list does not. Callers that put brackets around
    // it get "( const".
    EXPECT_EQ(delphiParameterList(playFile, prefix),
              " const aFileID: Int64; const aFileName: PWideChar; const aAutoRepeat: Boolean");
  }
}

// The local form adds localChannel in front and still keeps the media channel parameter itself.
// The "Hook" prefix leaves out the addition, so the rest of the list is the same in both.
TEST(ActionTexts, TheLocalFormStartsWithTheLocalChannel) {
  const ActionEntry& dayNight = entry("CameraDayNightMode");
  EXPECT_EQ(cppParameterList(dayNight, ""),
            "unsigned int localChannel, const TPlcMediaChannelID& aCamera, const PlcDayNightMode aMode");
  // The localChannel part ends in "; " and the list itself starts with a blank, which gives the
  // two blanks after the semicolon.
  EXPECT_EQ(delphiParameterList(dayNight, ""),
            "const localChannel : Cardinal;  const aCamera: TPlcMediaChannelID; const aMode: PlcDayNightMode");
  EXPECT_EQ(cppParameterList(dayNight, "Hook"), "const TPlcMediaChannelID& aCamera, const PlcDayNightMode aMode");
  EXPECT_EQ(delphiParameterList(dayNight, "Hook"), " const aCamera: TPlcMediaChannelID; const aMode: PlcDayNightMode");
}

// What counts is that a media channel parameter exists, not that it is required or comes first:
// here it is optional and last, and localChannel is still written at the front.
TEST(ActionTexts, AnOptionalMediaChannelGivesTheLocalChannelToo) {
  const ActionEntry& mail = entry("SMTPMailSend");
  EXPECT_TRUE(mail.hasLocalChannel());
  EXPECT_EQ(cppParameterList(mail, ""),
            "unsigned int localChannel, const wchar_t* aSubject, const wchar_t* aTo, const wchar_t* aCc, "
            "const wchar_t* aBody, const TPlcMediaChannelID* aChannel");
  EXPECT_EQ(delphiParameterList(mail, ""),
            "const localChannel : Cardinal;  const aSubject: PWideChar; const aTo: PWideChar; const aCc: PWideChar; "
            "const aBody: PWideChar; const aChannel: PTPlcMediaChannelID");
  EXPECT_EQ(cppParameterList(mail, "Hook"),
            "const wchar_t* aSubject, const wchar_t* aTo, const wchar_t* aCc, const wchar_t* aBody, "
            "const TPlcMediaChannelID* aChannel");
}

// PPCableKind already starts with P, but the P for the optional pointer is added all the same and
// gives PPPCableKind. The required PPAlarmState keeps its name, so a leading P does not show
// whether a parameter is optional.
TEST(ActionTexts, OptionalSdkTypeStartingWithPGetsAnotherP) {
  const ActionEntry& zoneAlarm = entry("PPZoneAlarm");
  EXPECT_EQ(delphiParameterList(zoneAlarm, ""),
            " const aZoneID: PWideChar; const aInterfaceID: PWideChar; const aDeviceAddress: Integer; "
            "const aCable: PPPCableKind; const aSubcell: PInteger; const aState: PPAlarmState");
  EXPECT_EQ(cppParameterList(zoneAlarm, ""),
            "const wchar_t* aZoneID, const wchar_t* aInterfaceID, const __int32 aDeviceAddress, "
            "const PPCableKind* aCable, const __int32* aSubcell, const PPAlarmState aState");
}

// aACSName is required and aCardNo optional. In C++ both are const wchar_t*, so the flag cannot be
// seen there; in Delphi they are PWideChar and PWChar.
TEST(ActionTexts, OptionalWideStringsDifferOnlyInDelphi) {
  const ActionEntry& denied = entry("ACSAccessDenied");
  EXPECT_EQ(cppParameterList(denied, "Hook"),
            "const wchar_t* aACSName, const __int32* aACSNo, const __int64* aAccount, const __int64* aBankCode, "
            "const wchar_t* aCardNo, const TQLibDateTime* aTimeStamp, const __int32* aReason");
  EXPECT_EQ(delphiParameterList(denied, "Hook"),
            " const aACSName: PWideChar; const aACSNo: PInteger; const aAccount: PInt64; const aBankCode: PInt64; "
            "const aCardNo: PWChar; const aTimeStamp: PTQLibDateTime; const aReason: PInteger");
}

// ---- Comment lines ----

TEST(ActionTexts, CommentLinesPadNamesToTheLongest) {
  // AutoRepeat has 10 characters, so FileID with 6 gets 4 blanks before the colon. The width is
  // worked out per action: in the next check Camera sets it to 6.
  EXPECT_TRUE(sameText(GetActionParameterComments("ABCPlayFile"),
                       joinCrLf({"//     FileID    : File ID.", "//     FileName  : Name of the file.",
                                  "//     AutoRepeat: Repeat file automatically"})));
  EXPECT_TRUE(sameText(GetActionParameterComments("CameraDayNightMode"),
                       joinCrLf({"//     Camera: PTZ head.", "//     Mode  : Day/night mode."})));
  // Without parameters there is no text at all, not an empty line.
  EXPECT_EQ(GetActionParameterComments("ABCDisconnect"), "");
}

// ---- C++ handler ----

TEST(ActionTexts, CppHandlerIsSevenLines) {
  EXPECT_TRUE(sameText(
      GetActionCppHandler("ABCPlayFile", ""),
      joinCrLf({"    // Function called on action ABCPlayFile",
                 "    virtual PluginContinueMode OnABCPlayFile(const __int64& aFileID, const wchar_t* aFileName, "
                 "const bool aAutoRepeat) _OVERRIDE_FUNCTION // expands to override for VC 8.0 and above",
                 "    {", "        // Enter code to handle action ABCPlayFile",
                 "#pragma message(\"Enter code to handle action ABCPlayFile\")",
                 "        return pcmContinueProcessingCurrentActionType;", "    }"})));
}

TEST(ActionTexts, CppHandlerLineTwoForBothPrefixes) {
  // Cuts out what lies between the first and the second line break; the 2 skips the break itself.
  // The text must therefore hold at least two lines, which the known action names used here
  // guarantee.
  const auto lineTwo = [](std::string_view name, std::string_view prefix) {
    const std::string text = GetActionCppHandler(name, prefix);
    const std::size_t start = text.find("\r\n") + 2;
    return text.substr(start, text.find("\r\n", start) - start);
  };
  // The prefix goes between "On" and the action name, and it also drops localChannel from the
  // list.
  EXPECT_EQ(lineTwo("CameraDayNightMode", "Hook"),
            "    virtual PluginContinueMode OnHookCameraDayNightMode(const TPlcMediaChannelID& aCamera, "
            "const PlcDayNightMode aMode) _OVERRIDE_FUNCTION // expands to override for VC 8.0 and above");
  EXPECT_EQ(lineTwo("CameraDayNightMode", ""),
            "    virtual PluginContinueMode OnCameraDayNightMode(unsigned int localChannel, "
            "const TPlcMediaChannelID& aCamera, const PlcDayNightMode aMode) _OVERRIDE_FUNCTION "
            "// expands to override for VC 8.0 and above");
  EXPECT_EQ(lineTwo("ABCDisconnect", ""),
            "    virtual PluginContinueMode OnABCDisconnect() _OVERRIDE_FUNCTION "
            "// expands to override for VC 8.0 and above");
  // The prefix does not appear in line 1.
  EXPECT_TRUE(GetActionCppHandler("CameraDayNightMode", "Hook")
                  .starts_with("    // Function called on action CameraDayNightMode\r\n"));
}

// ---- Delphi heads ----

TEST(ActionTexts, DelphiPlainHeads) {
  // A head is the method name with its bracketed list. The word "function", the class name and the
  // return type are not part of it.
  EXPECT_EQ(GetActionDelphiHead("ABCPlayFile", false, ""),
            "OnABCPlayFile( const aFileID: Int64; const aFileName: PWideChar; const aAutoRepeat: Boolean)");
  EXPECT_EQ(GetActionDelphiHead("CameraDayNightMode", false, ""),
            "OnCameraDayNightMode(const localChannel : Cardinal;  const aCamera: TPlcMediaChannelID; "
            "const aMode: PlcDayNightMode)");
  EXPECT_EQ(GetActionDelphiHead("ABCDisconnect", false, ""), "OnABCDisconnect()");
  // With an empty list the prefix changes the name alone.
  EXPECT_EQ(GetActionDelphiHead("ABCDisconnect", false, "Hook"), "OnHookABCDisconnect()");
}

TEST(ActionTexts, DelphiAlignedHeadsPadTheNameToFortyThree) {
  // The 43 characters count the action name without "On" or "OnHook": ABCPlayFile has 11, so 32
  // blanks follow. ABCDisconnect below has 13 and gets 30.
  EXPECT_EQ(GetActionDelphiHead("ABCPlayFile", true, "Hook"),
            "OnHookABCPlayFile" + std::string(32, ' ') +
                "( const aFileID: Int64; const aFileName: PWideChar; const aAutoRepeat: Boolean)");
  EXPECT_EQ(GetActionDelphiHead("ABCDisconnect", true, ""), "OnABCDisconnect" + std::string(30, ' ') + "()");
  // This name is exactly 43 characters long, so no blank is added and the bracket follows at once:
  // 2 for "On", 43 for the name and 1 for the bracket make the 46 compared here.
  const std::string longest = GetActionDelphiHead("AutoBackupCapacityMonitoringCapacityWarning", true, "");
  EXPECT_EQ(longest.substr(0, 46), "OnAutoBackupCapacityMonitoringCapacityWarning(");
}

TEST(ActionTexts, UnknownNamesGiveEmptyTexts) {
  // The lookup wants the exact name: "zoomin" fails on its case and " ZoomIn" on its blank. An
  // action row's text must therefore lose its first character before it is looked up.
  for (std::string_view name : {"zoomin", " ZoomIn", "NoSuchAction", ""}) {
    EXPECT_EQ(GetActionParameterComments(name), "");
    EXPECT_EQ(GetActionCppHandler(name, ""), "");
    EXPECT_EQ(GetActionDelphiHead(name, true, "Hook"), "");
    EXPECT_EQ(GetActionDelphiHead(name, false, ""), "");
  }
}

}  // namespace
}  // namespace vlm
