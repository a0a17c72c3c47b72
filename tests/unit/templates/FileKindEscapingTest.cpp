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
      {"Cam.dof", "[FileVersion]", FileKind::Sectioned},
      {"Cam.cfg", "-$A8", FileKind::Sectioned},
      {"Cam.dsk", "[Modules]", FileKind::Sectioned},
      {"Cam.cbproj", "<?xml", FileKind::MsBuild},
      {"CamDialog.DPROJ", "<?xml", FileKind::MsBuild},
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
      {FileKind::Sectioned, "Comments={serialnumber}\r\n-E\"{binDir}\"", "Comments=S\"1\\ 'x'\r\n-E\"D:\\R&D\""},
      {FileKind::MsBuild, "<I Include=\"{binDir}\\{projectname}.cpp\"/><!-- {serialnumber} -->",
       R"(<I Include="D:\R&amp;D\A&amp;BDialog.cpp"/><!-- S&quot;1\ %27x%27 -->)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fillProjectFile(c.line, escapedForFileKind(values, c.kind)), c.expected) << c.line;
  }
  EXPECT_EQ(fillDialogFile("Caption = '{pluginname}'", escapedForFileKind(values, FileKind::Delphi)),
            "Caption = 'A&BDialog'");
}

// Values with the characters each kind of file reads specially.
TEST(FileKindEscaping, SpecialCharactersOfEachKind) {
  struct Case { std::string value; FileKind kind; std::string expected; };
  const Case cases[] = {
      // a C++ line comment goes on after a backslash at its end; \134 is the same backslash in a literal
      {R"(S\)", FileKind::Cpp, R"(S\134)"},
      {R"(S\\)", FileKind::Cpp, R"(S\\\134)"},
      {R"(a\b)", FileKind::Cpp, R"(a\\b)"},
      {"what?" "?/", FileKind::Cpp, R"(what?\?/)"},
      {"a;b%c$(d)@(e)'f'", FileKind::MsBuild, "a%3Bb%25c%24(d)%40(e)%27f%27"},
      {"x<&>", FileKind::MsBuild, "x&lt;&amp;&gt;"},
      {"-E\"x\"", FileKind::Sectioned, "-E\"x\""},
  };
  for (const Case& c : cases) EXPECT_EQ(escapeForFileKind(c.value, c.kind), c.expected) << c.value;
}

// In an MSBuild file the directories keep their $(NAME) macros; MSBuild's other special
// characters are escaped up to <ProjectExtensions>, which the IDE reads as plain XML.
TEST(FileKindEscaping, MsBuildFilesEscapeUpToTheirExtensions) {
  SubstitutionValues values;
  values.projectName = values.projectNameInUse = "Cam;1%";
  values.pluginDestinationDir = R"($(VLMPATH)\R;D@$(x)";
  const std::string text =
      "<P><MainSource>{projectname}.cpp</MainSource><Out>{binDir}</Out></P>\r\n"
      "<ProjectExtensions><RunParams>\"{binDir}\\{projectname}.dll\"</RunParams></ProjectExtensions>";
  ValuesByFileKind byKind(values);
  EXPECT_EQ(fillForFileKind(text, byKind, FileKind::MsBuild, true),
            "<P><MainSource>Cam%3B1%25.cpp</MainSource><Out>$(VLMPATH)\\R%3BD%40%24(x</Out></P>\r\n"
            "<ProjectExtensions><RunParams>\"$(VLMPATH)\\R;D@$(x\\Cam;1%.dll\"</RunParams></ProjectExtensions>");
}

}  // namespace
}  // namespace vlm
