// A generated project lives on: for every compiler target, vlm-create generates a project from
// the SDK beside the program, the developer (and their IDE) change it, the request changes, and
// the next run brings the project up to date without losing a line of the developer's, or writes
// nothing and says why. Every later run is first made as a dry run, which must end with the same
// exit status and write nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "DeveloperEdits.h"
#include "ProjectSnapshot.h"
#include "projectfiles/XmlReader.h"
#include "record/ProjectRecord.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// A change the developer makes in a file: the first `find` becomes `replace`.
struct Edit {
  // Relative to the project directory; applyEdit puts that directory in front.
  const char* file;
  // Must match the generated file byte for byte, tabs and CR LF included. applyEdit stops the test
  // when the text is absent.
  const char* find;
  const char* replace;
};

// One compiler of the test matrix, with the files its project consists of and the edits its IDE
// would make. The scenarios take file names and edits from here, so a new compiler needs a new row
// in kTargets rather than new test code. Only `delphi` steers a choice in the scenarios: which
// request change reaches the project file, and which line may vanish from it.
struct Target {
  // Becomes part of the gtest name, which may hold only letters, digits and underscores. The
  // display name has spaces and brackets, so it cannot serve.
  const char* testName;
  const char* displayName;
  bool delphi;
  const char* mainSource;
  const char* resavedFile;    // the XML (or, for Delphi 7, [Section]) file the IDE saves in its own layout
  // Applied in order. The last edit must be in the project file that generatorChange alters,
  // because the scenario looks for generatorMark in addUnit.back().file; for Delphi 7 that is
  // Cam.dpr.
  std::vector<Edit> addUnit;  // the developer adds the unit Helpers to the project in the IDE
};

// gtest finds this through argument-dependent lookup and shows the name in its messages. Without
// it the struct would be printed as raw bytes.
void PrintTo(const Target& target, std::ostream* out) { *out << target.displayName; }

// clang-format off
const Edit kVcprojAddUnit = {"Cam.vcproj",
    "\t\t\t<File\r\n\t\t\t\tRelativePath=\"$(VLMSDKPATH)",
    "\t\t\t<File\r\n\t\t\t\tRelativePath=\".\\Helpers.cpp\"\r\n\t\t\t\t>\r\n\t\t\t</File>\r\n"
    "\t\t\t<File\r\n\t\t\t\tRelativePath=\"$(VLMSDKPATH)"};
// The semicolon ends the uses clause, so it has to move: PluginMain gets a comma and Helpers
// becomes the last entry.
const Edit kDprAddUnit = {"Cam.dpr",
    "  PluginMain in 'PluginMain.pas';\r\n",
    "  PluginMain in 'PluginMain.pas',\r\n  Helpers in 'Helpers.pas';\r\n"};

