#pragma once
// Values that the generated files quote, name or read as code, beyond what the main source's
// setting values need (ValueRules): the GUI framework, the DLL destination directory, the
// characters each field may hold and the names the template's own files keep. Each check returns
// why the value cannot be written, or nothing; a reason reads on after the value.
#include <optional>
#include <string>
#include <string_view>

#include "templates/CompilerTargets.h"

namespace vlm {

// The start-up value of the GUI framework: none chosen yet. The window and vlm-create put the
// compiler's framework in its place when the dialog project is made.
inline constexpr std::string_view kNoFrameworkChosen = "-";

// The GUI framework: the one the target offers, or none chosen yet. A framework the target does
// not offer is refused, in a plugin-only request as well, rather than silently ignored.
std::optional<std::string> frameworkProblem(std::string_view framework, const CompilerTarget& target);

// A text that lands in the Windows-1252 project files as a file name, an identifier or in option
// and section files that hold no escapes: every character is one Windows-1252 holds.
std::optional<std::string> codePageProblem(std::string_view text);

// The DLL destination directory: a directory Windows can hold, written into the project files as
// it is, with $(NAME) macros the build tools resolve. Refused: a character outside Windows-1252,
// one a Windows name cannot hold (a quotation mark among them, which would end the quoted
// options of a .cfg file), and a "$(" that opens no macro.
std::optional<std::string> destinationDirectoryProblem(std::string_view directory);

// The project name as the project files write it: a "$(" in it would be read as a macro by the
// build tools of every target, wherever the name is part of a path.
std::optional<std::string> projectNameMacroProblem(std::string_view name);

// A project name in use (the name, or the name followed by "Dialog") that is the name of a file
// the template trees of the run keep (PluginActions.cpp, PluginSettingsDialog.h ...): the
// project's own files would replace that file. Compared without regard to ASCII letter case.
std::optional<std::string> templateFileNameProblem(std::string_view nameInUse, const CompilerTarget& target,
                                                   bool createPluginProject, bool createDialogProject);

}  // namespace vlm
