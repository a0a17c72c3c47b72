/*
 * Checks the text that the project and dialog fillers produce from short template strings,
 * compared in full with the expected result. A helper builds a set of values from a compiler row,
 * and a test changes single fields of it before filling. The cases cover how the compiler, the
 * dialog flag, the projects variable and the ticked actions alter the result. They also hold both
 * fillers to a single pass, in which inserted values are not searched for further placeholders.
 */
#include <gtest/gtest.h>

#include "base/Paths.h"

#include "templates/CompilerTargets.h"
#include "templates/FileSubstitution.h"

namespace vlm {
namespace {

// The last entry differs from the first only in letter case. It is no placeholder and must come
// out unchanged.
const char* kAllProjectPlaceholders =
    "{projectname}|{binDir}|{serialnumber}|{frameworkType}|{pluginname}|{runapplication}|{runpath}|"
    "{incpath}|{libpath}|{ProjectFileList}|{ProjectName}";

// The name must be the exact display name of an existing row, because the lookup result is
// dereferenced without a null check. The compiler row supplies the Delphi flag and the template
// info; the other fields are fixed or follow the two flags.
SubstitutionValues valuesFor(const char* compiler, bool isDialog, bool projectsSet) {
  const CompilerTarget& target = *findCompilerTarget(compiler);
  SubstitutionValues values;
  values.projectName = "Cam";
  values.projectNameInUse = isDialog ? "CamDialog" : "Cam";
  values.pluginDestinationDir = "$(VlmPath)\\MediaPlugins";
  values.serialNumber = "CamSerial";
  // A stand-out value that is easy to find in the result: {frameworkType} puts "pf" before it and
  // gives "pf-".
  values.guiFramework = "-";
  values.sdkRoot = "/sdk";
  values.hostBinDir = "/bin/";
  values.projectsVariableSet = projectsSet;
  values.anyLocalAction = true;
  values.isDelphi = target.isDelphi;
  values.isDialog = isDialog;
  values.templateInfo = isDialog ? target.dialogTemplate : target.pluginTemplate;
  return values;
}

TEST(ProjectFile, Vc9PluginWithProjectsVariableAndALocalAction) {
  const std::string filled =
      fillProjectFile(kAllProjectPlaceholders, valuesFor("VisualC 2008 (VC 9.0)", false, true));
  // With the projects variable set, the include and library lists go on after their $(VLMSDKPATH)
  // entries with further macro directories. The file entry appears because the helper marks a
  // local action as ticked.
  EXPECT_EQ(filled,
            "Cam|$(VlmPath)\\MediaPlugins|CamSerial|pf-|Cam|/sdk" + nativePath(R"(\Bin\PluginFormTest.exe)") + "|/bin/|"
            "$(VLMSDKPATH)\\VlmRecPluginSDK\\include;$(VLMSDKPATH)\\Include;$(VlmProjects)\\VlmSDK\\INCLUDE;"
            "$(VlmProjects)\\Media\\VlmMediaAPI\\SDK\\VlmRecPluginSDK\\Include;$(VLMProjects)\\VlmPLC\\Export|"
            "$(VLMSDKPATH)\\VlmRecPluginSDK\\lib;$(VLMSDKPATH)\\lib\\VC\\71;$(VlmLibraryPath)\\VisualC\\90;"
            "$(VlmLibraryPath)\\VisualC\\80|"
            "<File\r\n\t\t\t\tRelativePath=\".\\PluginActions.cpp\"\r\n\t\t\t\t>\r\n\t\t\t </File>|{ProjectName}");
}

TEST(ProjectFile, Vc9PluginWithoutProjectsVariable) {
  // The same compiler row without the projects variable: both lists end after their two
  // $(VLMSDKPATH) entries.
  SubstitutionValues values = valuesFor("VisualC 2008 (VC 9.0)", false, false);
  EXPECT_EQ(fillProjectFile("{libpath}", values), "$(VLMSDKPATH)\\VlmRecPluginSDK\\lib;$(VLMSDKPATH)\\lib\\VC\\71");
  EXPECT_EQ(fillProjectFile("{incpath}", values), "$(VLMSDKPATH)\\VlmRecPluginSDK\\include;$(VLMSDKPATH)\\Include");
}

TEST(ProjectFile, ActionSourceEntryForms) {
  struct Case { const char* compiler; bool isDialog; bool anyLocal; const char* expected; };
  const Case cases[] = {
      {"CBuilder 6", false, true,
       "      <FILE FILENAME=\"PluginActions.cpp\" FORMNAME=\"\" UNITNAME=\"PluginActions\" "
       "CONTAINERID=\"CCompiler\" DESIGNCLASS=\"\" LOCALCOMMAND=\"\"/>\r\n"},
      {"CBuilder 2009 Codegear RAD Studio", false, true,
       "<CppCompile Include=\"PluginActions.cpp\">\r\n \t\t            <BuildOrder>1</BuildOrder>\r\n"
       "\t\t\t</CppCompile>\r\n"},
      {"VisualC 2008 (VC 9.0)", false, false, ""},  // only hooked actions ticked
      {"VisualC 2008 (VC 9.0)", true, true, ""},    // never in a dialog
      {"CBuilder 6", true, true, ""},
  };
  for (const Case& c : cases) {
    SubstitutionValues values = valuesFor(c.compiler, c.isDialog, false);
    // Overrides the helper, which sets the flag to true. An entry is expected only for a plugin
    // with a local action, and its form depends on the compiler.
    values.anyLocalAction = c.anyLocal;
    EXPECT_EQ(fillProjectFile("{ProjectFileList}", values), c.expected) << c.compiler;
  }
}

TEST(ProjectFile, DialogProjectNames) {
  // In a project file {projectname} gives the name in use, "CamDialog", while {pluginname} gives
  // the plain "Cam".
  SubstitutionValues values = valuesFor("VisualC 2008 (VC 9.0)", true, false);
  values.guiFramework = "MFC";
  EXPECT_EQ(fillProjectFile("{projectname}/{pluginname}/{serialnumber}/{frameworkType}", values),
            "CamDialog/Cam/CamSerial/pfMFC");
  // In a dialog file both names give "CamDialog", and {binDir} is not replaced.
  EXPECT_EQ(fillDialogFile("{projectname}/{pluginname}/{serialnumber}/{frameworkType}/{binDir}", values),
            "CamDialog/CamDialog/CamSerial/pfMFC/{binDir}");
}

// Every value is inserted once and never scanned again: a value that holds the text of any
// placeholder of the file, its own included, arrives as typed, in project and dialog files.
TEST(OnePass, ValuesHoldingPlaceholdersArriveAsTyped) {
  const char* const kPlaceholders[] = {"{projectguid}", "{projectname}", "{binDir}", "{serialnumber}",
                                       "{frameworkType}", "{pluginname}", "{runapplication}", "{runpath}",
                                       "{incpath}", "{libpath}", "{ProjectFileList}"};
  for (const char* held : kPlaceholders) {
    SubstitutionValues values = valuesFor("VisualC 2008 (VC 9.0)", false, false);
    // Both name fields get the same text, because {projectname} and {pluginname} read different
    // fields in a project file.
    values.projectNameInUse = values.projectName = std::string("P") + held;
    values.pluginDestinationDir = std::string("B") + held;
    values.serialNumber = std::string("S") + held;
    values.projectGuid = std::string("G") + held;
    // With "{binDir}" held, the project name must arrive as "P{binDir}". A second scan would turn
    // it into "PB{binDir}".
    const std::string expected = std::string("G") + held + "|P" + held + "|B" + held + "|S" + held + "|P" + held;
    EXPECT_EQ(fillProjectFile("{projectguid}|{projectname}|{binDir}|{serialnumber}|{pluginname}", values), expected)
        << held;
    EXPECT_EQ(fillDialogFile("{serialnumber}|{projectname}|{pluginname}", values),
              std::string("S") + held + "|P" + held + "|P" + held)
        << held;
  }
}

// Text in braces that is no placeholder of the file stays, and so does a "{" before a placeholder.
TEST(OnePass, OtherBracesStay) {
  const SubstitutionValues values = valuesFor("Delphi 7", false, false);
  // The outer braces stay around "Cam", and the unclosed "{projectname" at the end is copied as it
  // is. The library path and file list stay because this is a Delphi row.
  EXPECT_EQ(fillProjectFile("{{projectname}}{libpath}{ProjectFileList}{projectname", values),
            "{Cam}{libpath}{ProjectFileList}{projectname");
}

TEST(ProjectFile, DelphiLeavesLibraryPathAndFileList) {
  const SubstitutionValues values = valuesFor("Delphi 2009 - Codegear RAD Studio", false, false);
  EXPECT_EQ(fillProjectFile("{incpath}|{libpath}|{ProjectFileList}", values),
            "$(VLMSDKPATH)\\VlmRecPluginSDK\\include;$(VLMSDKPATH)\\include|{libpath}|{ProjectFileList}");
}

TEST(ProjectFile, ProjectGuidFilledInEveryKindOfProjectFileButNotFromEnteredValues) {
  for (const char* compiler : {"Delphi 2009 - Codegear RAD Studio", "VisualC 2008 (VC 9.0)"}) {
    for (const bool isDialog : {false, true}) {
      SubstitutionValues values = valuesFor(compiler, isDialog, false);
      // The GUID brings its own braces, so the template must not add another pair.
      values.projectGuid = "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}";
      // The serial number holds the placeholder's text, which must survive although both real
      // occurrences in the template are filled.
      values.serialNumber = "S{projectguid}";
      EXPECT_EQ(fillProjectFile("<G>{projectguid}</G>{projectguid}|{serialnumber}", values),
                "<G>{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}</G>{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}"
                "|S{projectguid}")
          << compiler << (isDialog ? " dialog" : " plugin");
    }
  }
}

TEST(DialogFile, ProjectGuidIsNotADialogFilePlaceholder) {
  SubstitutionValues values = valuesFor("VisualC 2008 (VC 9.0)", true, false);
  // The GUID is set, so the unchanged text shows that the dialog filler does not know the
  // placeholder, not that a value was lacking.
  values.projectGuid = "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}";
  EXPECT_EQ(fillDialogFile("{projectguid}", values), "{projectguid}");
}

}  // namespace
}  // namespace vlm