// Each `find` text has to occur in the project generated by a plain first run. Where an IDE lists
// a unit in two places there are two edits: Delphi 2006 and 2009 change the .dpr and their XML
// file, and CBuilder 6 changes Cam.bpr twice, once for the FILE entry and once for OBJFILES. The
// second edit must leave the text of the first intact, since both replacements are looked for
// after the merge.
const std::vector<Target> kTargets = {
  {"Delphi7", "Delphi 7", true, "PluginMain.pas", "Cam.dof", {kDprAddUnit}},
  {"Delphi2006", "Delphi 2006 - BDS", true, "PluginMain.pas", "Cam.bdsproj",
   {kDprAddUnit, {"Cam.bdsproj",
     "\t\t\t<File Name=\"PluginMain.pas\" ContainerId=\"\" ModuleName=\"PluginMain\"/>\r\n",
     "\t\t\t<File Name=\"PluginMain.pas\" ContainerId=\"\" ModuleName=\"PluginMain\"/>\r\n"
     "\t\t\t<File Name=\"Helpers.pas\" ContainerId=\"\" ModuleName=\"Helpers\"/>\r\n"}}},
  {"Delphi2009", "Delphi 2009 - Codegear RAD Studio", true, "PluginMain.pas", "Cam.dproj",
   {kDprAddUnit, {"Cam.dproj",
     "\t\t<DCCReference Include=\"PluginMain.pas\"/>\r\n",
     "\t\t<DCCReference Include=\"PluginMain.pas\"/>\r\n\t\t<DCCReference Include=\"Helpers.pas\"/>\r\n"}}},
  {"VC71", "VisualC 2003 (VC 7.1)", false, "Cam.cpp", "Cam.vcproj", {kVcprojAddUnit}},
  {"VC80", "VisualC 2005 (VC 8.0)", false, "Cam.cpp", "Cam.vcproj", {kVcprojAddUnit}},
  {"VC80Managed", "VisualC 2005 (VC 8.0) C++/CLI - managed", false, "Cam.cpp", "Cam.vcproj", {kVcprojAddUnit}},
  {"VC90", "VisualC 2008 (VC 9.0)", false, "Cam.cpp", "Cam.vcproj", {kVcprojAddUnit}},
  {"VC90Managed", "VisualC 2008 (VC 9.0) C++/CLI - managed", false, "Cam.cpp", "Cam.vcproj", {kVcprojAddUnit}},
  {"CBuilder6", "CBuilder 6", false, "Cam.cpp", "Cam.bpr",
   {{"Cam.bpr",
     "      <FILE FILENAME=\"$(VLMSDKPATH)",
     "      <FILE FILENAME=\"Helpers.cpp\" FORMNAME=\"\" UNITNAME=\"Helpers\" CONTAINERID=\"CCompiler\" "
     "DESIGNCLASS=\"\" LOCALCOMMAND=\"\"/>\r\n      <FILE FILENAME=\"$(VLMSDKPATH)"},
    {"Cam.bpr",
     "<OBJFILES value=\"Cam.obj PluginActions.obj VlmRecPluginSDK.obj\"/>",
     "<OBJFILES value=\"Cam.obj PluginActions.obj VlmRecPluginSDK.obj Helpers.obj\"/>"}}},
  {"CBuilder2009", "CBuilder 2009 Codegear RAD Studio", false, "Cam.cpp", "Cam.cbproj",
   {{"Cam.cbproj",
     "\t\t<BuildConfiguration Include=\"Base\">",
     "\t\t<CppCompile Include=\"Helpers.cpp\">\r\n\t\t\t<BuildOrder>4</BuildOrder>\r\n\t\t</CppCompile>\r\n"
     "\t\t<BuildConfiguration Include=\"Base\">"}}},
};
// clang-format on

constexpr const char* kXmlFileEnds[] = {".vcproj", ".bdsproj", ".dproj", ".cbproj", ".bpr", ".user", ".local"};
// Follows from the --project-name Cam that generate() passes; the two must change together.
constexpr const char* kRecordName = "Cam.vlmproject";

// Goes by the end of the name, so Cam.vcproj counts while Cam.dof and Cam.dpr do not. The answer
// decides which files are parsed after a run and which of the two resave helpers rewrites a
// project file.
bool isXmlFile(const std::string& name) {
  for (const char* end : kXmlFileEnds) {
    if (name.ends_with(end)) return true;
  }
  return false;
}

// The project GUIDs written into the project's files (the record left out).
std::set<std::string> guidsInFiles(const fs::path& directory) {
  // Matches only GUIDs in braces. They are collected as written, so the same GUID in upper and
  // lower case would count as two.
  static const std::regex guid(R"(\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\})");
  std::set<std::string> guids;
  for (const auto& [name, state] : snapshot(directory)) {
    if (name == kRecordName) continue;
    for (std::sregex_iterator it(state.bytes.begin(), state.bytes.end(), guid), end; it != end; ++it) {
      guids.insert(it->str());
    }
  }
  return guids;
}

// gtest builds a new fixture for every scenario and target, so each one starts with its own
// scratch directory and no project. A scenario typically calls firstRun, edits files on disk, then
// calls generateChecked with a changed request and compares file contents, exit status and log.
// Exit status 0 means the project is up to date, 3 that the developer's work stands in the way.
class RegenerationScenarioTest : public ::testing::TestWithParam<Target> {
 protected:
  const Target& target() const { return GetParam(); }
  fs::path mainSource() const { return project / target().mainSource; }
  std::string logPath(const std::string& name) const { return (project / name).string(); }

