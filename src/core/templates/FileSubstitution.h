#pragma once
// Placeholder substitution in project-named files and in the other files of a dialog project.
#include <string>
#include <string_view>

#include "codegen/DialogSettingsCode.h"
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
  // A dialog project's parts that follow the declared settings, escaped for the files they land
  // in already (taken as they are by every file kind)
  std::vector<DialogBlock> dialogBlocks;
};

// The project GUID of project files.
inline constexpr std::string_view kProjectGuidPlaceholder = "{projectguid}";

// Each fills every placeholder of its kind of file in one pass over the template's bytes, in the
// code page in which template files are read and written (CodePage.h), and returns the filled
// file's bytes: the template's bytes stay as they are (fillPlaceholdersInAnsi), and a value is
// inserted once, encoded for the code page, and never scanned again, so a value holding the text
// of a placeholder arrives as typed. The values are taken as they are otherwise (FileKindEscaping
// escapes them for the file). Every file of a dialog project gets the dialog blocks besides (its
// resource script is project-named).
std::string fillProjectFile(std::string_view bytes, const SubstitutionValues& values);
std::string fillDialogFile(std::string_view bytes, const SubstitutionValues& values);

// The entry that names PluginActions.cpp in a C++ project file, or empty.
std::string projectFileListEntry(const TemplateInfo& templateInfo, bool anyLocalAction, bool isDialog);
std::string includePath(bool isDelphi, bool projectsVariableSet);
std::string libraryPath(const TemplateInfo& templateInfo, bool projectsVariableSet);
// The test host the project files start: the SDK root's Bin\PluginFormTest.exe.
std::string runApplication(const std::string& sdkRoot);

}  // namespace vlm
