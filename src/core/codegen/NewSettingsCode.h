#pragma once
// The code that reads the declared settings when new settings arrive: one typed read per
// setting (device settings first, then channel settings), with the setting's default value as
// the value the read falls back on. C++: the lines inside PluginDeviceObject::NewSettings of
// the settings loop templates ({newsettings}); Delphi: the procedure ReadNewSettings that the
// media data loop calls after the first settings and after every peNewSettings.
#include <string>
#include <vector>

#include "request/ProjectRequest.h"

namespace vlm {

// One declared setting: its row, and the name of the variable the generated code reads it into.
struct DeclaredSetting {
  GridRow row;
  std::string variable;
};

// The value type of a row, as the default settings function writes it (GetValueType).
enum class SettingType { Integer, Double, String };
SettingType typeOf(const GridRow& row);

// The settings whose names are not blank, device rows first; a name that comes twice is read
// once. Variables are "setting" and the name's letters, digits and underscores, with the first
// letter in upper case, numbered where two would be the same without regard to letter case.
std::vector<DeclaredSetting> DeclaredSettings(const ProjectRequest& request);

// C++: one read per setting, each line indented by eight blanks and ending with CR LF.
std::string GetCppNewSettingsCode(const std::vector<DeclaredSetting>& settings);

// Delphi: the whole procedure ReadNewSettings, ending with "end;" and CR LF.
std::string GetDelphiNewSettingsProcedure(const std::vector<DeclaredSetting>& settings);

}  // namespace vlm