  // `more` goes into the command line unquoted, so a caller can pass several options but must
  // quote values itself. --dialog is part of every request, and the record's "dialog" GUID is read
  // in the copy scenario.
  CliResult generate(const std::string& more, const fs::path& directory) const {
    return runVlmCreate("generate --compiler " + shellQuote(target().displayName) +
                            " --project-name Cam --dialog --project-dir " + shellQuote(directory.string()) + " " + more,
                        {{"VLMSDKPATH", "sdk"}});
  }

  // The run, after its dry run: the same exit status, and the dry run wrote nothing.
  CliResult generateChecked(const std::string& more, const fs::path& directory) const {
    // Taken before the dry run. For a first run the directory does not exist yet and the snapshot
    // is empty, so any file the dry run creates there is reported.
    const auto before = snapshot(directory);
    const CliResult dryRun = generate(more + " --dry-run", directory);
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and this
    // method returns a result.
    EXPECT_EQ(writtenFiles(before, snapshot(directory)), std::vector<std::string>{}) << "the dry run wrote";
    const CliResult result = generate(more, directory);
    EXPECT_EQ(dryRun.exitCode, result.exitCode) << "dry run: " << dryRun.err << "run: " << result.err;
    // Runs after refusals too, so a refused or conflicting run must also leave parseable project
    // files behind.
    expectWellFormed(directory);
    return result;
  }
  CliResult generateChecked(const std::string& more) const { return generateChecked(more, project); }

  // An ASSERT here leaves only this method, so scenarios wrap the call in ASSERT_NO_FATAL_FAILURE
  // to stop as well. An empty `directory` stands for `project`, since a default argument cannot
  // name a member.
  void firstRun(const std::string& more = "", const fs::path& directory = {}) const {
    const CliResult result = generateChecked(more, directory.empty() ? project : directory);
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }

  // Every XML file parses, and the record reads back.
  static void expectWellFormed(const fs::path& directory) {
    for (const auto& [name, state] : snapshot(directory)) {
      if (!isXmlFile(name)) continue;
      const check::XmlResult xml = check::readXml(state.bytes);
      EXPECT_TRUE(xml.document.has_value()) << name << ": " << xml.error;
    }
    // The record may rightly be missing: one scenario deletes it and then expects a refusal that
    // writes nothing.
    if (fs::exists(directory / kRecordName)) {
      EXPECT_NO_THROW(parseProjectRecord(slurp(directory / kRecordName))) << directory / kRecordName;
    }
  }

  // Replaces the line of `file` that holds `marker`, with `from` in it changed to `to`; returns
  // the developer's new line with its line end.
  std::string editLine(const std::string& file, const std::string& marker, const std::string& from,
                       const std::string& to) const {
    // Works on the whole line so that the returned text, line end included, can later be counted
    // in the merged file with lineCount. With from ", 80)" and to ", 8080) // the developer's
    // port", the rest of the line stays as generated.
    const std::string text = slurp(project / file);
    const std::string line = lineHolding(text, marker);
    EXPECT_NE(line, "") << file << " has no line with " << marker;
    const std::string edited = replacedOnce(line, from, to);
    write(project / file, replacedOnce(text, line, edited));
    return edited;
  }

  // The developer's code in place of the comment that asks for it in the handler of ZoomIn.
  std::string implementZoomIn() const {
    // The marker has the CR appended so that the action name must end the line; a longer name
    // starting with ZoomIn would not match. Only the comment itself is replaced, which keeps the
    // indentation and the CR LF.
    const std::string ask = "// Enter code to handle action ZoomIn";
    return editLine(target().mainSource, ask + "\r", ask, "ZoomLens(aSpeed); // the developer's zoom");
  }

  void applyEdit(const Edit& edit) const {
    const std::string text = slurp(project / edit.file);
    ASSERT_NE(text.find(edit.find), std::string::npos) << edit.file << " has no " << edit.find;
    write(project / edit.file, replacedOnce(text, edit.find, edit.replace));
  }

