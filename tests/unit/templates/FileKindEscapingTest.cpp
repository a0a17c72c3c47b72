#include <gtest/gtest.h>

#include "templates/FileKindEscaping.h"

namespace vlm {
namespace {

TEST(FileKindEscaping, TheKindComesFromTheExtensionOrAnXmlBeginning) {
  struct Case { const char* name; const char* text; FileKind kind; };
  const Case cases[] = {
      {"Cam.cpp", "", FileKind::Cpp},
      {"PluginSettingsForm.h", "", FileKind::Cpp},
      {"CAM.CPP", "", FileKind::Cpp},
      {"Cam.dpr", "", FileKind::Delphi},
      {"PluginDialogMain.pas", "", FileKind::Delphi},
      {"PluginDialogMain.dfm", "object", FileKind::Delphi},
      {"Cam.rc", "", FileKind::ResourceScript},
      {"Cam.vcproj", "<?xml version=\"1.0\"?>", FileKind::Xml},
      {"Cam.vcproj.PC.dev.user", "\r\n<VisualStudioUserFile", FileKind::Xml},
      {"Cam.cbproj.PC.dev.local", "<?xml", FileKind::Xml},
      {"Cam.bpr", "<?xml", FileKind::Xml},
      {"Cam.bpr.PC.dev.local", "[Debugging]\r\nHostApplication=x", FileKind::Plain},
      {"Cam.dof", "[FileVersion]", FileKind::Plain},
      {"Cam.cfg", "-$A8", FileKind::Plain},
  };
  for (const Case& c : cases) EXPECT_EQ(fileKindOf(c.name, c.text), c.kind) << c.name;
}

// One template line of each kind, filled with the same hostile values: every file gets them in
// its own escaping, and the directories are escaped in XML only (elsewhere they sit in comments).
TEST(FileKindEscaping, ProjectAndDialogFilesGetTheValuesEscapedForTheirKind) {
  SubstitutionValues values;
  values.projectName = "A&B";
  values.projectNameInUse = "A&BDialog";
  values.serialNumber = R"(S"1\ 'x')";
  values.pluginDestinationDir = R"(D:\R&D)";
  values.sdkRoot = R"(C:\R&D\SDK)";
  values.hostBinDir = R"(C:\R&D\Bin)";
  values.guiFramework = "MFC";
  values.isDialog = true;
  struct Case { FileKind kind; std::string line; std::string expected; };
  const Case cases[] = {
      {FileKind::Cpp, R"(info->pluginSerialNumber = L"{serialnumber}"; // {binDir})",
       R"(info->pluginSerialNumber = L"S\"1\\ 'x'"; // D:\R&D)"},
      {FileKind::Delphi, "info.pluginSerialNumber := '{serialnumber}';",
       R"(info.pluginSerialNumber := 'S"1\ ''x''';)"},
      {FileKind::ResourceScript, R"(VALUE "Comments", "Plugin device serial number {serialnumber}")",
       R"(VALUE "Comments", "Plugin device serial number S""1\\ 'x'")"},
      // the run application is the SDK root joined with the platform's separator and Bin
      {FileKind::Xml, R"(<Tool Name="{projectname}" Output="{binDir}\{projectname}.dll" Run="{runapplication}"/>)",
       R"(<Tool Name="A&amp;BDialog" Output="D:\R&amp;D\A&amp;BDialog.dll" Run=")" +
           runApplication(R"(C:\R&amp;D\SDK)") + "\"/>"},
      {FileKind::Plain, "Comments={serialnumber} {binDir}", R"(Comments=S"1\ 'x' D:\R&D)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fillProjectFile(c.line, escapedForFileKind(values, c.kind)), c.expected) << c.line;
  }
  EXPECT_EQ(fillDialogFile("Caption = '{pluginname}'", escapedForFileKind(values, FileKind::Delphi)),
            "Caption = 'A&BDialog'");
}

}  // namespace
}  // namespace vlm
