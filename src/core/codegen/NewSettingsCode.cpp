/*
 * Turns the device and channel settings of a project into source text that reads them, in C++ or
 * in Delphi. DeclaredSettings runs first: it drops blank and repeated names and fixes one variable
 * name per setting. Both generators walk that list in its order, pick the read call by typeOf and
 * write the row's default as a literal of their language. No state is kept between calls.
 */
#include "codegen/NewSettingsCode.h"

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "codegen/DefaultSettings.h"
#include "codegen/NumberLiterals.h"

namespace vlm {

namespace {

bool isIdentifierCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string variableFor(std::string_view name) {
  std::string variable = "setting";
  for (char c : name) {
    if (!isIdentifierCharacter(c)) continue;
    // Size 7 is the bare prefix "setting", so only the first kept character is raised and later
    // ones keep their case: "frame rate" gives settingFramerate. A name without a usable character
    // leaves just "setting".
    variable += variable.size() == 7 ? upperAscii(c) : c;
  }
  return variable;
}

}  // namespace

SettingType typeOf(const GridRow& row) {
  const std::string type = GetValueType(row.second);
  if (type == "integer") return SettingType::Integer;
  if (type == "double") return SettingType::Double;
  // Whatever is neither integer nor double is read as a string, so a row always has a type.
  return SettingType::String;
}

std::vector<DeclaredSetting> DeclaredSettings(const ProjectRequest& request) {
  std::vector<DeclaredSetting> settings;
  std::set<std::string> names;
  std::set<std::string> variables;
  for (const std::vector<GridRow>* rows : {&request.deviceSettingRows, &request.channelSettingRows}) {
    for (const GridRow& row : *rows) {
      // The insert both tests and records the name. The first row wins, so a device setting hides
      // a channel setting of the same name, default included. Names compare exactly here: Rate and
      // rate both stay.
      if (isBlank(row.first) || !names.insert(row.first).second) continue;
      std::string variable = variableFor(row.first);
      // Numbers are appended to this first form, not to the last try: Rate, rate and RATE become
      // settingRate, settingRate2 and settingRATE3, the last because settingrate2 is taken too.
      const std::string base = variable;
      // Delphi reads identifiers without regard to letter case: so are they compared here
      for (int number = 2; !variables.insert(toLowerAscii(variable)).second; ++number) {
        variable = base + std::to_string(number);
      }
      settings.push_back({row, variable});
    }
  }
  return settings;
}

std::string GetCppNewSettingsCode(const std::vector<DeclaredSetting>& settings) {
  const std::string indent(8, ' ');
  std::string out;
  // Without settings not even the heading comment is written.
  if (settings.empty()) return out;
  out += indent + "// The declared settings, each read with its type; the default value stands where the\r\n";
  out += indent + "// server sends none\r\n";
  for (const DeclaredSetting& setting : settings) {
    const std::string name = GetCppStringLiteral(setting.row.first);
    switch (typeOf(setting.row)) {
      case SettingType::Integer:
        out += indent + "const __int32 " + setting.variable + " = reader.ReadInt(" + name + ", " +
               numberLiteral(setting.row.second, false) + ");\r\n";
        break;
      case SettingType::Double:
        out += indent + "const double " + setting.variable + " = reader.ReadDouble(" + name + ", " +
               numberLiteral(setting.row.second, false) + ");\r\n";
        break;
      case SettingType::String:
        // Not const like the numbers: the generated code fills it through its address, or assigns
        // the default when the read returns false.
        out += indent + "CComBSTR " + setting.variable + ";\r\n";
        out += indent + "if (!reader.ReadString(" + name + ", &" + setting.variable + "))\r\n";
        out += indent + "    " + setting.variable + " = " + GetCppWideStringLiteral(setting.row.second) + ";\r\n";
        break;
    }
  }
  return out;
}

// Without column alignment: a setting added later adds its lines and changes no other line, so
// that a regeneration merges beside the developer's edits.
std::string GetDelphiNewSettingsProcedure(const std::vector<DeclaredSetting>& settings) {
  std::string out = joinCrLf({
      "",
      "//",
      "// ReadNewSettings reads the settings of the device, each with its type; the default value",
      "// stands where the server sends none",
      "//",
      "procedure ReadNewSettings(settings : TPluginSettings);",
  });
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const DeclaredSetting& setting = settings[i];
    const char* type = typeOf(setting.row) == SettingType::Integer  ? "Integer"
                       : typeOf(setting.row) == SettingType::Double ? "Double"
                                                                     : "WideString";
    // One "var" opens the section, so only the first declaration carries it. With no settings none
    // is written, as Delphi rejects an empty var section, yet the procedure stays whole and
    // callable.
    out += std::string(i == 0 ? "var " : "    ") + setting.variable + " : " + type + ";\r\n";
  }
  out += "begin\r\n";
  for (const DeclaredSetting& setting : settings) {
    const std::string name = GetDelphiStringLiteral(setting.row.first);
    std::string read;
    switch (typeOf(setting.row)) {
      // The flag true asks for Delphi literals: a default of 0x1F is written $1F here and 0x1F in
      // the C++ reads.
      case SettingType::Integer: read = "settings.ReadInt(" + name + ", " + numberLiteral(setting.row.second, true) + ")"; break;
      case SettingType::Double:
        read = "settings.ReadDouble(" + name + ", " + numberLiteral(setting.row.second, true) + ")";
        break;
      case SettingType::String:
        read = "settings.ReadString(" + name + ", " + GetDelphiStringLiteral(setting.row.second) + ")";
        break;
    }
    out += "  " + setting.variable + " := " + read + ";\r\n";
  }
  out += "  {$Message Hint 'Enter code to handle new settings'}\r\n";
  out += "end;\r\n";
  return out;
}

}  // namespace vlm