  // A change of the request that changes the project file: the first local action adds
  // PluginActions.cpp to a C++ project; a Delphi project file names the serial number.
  std::string generatorChange() const { return target().delphi ? "--serial-number SN42" : "--local-action ZoomIn"; }
  // Text that must turn up in the project file once generatorChange has been merged.
  std::string generatorMark() const { return target().delphi ? "SN42" : "PluginActions.cpp"; }

  // Must stay declared before `project`, whose initializer calls scratch.path(); members are
  // initialized in order of declaration.
  ScratchDir scratch;
  fs::path project = scratch.path() / "Cam";
};

TEST_P(RegenerationScenarioTest, HandlerCodeStaysWhenAnotherActionIsTicked) {
  ASSERT_NO_FATAL_FAILURE(firstRun("--local-action ZoomIn"));
  // Read before implementZoomIn overwrites the line. The expected ZoomOut line is derived from it,
  // so the test does not depend on the indentation a template uses.
  const std::string askForZoomIn = lineHolding(slurp(mainSource()), "// Enter code to handle action ZoomIn\r");
  const std::string askForZoomOut = replacedOnce(askForZoomIn, "ZoomIn", "ZoomOut");
  const std::string mine = implementZoomIn();
  const std::string developers = slurp(mainSource());

  const std::string request = "--local-action ZoomIn --local-action ZoomOut";
  // Calls generate directly because this is itself a dry run, and the diff on its stdout is what
  // gets checked.
  const CliResult preview = generate(request + " --dry-run --diff", project);
  EXPECT_EQ(preview.exitCode, 0) << preview.err;
  const std::string main = logPath(target().mainSource);
  EXPECT_NE(preview.out.find("--- " + main + "\n+++ " + main + "\n@@ -"), std::string::npos) << preview.out;
  // The last two characters, CR and LF, are cut off because the printed diff ends its lines with
  // LF alone.
  EXPECT_NE(preview.out.find("\n+" + askForZoomOut.substr(0, askForZoomOut.size() - 2) + "\n"), std::string::npos)
      << preview.out;

  const CliResult result = generateChecked(request);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("Merging file " + main + "\n"), std::string::npos) << result.out;
  const std::string text = slurp(mainSource());
  EXPECT_EQ(lineCount(text, mine), 1);
  // The generator still produces this comment for ZoomIn, so the merge must not bring it back
  // beside the developer's code.
  EXPECT_EQ(lineCount(text, askForZoomIn), 0);
  EXPECT_EQ(lineCount(text, askForZoomOut), 1);
  EXPECT_EQ(lostLines(developers, text, ""), std::vector<std::string>{});
}

TEST_P(RegenerationScenarioTest, EditedSettingStaysWhenASettingIsAdded) {
  ASSERT_NO_FATAL_FAILURE(firstRun("--device-setting Port=80 --device-setting Mode=1"));
  const std::string mine = editLine(target().mainSource, "Port", ", 80)", ", 8080) // the developer's port");
  const std::string developers = slurp(mainSource());

  // Port=80 is requested again unchanged. On that line only the developer's side differs from the
  // first run, so 8080 must win without a conflict, while Timeout arrives as a new line.
  const CliResult result =
      generateChecked("--device-setting Port=80 --device-setting Mode=1 --device-setting Timeout=5");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::string text = slurp(mainSource());
  EXPECT_EQ(lineCount(text, mine), 1);
  EXPECT_NE(lineHolding(text, "Mode"), "");
  EXPECT_NE(lineHolding(text, "Timeout"), "");
  EXPECT_EQ(lostLines(developers, text, ""), std::vector<std::string>{});
}

