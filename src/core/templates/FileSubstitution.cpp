#include "templates/FileSubstitution.h"

#include "base/Paths.h"
#include "base/Text.h"

namespace vlm {

std::string projectFileListEntry(const TemplateInfo& templateInfo, bool anyLocalAction,
                                 bool isDialog) {
  if (!anyLocalAction || isDialog) return "";
  if (templateInfo.projectFileExt == "vcproj") {
    return "<File\r\n\t\t\t\tRelativePath=\".\\PluginActions.cpp\"\r\n\t\t\t\t>\r\n\t\t\t </File>";
  }
  if (templateInfo.projectBaseName == "VlmPluginBCB6") {
    return "      <FILE FILENAME=\"PluginActions.cpp\" FORMNAME=\"\" UNITNAME=\"PluginActions\" "
           "CONTAINERID=\"CCompiler\" DESIGNCLASS=\"\" LOCALCOMMAND=\"\"/>\r\n";
  }
  return "<CppCompile Include=\"PluginActions.cpp\">\r\n \t\t            <BuildOrder>1</BuildOrder>\r\n"
         "\t\t\t</CppCompile>\r\n";
}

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
  std::string path = R"($(VLMSDKPATH)\VlmRecPluginSDK\lib;$(VLMSDKPATH)\lib)" + templateInfo.sdkLibSuffix;
  if (projectsVariableSet) path += ";$(VlmLibraryPath)" + templateInfo.libraryPathSuffix;
  return path;
}

std::string runApplication(const std::string& sdkRoot) {
  return joinPath(sdkRoot, nativePath(R"(Bin\PluginFormTest.exe)"));
}

std::string fillProjectFile(std::string text, const SubstitutionValues& values) {
  replaceAllIn(text, kProjectGuidPlaceholder, values.projectGuid);
  replaceAllIn(text, "{projectname}", values.projectNameInUse);
  replaceAllIn(text, "{binDir}", values.pluginDestinationDir);
  replaceAllIn(text, "{serialnumber}", values.serialNumber);
  replaceAllIn(text, "{frameworkType}", "pf" + values.guiFramework);
  replaceAllIn(text, "{pluginname}", values.projectName);
  replaceAllIn(text, "{runapplication}", runApplication(values.sdkRoot));
  replaceAllIn(text, "{runpath}", values.hostBinDir);
  if (values.isDelphi) {
    replaceAllIn(text, "{incpath}", includePath(true, values.projectsVariableSet));
    return text;  // Delphi project files keep {libpath} and {ProjectFileList}
  }
  replaceAllIn(text, "{ProjectFileList}",
               projectFileListEntry(values.templateInfo, values.anyLocalAction, values.isDialog));
  replaceAllIn(text, "{incpath}", includePath(false, values.projectsVariableSet));
  replaceAllIn(text, "{libpath}", libraryPath(values.templateInfo, values.projectsVariableSet));
  return text;
}

std::string fillDialogFile(std::string text, const SubstitutionValues& values) {
  replaceAllIn(text, "{serialnumber}", values.serialNumber);
  replaceAllIn(text, "{projectname}", values.projectNameInUse);
  replaceAllIn(text, "{frameworkType}", "pf" + values.guiFramework);
  replaceAllIn(text, "{pluginname}", values.projectNameInUse);
  return text;
}

}  // namespace vlm
