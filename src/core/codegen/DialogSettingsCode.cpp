#include "codegen/DialogSettingsCode.h"

#include <algorithm>

#include "base/CodePage.h"
#include "base/Text.h"
#include "codegen/DefaultSettings.h"
#include "codegen/LiteralEscaping.h"
#include "codegen/NumberLiterals.h"

namespace vlm {
namespace {

constexpr std::string_view kNoSettingsText = "This plugin declares no settings.";

// The comment line that opens each part of the code
constexpr std::string_view kReadsComment =
    "Each declared setting, read with its type; the default value stands where the host has none";
constexpr std::string_view kChecksComment =
    "Every number is checked before anything is written: one that does not parse keeps the dialog open";
constexpr std::string_view kWritesComment = "Each declared setting, written with its type";

// The lines one setting adds to the code that reads, checks and writes the values. Tokens:
// {id} the edit, {name} the setting's name and {default} its default value as literals of the
// language. An empty check: the type needs none.
struct TypedLines {
  std::string_view read;
  std::string_view check;
  std::string_view write;
};

// Where the rows of a dialog go, in the framework's units: row i's edit at firstTop + i * rowStep,
// its label labelDrop lower; the buttons buttonGap below the last row (the line that says there
// are no settings counts as one), the dialog's height bottom below the buttons' top.
struct Layout {
  int firstTop;
  int rowStep;
  int labelDrop;
  int buttonGap;
  int bottom;
};

// One framework's table. Tokens besides those of TypedLines: {label} the label's identifier,
// {caption} the label's text as a string of the file it lands in, {top} and {labelTop} the row's
// edit and label positions, {number} the edit's resource number.
struct FrameworkTable {
  DialogFramework framework;
  Layout layout;
  TypedLines integer;
  TypedLines floating;
  TypedLines string;
  std::string_view comment;    // prefix of a comment line in the code
  std::string_view codeIndent;
  std::string_view ids;        // MFC: resource.h; empty elsewhere
  std::string_view fields;     // Winforms, VCL: the class's members; empty for MFC
  std::string_view noSettingsFields;
  std::string_view controls;   // .rc, .dfm, or InitializeComponent
  std::string_view noSettingsControls;
  std::string_view controlsPlaceholder;
};

constexpr std::string_view kDfmRow =
    "  object {label}: TLabel\r\n"
    "    Left = 16\r\n"
    "    Top = {labelTop}\r\n"
    "    Width = 120\r\n"
    "    Height = 13\r\n"
    "    AutoSize = False\r\n"
    "    Caption = {caption}\r\n"
    "  end\r\n"
    "  object {id}: TEdit\r\n"
    "    Left = 144\r\n"
    "    Top = {top}\r\n"
    "    Width = 161\r\n"
    "    Height = 21\r\n"
    "  end";

constexpr std::string_view kDfmNoSettings =
    "  object LabelNoSettings: TLabel\r\n"
    "    Left = 16\r\n"
    "    Top = {labelTop}\r\n"
    "    Width = 289\r\n"
    "    Height = 13\r\n"
    "    AutoSize = False\r\n"
    "    Caption = {caption}\r\n"
    "  end";

const FrameworkTable kTables[] = {
    {DialogFramework::Mfc,
     {28, 20, 2, 26, 22},
     {"ShowInt({id}, values.ReadInt({name}, {default}));", "if (!CheckInt({id}, {name}))\r\n        return;",
      "values.WriteInt({name}, IntOf({id}));"},
     {"ShowDouble({id}, values.ReadDouble({name}, {default}));",
      "if (!CheckDouble({id}, {name}))\r\n        return;", "values.WriteDouble({name}, DoubleOf({id}));"},
     {"ShowString({id}, values, {name}, {default});", "", "WriteText(values, {name}, {id});"},
     "// ",
     "    ",
     "#define {id} {number}",
     "",
     "",
     "    LTEXT           {caption},IDC_STATIC,8,{labelTop},60,8\r\n"
     "    EDITTEXT        {id},72,{top},160,14,ES_AUTOHSCROLL",
     "    LTEXT           {caption},IDC_STATIC,8,{labelTop},224,8",
     "{dialogSettingControls}"},
    {DialogFramework::Winforms,
     {40, 28, 3, 12, 36},
     {"ShowInt({id}, values.ReadInt({name}, {default}));", "if (!CheckInt({id}, {name}))\r\n                return;",
      "values.WriteInt({name}, Int32::Parse({id}->Text));"},
     {"ShowDouble({id}, values.ReadDouble({name}, {default}));",
      "if (!CheckDouble({id}, {name}))\r\n                return;",
      "values.WriteDouble({name}, Double::Parse({id}->Text));"},
     {"ShowString({id}, values, {name}, {default});", "", "WriteText(values, {name}, {id});"},
     "// ",
     "            ",
     "",
     "        Label^   {label};\r\n        TextBox^ {id};",
     "        Label^   labelNoSettings;",
     "            {label} = gcnew Label();\r\n"
     "            {label}->Text     = {caption};\r\n"
     "            {label}->Location = Drawing::Point(12, {labelTop});\r\n"
     "            {label}->Size     = Drawing::Size(120, 16);\r\n"
     "            {id} = gcnew TextBox();\r\n"
     "            {id}->Location = Drawing::Point(136, {top});\r\n"
     "            {id}->Size     = Drawing::Size(144, 20);\r\n"
     "            Controls->Add({label});\r\n"
     "            Controls->Add({id});",
     "            labelNoSettings = gcnew Label();\r\n"
     "            labelNoSettings->Text     = {caption};\r\n"
     "            labelNoSettings->Location = Drawing::Point(12, {labelTop});\r\n"
     "            labelNoSettings->AutoSize = true;\r\n"
     "            Controls->Add(labelNoSettings);",
     "{dialogSettingControls}"},
    {DialogFramework::VclCpp,
     {40, 28, 4, 16, 37},
     {"{id}->Text = IntToStr(values.ReadInt({name}, {default}));",
      "if (!CheckInt({id}, {name}))\r\n        return;", "values.WriteInt({name}, StrToInt({id}->Text));"},
     {"{id}->Text = FloatToStr(values.ReadDouble({name}, {default}));",
      "if (!CheckDouble({id}, {name}))\r\n        return;", "values.WriteDouble({name}, StrToFloat({id}->Text));"},
     {"{id}->Text = ReadText(values, {name}, {default});", "",
      "values.WriteString({name}, WideString({id}->Text).c_bstr());"},
     "// ",
     "    ",
     "",
     "    TLabel*  {label};\r\n    TEdit*   {id};",
     "    TLabel*  LabelNoSettings;",
     kDfmRow,
     kDfmNoSettings,
     "{dialogSettingObjects}"},
    {DialogFramework::VclDelphi,
     {40, 28, 4, 16, 37},
     {"{id}.Text := IntToStr(ReadSettingInt(settings, {name}, {default}));",
      "if not CheckInt({id}, {name}) then\r\n    exit;", "WriteSettingInt(settings, {name}, StrToInt({id}.Text));"},
     {"{id}.Text := FloatToStr(ReadSettingDouble(settings, {name}, {default}));",
      "if not CheckDouble({id}, {name}) then\r\n    exit;",
      "WriteSettingDouble(settings, {name}, StrToFloat({id}.Text));"},
     {"{id}.Text := ReadSettingString(settings, {name}, {default});", "",
      "WriteSettingString(settings, {name}, {id}.Text);"},
     "// ",
     "  ",
     "",
     "    {label} : TLabel;\r\n    {id} : TEdit;",
     "    LabelNoSettings : TLabel;",
     kDfmRow,
     kDfmNoSettings,
     "{dialogSettingObjects}"},
};

static_assert(std::size(kTables) == 4, "one table per framework");

const FrameworkTable& tableOf(DialogFramework framework) {
  return *std::find_if(std::begin(kTables), std::end(kTables),
                       [framework](const FrameworkTable& table) { return table.framework == framework; });
}

bool isDelphi(DialogFramework framework) { return framework == DialogFramework::VclDelphi; }

// The identifiers of one setting's controls: the setting's variable with its first letter in upper
// case after the framework's prefixes.
struct ControlNames {
  std::string label;
  std::string edit;
};

ControlNames controlNamesOf(DialogFramework framework, const DeclaredSetting& setting) {
  std::string suffix = setting.variable;
  if (!suffix.empty()) suffix[0] = upperAscii(suffix[0]);
  switch (framework) {
    case DialogFramework::Mfc: return {"", "IDC_" + toUpperAscii(suffix)};
    case DialogFramework::Winforms: return {"label" + suffix, "edit" + suffix};
    case DialogFramework::VclCpp:
    case DialogFramework::VclDelphi: break;
  }
  return {"Label" + suffix, "Edit" + suffix};
}

// A setting name or string value as a literal of the framework's language: wide in C++, where
// every string the dialog hands on is wide.
std::string literalOf(DialogFramework framework, std::string_view text) {
  return isDelphi(framework) ? GetDelphiStringLiteral(text) : GetCppWideStringLiteral(text);
}

std::string defaultOf(DialogFramework framework, const GridRow& row) {
  switch (typeOf(row)) {
    case SettingType::Integer:
    case SettingType::Double: return numberLiteral(row.second, isDelphi(framework));
    case SettingType::String: break;
  }
  return literalOf(framework, row.second);
}

// A label's text as a string of the file it lands in, quote marks included.
std::string captionOf(DialogFramework framework, std::string_view text) {
  switch (framework) {
    case DialogFramework::Mfc: return resourceLabelLiteral(text);
    case DialogFramework::Winforms: return "L\"" + escapeCppWideString(text) + "\"";
    case DialogFramework::VclCpp:
    case DialogFramework::VclDelphi: break;
  }
  return "'" + escapeDelphiString(text) + "'";
}

const TypedLines& linesOf(const FrameworkTable& table, const GridRow& row) {
  switch (typeOf(row)) {
    case SettingType::Integer: return table.integer;
    case SettingType::Double: return table.floating;
    case SettingType::String: break;
  }
  return table.string;
}

// The first resource number of the settings' edits (the template's own controls are below it).
constexpr int kFirstEditNumber = 1100;

class BlockWriter {
 public:
  BlockWriter(DialogFramework framework, const std::vector<DeclaredSetting>& settings)
      : framework_(framework), table_(tableOf(framework)), settings_(settings) {}