TEST_P(RegenerationScenarioTest, UnitAddedInTheIdeStaysBesideTheGeneratorsChange) {
  ASSERT_NO_FATAL_FAILURE(firstRun());
  for (const Edit& edit : target().addUnit) ASSERT_NO_FATAL_FAILURE(applyEdit(edit));

  const CliResult result = generateChecked(generatorChange());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Both sides changed the project file: the developer's entries must survive verbatim, and the
  // generator's mark must be there too.
  for (const Edit& edit : target().addUnit) {
    const std::string text = slurp(project / edit.file);
    EXPECT_NE(text.find(edit.replace), std::string::npos) << edit.file << ":\n" << text;
  }
  const std::string projectFile = slurp(project / target().addUnit.back().file);
  EXPECT_NE(projectFile.find(generatorMark()), std::string::npos) << projectFile;
}

TEST_P(RegenerationScenarioTest, ProjectFileSavedInTheIdesLayoutTakesTheGeneratorsChange) {
  ASSERT_NO_FATAL_FAILURE(firstRun());
  const fs::path file = project / target().resavedFile;
  const std::string generated = slurp(file);
  const std::string resaved = isXmlFile(target().resavedFile) ? resavedXml(generated) : resavedSections(generated);
  // If the resave changed nothing, the scenario would pass without testing a foreign layout.
  ASSERT_NE(resaved, generated);
  write(file, resaved);

  const CliResult result = generateChecked(generatorChange());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out.find("Conflicts in file "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Merging file " + file.string() + "\n"), std::string::npos) << result.out;
  const std::string merged = slurp(file);
  EXPECT_NE(merged.find(generatorMark()), std::string::npos) << merged;
  // For Delphi the new serial number replaces the placeholder in the project file, so the line
  // with that placeholder is expected to go. The C++ change only adds a file, so no such line is
  // named.
  EXPECT_EQ(lostLines(resaved, merged, target().delphi ? "Enter_Serial_Number_of_plugin" : ""),
            std::vector<std::string>{})
      << merged;
}

TEST_P(RegenerationScenarioTest, RenamedDeviceOverTheDevelopersNameIsAConflict) {
  ASSERT_NO_FATAL_FAILURE(firstRun());
  // The developer and the next request both change the same placeholder, one to PorchCam and the
  // other to Garage, so neither side can be taken silently.
  const std::string mine = editLine(target().mainSource, "Enter_Name_of_Plugin", "Enter_Name_of_Plugin", "PorchCam");
  const std::string developers = slurp(mainSource());
  // Copied now because the run with markers below rewrites the project; the --force run needs the
  // developer's files without markers.
  const fs::path copy = scratch.path() / "Copy";
  fs::copy(project, copy);
  const auto before = snapshot(project);

  const CliResult refused = generateChecked("--plugin-name Garage");
  EXPECT_EQ(refused.exitCode, 3);
  EXPECT_EQ(writtenFiles(before, snapshot(project)), std::vector<std::string>{});
  const std::string main = logPath(target().mainSource);
  // Each search starts where the previous one ended, and a search from npos yields npos. The
  // single ASSERT on generatorSide therefore covers all three headings and their order.
  const std::size_t conflict = refused.err.find("conflict in " + main + ", ");
  const std::size_t developerSide = refused.err.find("  developer:\n", conflict);
  const std::size_t generatorSide = refused.err.find("  generator:\n", developerSide);
  ASSERT_NE(generatorSide, std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find(mine.substr(0, mine.size() - 2) + "\n", developerSide), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("Garage", generatorSide), std::string::npos) << refused.err;

  const CliResult marked = generateChecked("--plugin-name Garage --conflicts markers");
  // Still 3 although files are written: the markers leave the conflict for the developer to
  // resolve.
  EXPECT_EQ(marked.exitCode, 3);
  EXPECT_NE(marked.out.find("Conflicts in file " + main + "\n"), std::string::npos) << marked.out;
  const std::string text = slurp(mainSource());
  EXPECT_EQ(lineCount(text, "<<<<<<< developer\r\n"), 1) << text;
  EXPECT_EQ(lineCount(text, "=======\r\n"), 1) << text;
  EXPECT_EQ(lineCount(text, ">>>>>>> generator\r\n"), 1) << text;
  EXPECT_EQ(lineCount(text, mine), 1) << text;
  EXPECT_NE(lineHolding(text, "Garage"), "") << text;

  const CliResult forced = generateChecked("--plugin-name Garage --force", copy);
  EXPECT_EQ(forced.exitCode, 0) << forced.err;
  const fs::path copyMain = copy / target().mainSource;
  EXPECT_NE(forced.out.find("Replacing file " + copyMain.string() + "\n"), std::string::npos) << forced.out;
  EXPECT_NE(forced.out.find("Keeping your version as " + copyMain.string() + ".orig\n"), std::string::npos)
      << forced.out;
  // --force overwrites the developer's version, so the .orig file must hold it byte for byte.
  EXPECT_EQ(slurp(copyMain.string() + ".orig"), developers);
  EXPECT_EQ(lineCount(slurp(copyMain), mine), 0);
  EXPECT_NE(lineHolding(slurp(copyMain), "Garage"), "");
}

// A checkout with LF line ends (git's autocrlf, or the developer's editor): every text file of
// the project turned into LF. The next change of the request merges into them, in LF.
TEST_P(RegenerationScenarioTest, FilesTurnedIntoLfTakeTheGeneratorsChangeInLf) {
  ASSERT_NO_FATAL_FAILURE(firstRun("--local-action ZoomIn"));
  std::string mine = implementZoomIn();
  mine.erase(mine.size() - 2, 1);  // the CR before the LF
  // The snapshot has read every file before the first one is rewritten, so the loop does not see
  // its own output. A file with a NUL byte counts as binary and stays as it is.
  for (const auto& [name, state] : snapshot(project)) {
    if (name == kRecordName || state.bytes.find('\0') != std::string::npos) continue;
    write(project / name, std::regex_replace(state.bytes, std::regex("\r\n"), "\n"));
  }

  // Brings in a new handler and a new serial number, so both inserted and replaced lines must take
  // on LF.
  const CliResult result = generateChecked("--local-action ZoomIn --local-action ZoomOut --serial-number SN42");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  for (const auto& [name, state] : snapshot(project)) {
    if (name == kRecordName || state.bytes.find('\0') != std::string::npos) continue;
    EXPECT_EQ(state.bytes.find('\r'), std::string::npos) << name << " has CR LF line ends";
  }
  const std::string text = slurp(mainSource());
  EXPECT_EQ(lineCount(text, mine), 1);
  EXPECT_NE(text.find("// Enter code to handle action ZoomOut\n"), std::string::npos) << text;
  EXPECT_NE(text.find("SN42"), std::string::npos) << text;
}

TEST_P(RegenerationScenarioTest, UntickedActionWithTheDevelopersCodeIsAConflict) {
  ASSERT_NO_FATAL_FAILURE(firstRun("--local-action ZoomIn"));
  const std::string mine = implementZoomIn();
  const auto before = snapshot(project);

  // The empty request drops ZoomIn, so the generator would remove the very lines that now hold the
  // developer's code.
  const CliResult result = generateChecked("");
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(writtenFiles(before, snapshot(project)), std::vector<std::string>{});
  const std::size_t conflict = result.err.find("conflict in " + logPath(target().mainSource) + ", ");
  // If the heading is missing, `conflict` is npos and this search fails too, so one expectation
  // checks both texts.
  EXPECT_NE(result.err.find(mine.substr(0, mine.size() - 2) + "\n", conflict), std::string::npos) << result.err;
}

TEST_P(RegenerationScenarioTest, SameRequestTwiceWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(firstRun("--local-action ZoomIn"));
  const auto before = snapshot(project);

  const CliResult result = generateChecked("--local-action ZoomIn");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(writtenFiles(before, snapshot(project)), std::vector<std::string>{});
  // Every file except the record must be reported as up to date, so one left out of the log fails
  // here.
  for (const auto& [name, state] : before) {
    if (name == kRecordName) continue;
    EXPECT_NE(result.out.find("Up to date " + logPath(name) + "\n"), std::string::npos) << name << "\n" << result.out;
  }
  for (const char* write : {"Creating file ", "Updating file ", "Merging file ", "Recording the project in "}) {
    EXPECT_EQ(result.out.find(write), std::string::npos) << result.out;
  }
}

TEST_P(RegenerationScenarioTest, ProjectCopiedElsewhereKeepsItsGuids) {
  ASSERT_NO_FATAL_FAILURE(firstRun());
  const fs::path copy = scratch.path() / "Elsewhere" / "Cam";
  // Creates only the parent; fs::copy makes the Cam directory itself.
  fs::create_directories(copy.parent_path());
  fs::copy(project, copy);
  const auto copied = snapshot(copy);
  // The same request at a new location must write nothing, so no file may depend on where the
  // project lies.
  const CliResult same = generateChecked("", copy);
  EXPECT_EQ(same.exitCode, 0) << same.err;
  EXPECT_EQ(writtenFiles(copied, snapshot(copy)), std::vector<std::string>{}) << same.out;

  const CliResult result = generateChecked(generatorChange(), copy);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const ProjectRecord original = parseProjectRecord(slurp(project / kRecordName));
  EXPECT_EQ(parseProjectRecord(slurp(copy / kRecordName)).guids, original.guids);
  // Compares a regenerated copy with the untouched original: the changed request may neither add
  // nor replace a GUID.
  EXPECT_EQ(guidsInFiles(copy), guidsInFiles(project));
  for (const std::string& guid : guidsInFiles(project)) {
    EXPECT_TRUE(guid == original.guids.at("plugin") || guid == original.guids.at("dialog")) << guid;
  }

  // A second project with the same name and request, but without a record to start from, must get
  // GUIDs of its own. They may not be derived from the name.
  const fs::path other = scratch.path() / "Other" / "Cam";
  ASSERT_NO_FATAL_FAILURE(firstRun("", other));
  const ProjectRecord another = parseProjectRecord(slurp(other / kRecordName));
  EXPECT_NE(another.guids.at("plugin"), original.guids.at("plugin"));
  EXPECT_NE(another.guids.at("dialog"), original.guids.at("dialog"));
  EXPECT_NE(original.guids.at("plugin"), original.guids.at("dialog"));
}

TEST_P(RegenerationScenarioTest, ProjectWithoutRecordNamesTheChangedFileAndForceKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(firstRun());
  // Without the record, a run cannot tell from it what was generated before, so a file that
  // differs from the new output has to be refused.
  fs::remove(project / kRecordName);
  const std::string generated = slurp(mainSource());
  // Inserts after the first LF, so the first line keeps its CR LF and the note becomes the second
  // line.
  const std::string developers = replacedOnce(generated, "\n", "\n// the developer's note\r\n");
  write(mainSource(), developers);
  const auto before = snapshot(project);

  const CliResult refused = generateChecked("");
  EXPECT_EQ(refused.exitCode, 3);
  EXPECT_EQ(writtenFiles(before, snapshot(project)), std::vector<std::string>{});
  std::vector<std::string> listed;
  // The refusal lists file names on lines indented by two spaces. Exactly one is expected, so
  // files the developer left alone must not be named.
  for (const std::string& line : linesWithEnds(refused.err)) {
    if (line.starts_with("  ")) listed.push_back(line);
  }
  EXPECT_EQ(listed, std::vector<std::string>{"  " + logPath(target().mainSource) + "\n"}) << refused.err;

  const CliResult forced = generateChecked("--force");
  EXPECT_EQ(forced.exitCode, 0) << forced.err;
  const std::string main = logPath(target().mainSource);
  EXPECT_NE(forced.out.find("Replacing file " + main + "\n"), std::string::npos) << forced.out;
  EXPECT_NE(forced.out.find("Keeping your version as " + main + ".orig\n"), std::string::npos) << forced.out;
  EXPECT_EQ(slurp(mainSource()), generated);
  EXPECT_EQ(slurp(mainSource().string() + ".orig"), developers);
  // The forced run writes the record anew, which gives later runs something to merge from again.
  EXPECT_TRUE(fs::exists(project / kRecordName));
}

// Uses testName as the suffix, so the names must also be unique within kTargets.
INSTANTIATE_TEST_SUITE_P(Targets, RegenerationScenarioTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.testName); });

}  // namespace
}  // namespace vlm::test
