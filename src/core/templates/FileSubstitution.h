#pragma once
// Placeholder substitution in project-named files and in the other files of a dialog project.
#include <string>
#include <string_view>

#include "templates/CompilerTargets.h"

namespace vlm {

// The values one template walk fills placeholders with.
struct SubstitutionValues {
  std::string projectNameInUse;      // the project name, followed by "Dialog" in a dialog project
  std::string projectName;           // the project name alone
  std::string pluginDestinationDir;  // as entered
  std::string serialNumber;
  std::string guiFramework;
  std::string sdkRoot;
  std::string hostBinDir;
  bool projectsVariableSet = false;  // VlmProjects holds more than blanks
  bool anyLocalAction = false;
  bool isDelphi = false;
  bool isDialog = false;
  TemplateInfo templateInfo;
  std::string projectGuid;  // one fresh GUID per generated project, braces included
};

// The project GUID of project files: filled first, so that no value entered by the user is
// searched for it.
inline constexpr std::string_view kProjectGuidPlaceholder = "{projectguid}";

std::string fillProjectFile(std::string text, const SubstitutionValues& values);
std::string fillDialogFile(std::string text, const SubstitutionValues& values);

// The entry that names PluginActions.cpp in a C++ project file, or empty.
std::string projectFileListEntry(const TemplateInfo& templateInfo, bool anyLocalAction, bool isDialog);
std::string includePath(bool isDelphi, bool projectsVariableSet);
std::string libraryPath(const TemplateInfo& templateInfo, bool projectsVariableSet);
// The test host the project files start: the SDK root's Bin\PluginFormTest.exe.
std::string runApplication(const std::string& sdkRoot);

}  // namespace vlm
