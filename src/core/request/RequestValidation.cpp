/*
 * Checks a request against a compiler target and returns its problems in the order of the
 * request's fields. Control characters are looked for first, because the later checks of a text
 * field skip it once it has a problem, and the grid checks skip such a row. The checks share one
 * growing list, which is both their result and their memory of what was already reported, so their
 * order decides which reason the user sees. Rules about a single value come from the helper
 * headers; this code picks the values they apply to and words the messages.
 */
#include "request/RequestValidation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Text.h"
#include "request/LanguageIdentifiers.h"
#include "request/ValueRules.h"
#include "request/WindowsFileNames.h"
#include "request/WrittenValueRules.h"

namespace vlm {
namespace {

using Problems = std::vector<RequestProblem>;
using TextField = std::string ProjectRequest::*;
using GridField = std::vector<GridRow> ProjectRequest::*;

// The text fields, with the words that name them in a message.
struct TextFieldInfo {
  // The key stored in a problem. hasProblem and fieldOrder compare it as text, so it must be
  // spelled the same in the tables and in the checks.
  const char* field;
  // A pointer to member, so that one check can serve several fields of the request.
  TextField member;
  const char* words;
};

// A text field without a row here gets no control character check and cannot be looked up by
// infoOf.
constexpr TextFieldInfo kTextFields[] = {
    {"compiler",             &ProjectRequest::compiler,             "compiler"},
    {"guiFramework",         &ProjectRequest::guiFramework,         "GUI framework"},
    {"projectName",          &ProjectRequest::projectName,          "project name"},
    {"projectDirectory",     &ProjectRequest::projectDirectory,     "project directory"},
    {"pluginDestinationDir", &ProjectRequest::pluginDestinationDir, "DLL destination directory"},
    {"pluginName",           &ProjectRequest::pluginName,           "plugin name"},
    {"serialNumber",         &ProjectRequest::serialNumber,         "serial number"},
    {"pluginCategory",       &ProjectRequest::pluginCategory,       "plugin category"},
    {"pluginDescription",    &ProjectRequest::pluginDescription,    "plugin description"},
    {"videoChannels",        &ProjectRequest::videoChannels,        "number of video channels"},
    {"inputChannels",        &ProjectRequest::inputChannels,        "number of input channels"},
    {"outputChannels",       &ProjectRequest::outputChannels,       "number of output channels"},
};

// The same for the grids, whose problems also carry a row and a column.
struct GridFieldInfo {
  const char* field;
  GridField member;
  const char* words;          // "device setting"
  bool isSettings;            // settings (name, value) or resolutions (width, height)
};

constexpr GridFieldInfo kGridFields[] = {
    {"deviceSettingRows",  &ProjectRequest::deviceSettingRows,  "device setting",  true},
    {"channelSettingRows", &ProjectRequest::channelSettingRows, "channel setting", true},
    {"resolutionRows",     &ProjectRequest::resolutionRows,     "resolution",      false},
};

// The most characters the SDK's device properties hold, without the closing NUL.
struct LengthLimit {
  TextField member;
  // The longest length still accepted, measured with utf16Length and not in UTF-8 bytes.
  std::size_t limit;
};
constexpr LengthLimit kDevicePropertyLimits[] = {
    {&ProjectRequest::pluginName, 127},
    {&ProjectRequest::serialNumber, 63},
    {&ProjectRequest::pluginDescription, 255},
};

constexpr TextField kChannelFields[] = {&ProjectRequest::videoChannels, &ProjectRequest::inputChannels,
                                        &ProjectRequest::outputChannels};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The member must have a row in kTextFields: the result of the search is dereferenced without a
// test.
const TextFieldInfo& infoOf(TextField member) {
  return *std::find_if(std::begin(kTextFields), std::end(kTextFields),
                       [member](const TextFieldInfo& info) { return info.member == member; });
}

// The first control character of the text: codes 0 to 31, 127 and the C1 controls 128 to 159.
std::optional<char32_t> controlCharacter(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    // Testing the unsigned value matters: as a signed char, a byte of 0x80 or above would be
    // negative and count as less than 32.
    if (byte < 32 || byte == 127) return byte;
    // U+0080 to U+009F are the two bytes C2 80 to C2 9F in UTF-8
    if (byte == 0xC2 && pos + 1 < text.size()) {
      const unsigned char next = static_cast<unsigned char>(text[pos + 1]);
      // After the lead byte C2 the second byte equals the code itself: C2 85 is U+0085, reported
      // as 133.
      if (next >= 0x80 && next <= 0x9F) return next;
    }
  }
  return std::nullopt;
}

// Gives the code in decimal, with a name for the common ones: a line feed reads "10, a line end".
std::string controlCharacterReason(char32_t code) {
  std::string name = code == '\n' || code == '\r' ? ", a line end" : code == '\t' ? ", a tab" : "";
  return "holds the control character " + std::to_string(code) + name +
         ": it takes one line of printable characters";
}

// Serves one run: the list is moved out at the end. It holds references, so the request and the
// target must outlive it.
class Validation {
 public:
  Validation(const ProjectRequest& request, const CompilerTarget& target)
      : request_(request), target_(target) {}

