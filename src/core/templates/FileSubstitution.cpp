/*
 * Builds the text for each placeholder of a template file and hands the list to
 * fillPlaceholdersInAnsi. fillProjectFile adds the search paths, the start program and, outside
 * Delphi, the file list; fillDialogFile takes a smaller set. Both put the caller's dialog blocks
 * last. The values go into the list as they come, so escaping for the file kind has to be done
 * before these calls.
 */
#include "templates/FileSubstitution.h"

#include <vector>

#include "base/CodePage.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace vlm {

std::string projectFileListEntry(const TemplateInfo& templateInfo, bool anyLocalAction,
                                 bool isDialog) {
  if (!anyLocalAction || isDialog) return "";
  if (templateInfo.projectFileExt == "vcproj") {
    return "<File\r\n\t\t\t\tRelativePath=\".\\PluginActions.cpp\"\r\n\t\t\t\t>\r\n\t\t\t </File>";
  }
  // The extension cannot decide here: the plugin templates of CBuilder 6 and CBuilder 2009 both
  // have "bpr", yet they get different entries, so the base name tells them apart.
  if (templateInfo.projectBaseName == "VlmPluginBCB6") {
    return "      <FILE FILENAME=\"PluginActions.cpp\" FORMNAME=\"\" UNITNAME=\"PluginActions\" "
           "CONTAINERID=\"CCompiler\" DESIGNCLASS=\"\" LOCALCOMMAND=\"\"/>\r\n";
  }
  return "<CppCompile Include=\"PluginActions.cpp\">\r\n \t\t            <BuildOrder>1</BuildOrder>\r\n"
         "\t\t\t</CppCompile>\r\n";
}

// The $(...) names go into the file unresolved, for the build tools to replace. Semicolons
// separate the paths, so a piece added to the end must begin with one.
std::string includePath(bool isDelphi, bool projectsVariableSet) {
  if (isDelphi) {
    std::string path = R"($(VLMSDKPATH)\VlmRecPluginSDK\include;$(VLMSDKPATH)\include)";
    if (projectsVariableSet) {
      path += R"(;$(VlmProjects)\VlmPLC\Export;$(VlmProjects)\VlmDBI;)"
              R"($(VLMProjects)\Media\VlmMediaAPI\SDK\VlmRecPluginSDK\Include)";
    }
    return path;
  }
  std::string path = R"($(VLMSDKPATH)\VlmRecPluginSDK\include;$(VLMSDKPATH)\Include)";
  if (projectsVariableSet) {
    path += R"(;$(VlmProjects)\VlmSDK\INCLUDE;$(VlmProjects)\Media\VlmMediaAPI\SDK\VlmRecPluginSDK\Include;)"
            R"($(VLMProjects)\VlmPLC\Export)";
  }
  return path;
}

std::string libraryPath(const TemplateInfo& templateInfo, bool projectsVariableSet) {
  // For the VisualC 2008 plugin this gives
  // $(VLMSDKPATH)\VlmRecPluginSDK\lib;$(VLMSDKPATH)\lib\VC\71. With the projects variable set, the
  // suffix adds \VisualC\90 and brings a second $(VlmLibraryPath) entry of its own, ending in
  // \VisualC\80.
  std::string path = R"($(VLMSDKPATH)\VlmRecPluginSDK\lib;$(VLMSDKPATH)\lib)" + templateInfo.sdkLibSuffix;
  if (projectsVariableSet) path += ";$(VlmLibraryPath)" + templateInfo.libraryPathSuffix;
  return path;
}

std::string runApplication(const std::string& sdkRoot) {
  return joinPath(sdkRoot, nativePath(R"(Bin\PluginFormTest.exe)"));
}

std::string fillProjectFile(std::string_view bytes, const SubstitutionValues& values) {
  // The framework "VCL" gives "pfVCL".
  const std::string frameworkType = "pf" + values.guiFramework;
  const std::string runApp = runApplication(values.sdkRoot);
  const std::string incpath = includePath(values.isDelphi, values.projectsVariableSet);
  std::vector<PlaceholderValue> placeholders = {
      {kProjectGuidPlaceholder, values.projectGuid},
      {"{projectname}", values.projectNameInUse},
      {"{binDir}", values.pluginDestinationDir},
      {"{serialnumber}", values.serialNumber},
      {"{frameworkType}", frameworkType},
      {"{pluginname}", values.projectName},
      {"{runapplication}", runApp},
      {"{runpath}", values.hostBinDir},
      {"{incpath}", incpath},
  };
  // Nine entries so far, two more outside Delphi and one for each dialog block, so the additions
  // below need no reallocation.
  placeholders.reserve(placeholders.size() + 2 + values.dialogBlocks.size());
  // Delphi project files keep {libpath} and {ProjectFileList}
  std::string fileList;
  // Both strings are declared outside the if so that they still exist when the placeholders are
  // filled.
  std::string libpath;
  if (!values.isDelphi) {
    fileList = projectFileListEntry(values.templateInfo, values.anyLocalAction, values.isDialog);
    libpath = libraryPath(values.templateInfo, values.projectsVariableSet);
    placeholders.push_back({"{ProjectFileList}", fileList});
    placeholders.push_back({"{libpath}", libpath});
  }
  for (const DialogBlock& block : values.dialogBlocks) placeholders.push_back({block.placeholder, block.text});
  return fillPlaceholdersInAnsi(bytes, placeholders);
}

std::string fillDialogFile(std::string_view bytes, const SubstitutionValues& values) {
  const std::string frameworkType = "pf" + values.guiFramework;
  // Here {pluginname} takes projectNameInUse, where fillProjectFile gives it projectName, so in
  // dialog files it gets the same text as {projectname}.
  std::vector<PlaceholderValue> placeholders = {
      {"{serialnumber}", values.serialNumber},
      {"{projectname}", values.projectNameInUse},
      {"{frameworkType}", frameworkType},
      {"{pluginname}", values.projectNameInUse},
  };
  placeholders.reserve(placeholders.size() + values.dialogBlocks.size());
  for (const DialogBlock& block : values.dialogBlocks) placeholders.push_back({block.placeholder, block.text});
  return fillPlaceholdersInAnsi(bytes, placeholders);
}

}  // namespace vlm