  std::vector<DialogBlock> blocks() const {
    const Layout& layout = table_.layout;
    const int rows = std::max<int>(1, static_cast<int>(settings_.size()));
    const int buttonTop = layout.firstTop + rows * layout.rowStep + layout.buttonGap;
    std::vector<DialogBlock> out = {
        {"{dialogSettingReads}", code(&TypedLines::read, kReadsComment)},
        {"{dialogSettingChecks}", code(&TypedLines::check, kChecksComment)},
        {"{dialogSettingWrites}", code(&TypedLines::write, kWritesComment)},
        {"{dialogHeight}", std::to_string(buttonTop + layout.bottom)},
        {"{dialogButtonTop}", std::to_string(buttonTop)},
    };
    if (!table_.ids.empty()) {
      out.push_back({"{dialogSettingIds}", perSetting(table_.ids, "// " + std::string(kNoSettingsText))});
    }
    if (!table_.fields.empty()) {
      out.push_back({"{dialogSettingFields}", perSetting(table_.fields, std::string(table_.noSettingsFields))});
    }
    out.push_back({std::string(table_.controlsPlaceholder), controls()});
    return out;
  }

 private:
  // The tokens of setting i filled into a line pattern.
  std::string fill(std::string_view pattern, std::size_t i) const {
    const DeclaredSetting& setting = settings_[i];
    const ControlNames names = controlNamesOf(framework_, setting);
    const Layout& layout = table_.layout;
    const int top = layout.firstTop + static_cast<int>(i) * layout.rowStep;
    const std::string values[] = {
        names.edit,
        names.label,
        literalOf(framework_, setting.row.first),
        defaultOf(framework_, setting.row),
        captionOf(framework_, setting.row.first + ":"),
        std::to_string(top),
        std::to_string(top + layout.labelDrop),
        std::to_string(kFirstEditNumber + static_cast<int>(i)),
    };
    return fillPlaceholders(pattern, {{"{id}", values[0]},
                                      {"{label}", values[1]},
                                      {"{name}", values[2]},
                                      {"{default}", values[3]},
                                      {"{caption}", values[4]},
                                      {"{top}", values[5]},
                                      {"{labelTop}", values[6]},
                                      {"{number}", values[7]}});
  }