  Problems run() {
    // These two loops must stay first. A field or row with a control character is then left alone
    // by the later checks, whose messages quote values as they are.
    for (const TextFieldInfo& info : kTextFields) checkControlCharacters(info);
    for (const GridFieldInfo& info : kGridFields) checkGridControlCharacters(info);
    checkProjectName();
    // Comes after checkProjectName, so a name refused there is not examined again, and before the
    // length check, so a serial number the code page cannot hold is not also called too long.
    checkWrittenValues();
    checkProjectDirectory();
    checkCategory();
    checkDevicePropertyLengths();
    for (TextField member : kChannelFields) checkChannelCount(member);
    checkInstanceMode();
    for (const GridFieldInfo& info : kGridFields) checkGridValues(info);
    // The checks run in another order than the fields. A stable sort keeps problems of the same
    // field as they were found, which for a grid means control characters before the other
    // reasons.
    std::stable_sort(problems_.begin(), problems_.end(), [](const RequestProblem& a, const RequestProblem& b) {
      return fieldOrder(a.field) < fieldOrder(b.field);
    });
    return std::move(problems_);
  }

 private:
  static std::size_t fieldOrder(const std::string& field) {
    // The order in which problems are shown. A field missing here gets the index past the end and
    // is sorted last.
    static const std::vector<std::string> order = {
        "compiler",    "guiFramework",   "projectName",      "projectDirectory", "pluginDestinationDir",
        "pluginName",  "serialNumber",   "pluginCategory",   "pluginDescription", "videoChannels",
        "inputChannels", "outputChannels", "instanceMode",   "deviceSettingRows", "channelSettingRows",
        "resolutionRows"};
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), field) - order.begin());
  }

  // Without a row the problem concerns the whole field; the column then has no meaning.
  void add(const std::string& field, std::string message, std::size_t row = RequestProblem::kNoRow,
           std::size_t column = 0) {
    problems_.push_back({field, row, column, std::move(message)});
  }

  // Asks about the field as a whole; for a grid, one bad row would answer for all, which is why
  // the grid checks use hasCellProblem.
  bool hasProblem(const std::string& field) const {
    return std::any_of(problems_.begin(), problems_.end(),
                       [&field](const RequestProblem& p) { return p.field == field; });
  }

  void checkControlCharacters(const TextFieldInfo& info) {
    if (auto c = controlCharacter(request_.*info.member)) {
      add(info.field, std::string(info.words) + " " + quoted(printable(request_.*info.member)) + " " +
                          controlCharacterReason(*c));
    }
  }

  // Looks at every row, including those checkGridValues passes over because they are not written.
  // One row can give two problems, one for each cell.
  void checkGridControlCharacters(const GridFieldInfo& info) {
    const std::vector<GridRow>& rows = request_.*info.member;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const std::string* cells[] = {&rows[row].first, &rows[row].second};
      for (std::size_t column = 0; column < 2; ++column) {
        if (auto c = controlCharacter(*cells[column])) {
          add(info.field, rowWords(info, row) + " " + cellWords(info, column) + " " +
                              quoted(printable(*cells[column])) + " " + controlCharacterReason(*c),
              row, column);
        }
      }
    }
  }

  // A text with its control characters shown as "?", for a one-line message.
  static std::string printable(std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
      // A C2 byte is tested together with the byte after it, so that a two-byte control character
      // becomes one "?". For any other character led by C2, just that byte is copied now and its
      // second byte in the next round.
      const std::size_t length = text[pos] == '\xC2' ? 2 : 1;
      if (controlCharacter(text.substr(pos, length))) {
        out += '?';
        pos += length - 1;
      } else {
        out += text[pos];
      }
    }
    return out;
  }

  // Rows are counted from 1 in messages but from 0 in the problem's `row`.
  static std::string rowWords(const GridFieldInfo& info, std::size_t row) {
    return std::string(info.words) + " " + std::to_string(row + 1);
  }

  static std::string cellWords(const GridFieldInfo& info, std::size_t column) {
    if (info.isSettings) return column == 0 ? "name" : "value";
    return column == 0 ? "width" : "height";
  }

  // Names the project's files take: the project name, and with "Dialog" for a dialog project.
  void checkProjectName() {
    // Stops at the first reason found, so a name gets at most one problem from here. The tests for
    // empty and for Windows file names come first because they hold for every target.
    const std::string& name = request_.projectName;
    if (hasProblem("projectName")) return;
    if (name.empty()) {
      add("projectName", "project name is empty: it names the project's files");
      return;
    }
    std::string words = "project name " + quoted(name);
    if (auto problem = windowsFileNameProblem(name)) {
      add("projectName", words + " cannot name files: it " + *problem);
      return;
    }
    // Depends on the target and the project kinds, so the same name can pass for one compiler and
    // fail for another.
    if (auto problem = identifierUse()) {
      add("projectName", words + " " + *problem);
      return;
    }
    // In such a list "My App" would be read as two entries.
    if (isInBlankSeparatedLists() && name.find(' ') != std::string::npos) {
      add("projectName", words + " cannot be used in the C++Builder 6 project's file lists, which "
                                 "blanks separate: it holds a blank");
      return;
    }
    // The longest addition to a file name is counted in, so a name of exactly kWindowsNameLimit -
    // kLongestFileNameSuffix characters still passes and one more is refused.
    if (utf16Length(name) + kLongestFileNameSuffix > kWindowsNameLimit) {
      add("projectName", words + " is too long: with what the project's file names add to it, they "
                                 "pass the " + std::to_string(kWindowsNameLimit) +
                                 " characters Windows allows; keep it to " +
                                 std::to_string(kWindowsNameLimit - kLongestFileNameSuffix) + " characters");
    }
  }

  // Where the target's files write the project name as an identifier: the Delphi library name
  // of both project kinds, and the namespace of a C++/CLI dialog.
  std::optional<std::string> identifierUse() const {
    const std::string& name = request_.projectName;
    struct Use {
      bool applies;
      std::string identifier;
      IdentifierLanguage language;
      const char* place;
    };
    const bool isDelphi = target_.language == TargetLanguage::Delphi;
    const bool isCppCli = target_.language == TargetLanguage::CppCli;
    // Each use is tested with the identifier as it is written, suffix included. In Delphi the name
    // "Unit" is refused for a plugin as a reserved word, while a dialog alone gives "UnitDialog",
    // which passes. A C++/CLI plugin without a dialog has no use here.
    const Use uses[] = {
        {isDelphi && request_.createPluginProject, name, IdentifierLanguage::Delphi, "the Delphi library name"},
        {isDelphi && request_.createDialogProject, name + "Dialog", IdentifierLanguage::Delphi,
         "the dialog's Delphi library name"},
        {isCppCli && request_.createDialogProject, name + "Dialog", IdentifierLanguage::Cpp,
         "the C++/CLI dialog's namespace"},
    };
    for (const Use& use : uses) {
      if (!use.applies) continue;
      if (auto problem = identifierProblem(use.identifier, use.language)) {
        return "cannot be used for " + std::string(use.place) + " " + quoted(use.identifier) + ": it " + *problem;
      }
    }
    return std::nullopt;
  }

  // A C++Builder 6 project lists its object and resource files, the project's own among them, in
  // one attribute with blanks between them.
  bool isInBlankSeparatedLists() const {
    // The target is recognised by the base name of its plugin template, even when only a dialog is
    // created. Renaming that template in the target table would silently switch this test off.
    return target_.pluginTemplate.projectBaseName == "VlmPluginBCB6" &&
           (request_.createPluginProject || request_.createDialogProject);
  }

  void checkProjectDirectory() {
    if (hasProblem("projectDirectory")) return;
    const std::string& directory = request_.projectDirectory;
    // Blanks alone count as empty and get their own message before the path rules are asked.
    if (isBlank(directory)) {
      add("projectDirectory", "project directory is empty: say where the project goes");
      return;
    }
    if (auto problem = windowsPathProblem(directory)) {
      add("projectDirectory", "project directory " + quoted(directory) + " " + *problem);
    }
  }

  void checkCategory() {
    if (hasProblem("pluginCategory")) return;
    // An exact comparison: "plugin" in small letters is refused. The message below spells the
    // categories out, so it must change together with kPluginCategories.
    if (std::find(kPluginCategories.begin(), kPluginCategories.end(), request_.pluginCategory) !=
        kPluginCategories.end()) {
      return;
    }
    add("pluginCategory", "plugin category " + quoted(request_.pluginCategory) +
                              " is not one of Plugin, IPCameraPlugin, InterfacePlugin, HardwarePlugin");
  }

  void checkDevicePropertyLengths() {
    for (const LengthLimit& limit : kDevicePropertyLimits) {
      const TextFieldInfo& info = infoOf(limit.member);
      const std::string& text = request_.*limit.member;
      // A length equal to the limit passes: a plugin name of 127 characters is accepted, one of
      // 128 is reported.
      if (hasProblem(info.field) || utf16Length(text) <= limit.limit) continue;
      add(info.field, std::string(info.words) + " is " + std::to_string(utf16Length(text)) +
                          " characters long; the device properties hold " + std::to_string(limit.limit));
    }
  }

  // The counts are kept as text in the request, so the rule judges the text as typed, not a
  // converted number.
  void checkChannelCount(TextField member) {
    const TextFieldInfo& info = infoOf(member);
    if (hasProblem(info.field)) return;
    if (auto problem = channelCountProblem(request_.*member)) {
      add(info.field, std::string(info.words) + " " + quoted(request_.*member) + " " + *problem);
    }
  }

  // A number and not a text, so no earlier check can have reported it.
  void checkInstanceMode() {
    if (request_.instanceMode < 0 || request_.instanceMode > 2) {
      add("instanceMode", "instance mode " + std::to_string(request_.instanceMode) + " is not 0, 1 or 2");
    }
  }

  // Only the rows that the main source writes: settings with a name, resolutions with both sizes.
  void checkGridValues(const GridFieldInfo& info) {
    const std::vector<GridRow>& rows = request_.*info.member;
    const bool isDelphi = target_.isDelphi;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const GridRow& cells = rows[row];
      // A control character in either cell skips the whole row; other problems of that row appear
      // once it is gone.
      if (hasCellProblem(info.field, row)) continue;
      if (info.isSettings) {
        // A setting without a name is not written, so its value does not matter.
        if (isBlank(cells.first)) continue;
        const std::string words = std::string(info.words) + " " + quoted(cells.first);
        if (auto problem = settingNameProblem(cells.first, isDelphi)) {
          add(info.field, words + ": name " + *problem, row, 0);
        }
        // Tested even when the name was refused, so one row can report both cells.
        if (auto problem = settingValueProblem(cells.second, isDelphi)) {
          add(info.field, words + ": value " + quoted(cells.second) + " " + *problem, row, 1);
        }
        continue;
      }
      // A resolution with only one size is left out of the source, so the size that is there is
      // not judged.
      if (isBlank(cells.first) || isBlank(cells.second)) continue;
      const std::string* sizes[] = {&cells.first, &cells.second};
      for (std::size_t column = 0; column < 2; ++column) {
        if (auto problem = resolutionProblem(*sizes[column])) {
          add(info.field, rowWords(info, row) + " " + cellWords(info, column) + " " + quoted(*sizes[column]) +
                              " " + *problem,
              row, column);
        }
      }
    }
  }

  // Compares the row but not the column. A problem of the whole field carries kNoRow and matches
  // no real row.
  bool hasCellProblem(const std::string& field, std::size_t row) const {
    return std::any_of(problems_.begin(), problems_.end(), [&](const RequestProblem& p) {
      return p.field == field && p.row == row;
    });
  }

  // ---- Values as the generated files write them (WrittenValueRules) ----

  void checkWrittenValues() {
    checkFramework();
    checkProjectNameInFiles();
    // Just the serial number needs this call; the project name has its code page test in
    // checkProjectNameInFiles.
    checkCodePage(&ProjectRequest::serialNumber);
    checkDestinationDirectory();
  }

  void checkFramework() {
    if (hasProblem("guiFramework")) return;
    // The target is passed along because the answer depends on the compiler as well as on the
    // framework's name.
    if (auto problem = frameworkProblem(request_.guiFramework, target_)) {
      add("guiFramework", "GUI framework " + quoted(request_.guiFramework) + " " + *problem);
    }
  }

  // The names the project's files take, as the project files write them.
  void checkProjectNameInFiles() {
    if (hasProblem("projectName")) return;
    const std::string& name = request_.projectName;
    const std::string words = "project name " + quoted(name);
    if (auto problem = codePageProblem(name)) {
      add("projectName", words + " " + *problem);
      return;
    }
    if (auto problem = projectNameMacroProblem(name)) {
      add("projectName", words + " " + *problem);
      return;
    }
    // Pairs each project kind with the name its files take: "Cam" is tested as "Cam" for the
    // plugin and as "CamDialog" for the dialog, each only if that project is created.
    const std::pair<bool, std::string> namesInUse[] = {{request_.createPluginProject, name},
                                                       {request_.createDialogProject, name + "Dialog"}};
    for (const auto& [made, nameInUse] : namesInUse) {
      if (!made) continue;
      // Both project kinds are passed, whichever name is tested. The first clash ends the check,
      // so the project name is reported once.
      if (auto problem = templateFileNameProblem(nameInUse, target_, request_.createPluginProject,
                                                 request_.createDialogProject)) {
        add("projectName", words + " cannot be used: the project's name " + quoted(nameInUse) + " " + *problem);
        return;
      }
    }
  }

  void checkCodePage(TextField member) {
    const TextFieldInfo& info = infoOf(member);
    if (hasProblem(info.field)) return;
    if (auto problem = codePageProblem(request_.*member)) {
      add(info.field, std::string(info.words) + " " + quoted(request_.*member) + " " + *problem);
    }
  }

  // Unlike the project directory, an empty value gets no message of its own here; the rule decides
  // on it.
  void checkDestinationDirectory() {
    if (hasProblem("pluginDestinationDir")) return;
    if (auto problem = destinationDirectoryProblem(request_.pluginDestinationDir)) {
      add("pluginDestinationDir", "DLL destination directory " + quoted(request_.pluginDestinationDir) + " " + *problem);
    }
  }

  const ProjectRequest& request_;
  const CompilerTarget& target_;
  Problems problems_;
};

}  // namespace

// Each call builds its own Validation, so no problems carry over from an earlier request.
std::vector<RequestProblem> validateRequest(const ProjectRequest& request, const CompilerTarget& target) {
  return Validation(request, target).run();
}

std::vector<RequestProblem> validateRequest(const ProjectRequest& request) {
  if (const CompilerTarget* target = findCompilerTarget(request.compiler)) return validateRequest(request, *target);
  // With an unknown compiler the request is still checked, against the first row of the target
  // table, so the user sees the other problems in the same pass. Those that depend on the target
  // are judged by that row's rules.
  std::vector<RequestProblem> problems = validateRequest(request, compilerTargets().front());
  // Put in front because the compiler is the first field in the order, which keeps the list sorted
  // without sorting again.
  problems.insert(problems.begin(), {"compiler", RequestProblem::kNoRow, 0,
                                     "compiler " + quoted(request.compiler) + " names no compiler target"});
  return problems;
}

// Line ends go between the messages only: no problems give an empty text, and the last message has
// none after it.
std::string problemLines(const std::vector<RequestProblem>& problems) {
  std::string out;
  for (const RequestProblem& problem : problems) {
    if (!out.empty()) out += '\n';
    out += problem.message;
  }
  return out;
}

}  // namespace vlm
