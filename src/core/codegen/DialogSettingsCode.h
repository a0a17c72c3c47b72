#pragma once
// The parts of a settings dialog that follow the declared settings: one labelled edit per setting
// (the list and order of DeclaredSettings), filled with the setting's typed value when the dialog
// opens (the request's default where the host has none) and written back typed on OK, after every
// number has been checked. A number that does not parse names its setting in a message and keeps
// the dialog open. Without declared settings the dialog says that the plugin declares none.
//
// Each framework has its own table of placeholders, one per part of its template files; every
// setting adds its own lines (no alignment across lines), so that a setting added later is a
// local change that a regeneration merges beside the developer's edits. Names land escaped for
// the file they land in: C++ and Pascal literals, resource script (.rc) and form file (.dfm)
// strings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/NewSettingsCode.h"

namespace vlm {

// MFC (Visual C++), Winforms (C++/CLI), VCL in C++Builder and VCL in Delphi.
enum class DialogFramework { Mfc, Winforms, VclCpp, VclDelphi };

// The framework of a dialog template: the compiler target's framework name ("MFC", "Winforms",
// "VCL") and its language; none for a name outside these.
std::optional<DialogFramework> dialogFrameworkFor(std::string_view frameworkName, bool isDelphi);

// One placeholder of a dialog template and the text it is filled with. The text ends without a
// line end where it spans lines: the placeholder stands on a line of its own in the template.
struct DialogBlock {
  std::string placeholder;
  std::string text;
};

// Every placeholder of the framework's dialog templates, in a fixed order:
//   all:       {dialogSettingReads} {dialogSettingChecks} {dialogSettingWrites}
//              {dialogHeight} {dialogButtonTop}
//   MFC:       {dialogSettingIds} (resource.h), {dialogSettingControls} (.rc)
//   Winforms:  {dialogSettingFields}, {dialogSettingControls} (PluginSettingsForm.h)
//   VCL:       {dialogSettingFields} (.h, .pas), {dialogSettingObjects} (.dfm)
std::vector<DialogBlock> GetDialogSettingsBlocks(DialogFramework framework,
                                                 const std::vector<DeclaredSetting>& settings);

// The text of a dialog's label, "Name:", inside the quote marks of a resource script: escaped as
// resource strings are; a name with a character outside Windows-1252 as a wide string L"..." with
// \x escapes of four hexadecimal digits (quote marks included in both cases).
std::string resourceLabelLiteral(std::string_view text);

}  // namespace vlm
