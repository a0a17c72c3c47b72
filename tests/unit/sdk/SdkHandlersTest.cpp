// The handler declarations of the sample SDK's dispatcher base classes follow the action
// catalog: the committed files are what vlm-sdk-handlers writes, and their lines have the forms
// that the generated dispatchers override.
#include <gtest/gtest.h>

#include <string>

#include "../../../src/sdkhandlers/SdkHandlerText.h"
#include "unit/codegen/TextCompare.h"
#include "unit/sdk/SdkIncludeFile.h"

namespace vlm {
namespace {

using vlm::testing::blanks;
using vlm::testing::readSdkInclude;
using vlm::testing::sameText;

// Counts matches that do not overlap, because each search resumes behind the previous match:
// "aaaa" holds "aa" twice, not three times. The part must not be empty, since an empty one is
// found again at the same position and the loop would not end.
std::size_t countOf(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size()))
    ++count;
  return count;
}

// One parameter of the suite: a committed file paired with the function that generates its text.
// The function is held as a pointer, so the text is generated inside the running test and not
// while the parameters are set up.
struct HandlerFile {
  std::string_view fileName;
  std::string (*generate)();
  // The start ends in "On", which also begins "OnHook", so one count takes in the local and the
  // hooked handlers.
  std::string_view lineStart;  // how every handler line of the file starts
};

class SdkHandlerFileTest : public ::testing::TestWithParam<HandlerFile> {};

TEST_P(SdkHandlerFileTest, CommittedFileIsWhatTheCatalogGives) {
  const HandlerFile& file = GetParam();
  // A missing file reads as an empty string, so the assertion below stops the test with a hint
  // before any text is compared.
  const std::string committed = readSdkInclude(file.fileName);
  ASSERT_FALSE(committed.empty()) << file.fileName << " is missing; run vlm-sdk-handlers <sdk include dir>";
  EXPECT_TRUE(sameText(committed, file.generate()))
      << file.fileName << " is out of date with the action catalog; run vlm-sdk-handlers <sdk include dir>";
}

TEST_P(SdkHandlerFileTest, OneHandlerPerActionAndPrefix) {
  const HandlerFile& file = GetParam();
  const std::string text = file.generate();
  // Each action has a local and a hooked handler, so three actions would give six lines. The
  // "return OnUnhandledAction()" inside the C++ bodies does not match the line start and adds
  // nothing to the count.
  EXPECT_EQ(countOf(text, file.lineStart), 2 * actionEntries().size());
  // The first LF must directly follow a CR. Text without any line end fails too, as npos + 1 wraps
  // around to 0.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "line ends are CR LF";
  // Each CR LF contains exactly one LF, so equal counts mean that no LF stands alone anywhere in
  // the text.
  EXPECT_EQ(countOf(text, "\n"), countOf(text, "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SdkHandlerFileTest,
    ::testing::Values(HandlerFile{sdkhandlers::kCppFileName, sdkhandlers::cppHandlerDeclarations,
                                  "        virtual PluginContinueMode On"},
                      HandlerFile{sdkhandlers::kDelphiDeclarationsFileName, sdkhandlers::delphiHandlerDeclarations,
                                  "    function On"},
                      HandlerFile{sdkhandlers::kDelphiImplementationsFileName,
                                  sdkhandlers::delphiHandlerImplementations, "function TPluginActionDispatcher.On"}),
    [](const ::testing::TestParamInfo<HandlerFile>& info) {
      // GoogleTest needs unique names of letters, digits and underscores, so the name is cut at
      // its first dot. The suffix keeps a header and a Delphi file with the same stem apart.
      return std::string(info.param.fileName.substr(0, info.param.fileName.find('.'))) +
             (info.param.fileName.ends_with(".h") ? "Cpp" : "Delphi");
    });

// The lines of the local and the hooked form of an action, written out from the documented
// parameter lists of the catalog.
TEST(SdkHandlers, CppLinesCarryTheParameterTypesOfBothForms) {
  const std::string text = sdkhandlers::cppHandlerDeclarations();
  // The samples differ in their parameter lists: a local form that begins with localChannel, the
  // hooked form of the same action without it, a local form that has no channel, and a handler
  // with no parameters at all.
  const std::string lines[] = {
      "        virtual PluginContinueMode OnCameraDayNightMode(unsigned int /*localChannel*/, "
      "const TPlcMediaChannelID& /*aCamera*/, const PlcDayNightMode /*aMode*/) { return OnUnhandledAction(); }\r\n",
      "        virtual PluginContinueMode OnHookCameraDayNightMode(const TPlcMediaChannelID& /*aCamera*/, "
      "const PlcDayNightMode /*aMode*/) { return OnUnhandledAction(); }\r\n",
      "        virtual PluginContinueMode OnABCPlayFile(const __int64& /*aFileID*/, const wchar_t* /*aFileName*/, "
      "const bool /*aAutoRepeat*/) { return OnUnhandledAction(); }\r\n",
      "        virtual PluginContinueMode OnHookABCDisconnect() { return OnUnhandledAction(); }\r\n",
  };
  // A count of exactly one catches a duplicated line as well as a missing or altered one.
  for (const std::string& line : lines) EXPECT_EQ(countOf(text, line), 1u) << line;
  // Local handlers first, then the hooked ones, each in catalog order.
  EXPECT_LT(text.find("OnBlockingFilterActivate("), text.find("OnABCConnect("));
  EXPECT_LT(text.find("OnSMSSystemInformation("), text.find("OnHookBlockingFilterActivate("));
}

TEST(SdkHandlers, DelphiDeclarationsAreAlignedVirtualHeads) {
  const std::string text = sdkhandlers::delphiHandlerDeclarations();
  // The names are padded to a fixed column: 20 characters and 25 blanks make 45 for the local
  // form, 17 and 32 make 49 for the hooked one, wider by the length of "Hook". The last name has
  // 45 characters itself, so its parenthesis follows at once.
  const std::string lines[] = {
      "    function OnHookABCPlayFile" + blanks(32) +
          "( const aFileID: Int64; const aFileName: PWideChar; const aAutoRepeat: Boolean) : PluginContinueMode; "
          "Virtual;\r\n",
      "    function OnCameraDayNightMode" + blanks(25) +
          "(const localChannel : Cardinal;  const aCamera: TPlcMediaChannelID; const aMode: PlcDayNightMode) : "
          "PluginContinueMode; Virtual;\r\n",
      "    function OnAutoBackupCapacityMonitoringCapacityWarning(",
  };
  for (const std::string& line : lines) EXPECT_EQ(countOf(text, line), 1u) << line;
}

TEST(SdkHandlers, DelphiImplementationsHandTheActionOn) {
  const std::string text = sdkhandlers::delphiHandlerImplementations();
  // The leading line end ties the head to the start of a line. An action without parameters keeps
  // its empty parentheses.
  EXPECT_EQ(countOf(text,
                    "\r\nfunction TPluginActionDispatcher.OnABCDisconnect() : PluginContinueMode;\r\n"
                    "begin\r\n  Result := OnUnhandledAction;\r\nend;\r\n"),
            1u);
  // Unlike the declarations, the heads here are not padded. Only the head is compared.
  EXPECT_EQ(countOf(text, "\r\nfunction TPluginActionDispatcher.OnPPZoneAlarm( const aZoneID: PWideChar; "
                          "const aInterfaceID: PWideChar; const aDeviceAddress: Integer; const aCable: PPPCableKind; "
                          "const aSubcell: PInteger; const aState: PPAlarmState) : PluginContinueMode;\r\n"),
            1u);
}

}  // namespace
}  // namespace vlm