  // A line per setting of the pattern, or the text for no settings.
  std::string perSetting(std::string_view pattern, const std::string& none) const {
    if (settings_.empty()) return none;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < settings_.size(); ++i) lines.push_back(fill(pattern, i));
    return joinCrLfOpen({lines.begin(), lines.end()});
  }

  std::string code(std::string_view TypedLines::*part, std::string_view comment) const {
    const std::string indent(table_.codeIndent);
    if (settings_.empty()) return indent + std::string(table_.comment) + "The plugin declares no settings";
    std::vector<std::string> lines = {indent + std::string(table_.comment) + std::string(comment)};
    for (std::size_t i = 0; i < settings_.size(); ++i) {
      const std::string_view pattern = linesOf(table_, settings_[i].row).*part;
      if (!pattern.empty()) lines.push_back(indent + fill(pattern, i));
    }
    return joinCrLfOpen({lines.begin(), lines.end()});
  }

  std::string controls() const {
    if (!settings_.empty()) return perSetting(table_.controls, "");
    const int labelTop = table_.layout.firstTop + table_.layout.labelDrop;
    return fillPlaceholders(table_.noSettingsControls,
                            {{"{caption}", captionOf(framework_, kNoSettingsText)},
                             {"{labelTop}", std::to_string(labelTop)}});
  }

  DialogFramework framework_;
  const FrameworkTable& table_;
  const std::vector<DeclaredSetting>& settings_;
};

}  // namespace

std::optional<DialogFramework> dialogFrameworkFor(std::string_view frameworkName, bool isDelphi) {
  if (frameworkName == "MFC") return DialogFramework::Mfc;
  if (frameworkName == "Winforms") return DialogFramework::Winforms;
  if (frameworkName == "VCL") return isDelphi ? DialogFramework::VclDelphi : DialogFramework::VclCpp;
  return std::nullopt;
}

std::vector<DialogBlock> GetDialogSettingsBlocks(DialogFramework framework,
                                                 const std::vector<DeclaredSetting>& settings) {
  return BlockWriter(framework, settings).blocks();
}

std::string resourceLabelLiteral(std::string_view text) {
  if (characterOutsideAnsiCodePage(text)) return "L\"" + escapeResourceWideString(text) + "\"";
  return "\"" + escapeResourceString(text) + "\"";
}

}  // namespace vlm
