/*
 * Checks which values validateRequest accepts in the fields that end up in generated project
 * files, and the reason it gives for the others. Each test walks a table: requestFor builds a
 * start-up request for one compiler, the test overwrites the fields of interest, and
 * expectFieldProblem compares the problems of one field with the expected reason. An empty reason
 * in a table means that the value must pass. Since the rules depend on the target, the same value
 * can be accepted for one compiler and refused for another.
 */
#include <gtest/gtest.h>

#include "request/RequestValidation.h"
#include "request/Startup.h"
#include "support/FakePlatform.h"
#include "templates/TemplateTreeFiles.h"

namespace vlm {
namespace {

constexpr const char* kDelphi7 = "Delphi 7";
constexpr const char* kVc9 = "VisualC 2008 (VC 9.0)";
constexpr const char* kVc9Cli = "VisualC 2008 (VC 9.0) C++/CLI - managed";
constexpr const char* kCb2009 = "CBuilder 2009 Codegear RAD Studio";

// Starts from the start-up values, so a test sets only what it is about. HOME is set because the
// start-up project directory is built from it outside Windows.
ProjectRequest requestFor(const std::string& compiler) {
  test::FakePlatform platform;
  platform.setVariable("HOME", "/home/dev");
  ProjectRequest request = startupRequest(platform);
  request.compiler = compiler;
  return request;
}

// Expects no problem in the field when `reason` is empty, else exactly one, on one line, that
// contains it.
void expectFieldProblem(const ProjectRequest& request, const std::string& field, const std::string& reason,
                        const std::string& label) {
  // Problems of other fields are left out, so a row stays valid even if its values also upset
  // another rule.
  std::vector<std::string> messages;
  for (const RequestProblem& problem : validateRequest(request)) {
    if (problem.field == field) messages.push_back(problem.message);
  }
  if (reason.empty()) {
    EXPECT_TRUE(messages.empty()) << label << ": " << (messages.empty() ? "" : messages[0]);
    return;
  }
  // The assertion leaves this helper when the count is wrong, so messages[0] below exists. Two
  // messages for one field fail as well, even if one of them holds the reason.
  ASSERT_EQ(messages.size(), 1u) << label;
  EXPECT_NE(messages[0].find(reason), std::string::npos) << label << ": " << messages[0];
  EXPECT_EQ(messages[0].find('\n'), std::string::npos) << label;
}

// The framework reaches the dialog's code and project file: only the target's own passes, and a
// framework a plugin-only request does not use is refused rather than silently ignored.
TEST(WrittenValueRules, FrameworkIsTheTargetsOwn) {
  struct Case { const char* compiler; bool dialog; std::string framework; const char* reason; };
  // The framework must match exactly: "mfc" is refused where "MFC" passes, and so is a right name
  // with more text behind it. "-" passes as not chosen yet, but an empty string does not.
  const Case cases[] = {
      {kDelphi7, true, "VCL", ""},
      {kVc9, true, "MFC", ""},
      {kVc9Cli, true, "Winforms", ""},
      {kCb2009, true, "VCL", ""},
      {kDelphi7, true, "-", ""},  // none chosen yet: the window and vlm-create put the compiler's in
      {kDelphi7, false, "-", ""},
      {kDelphi7, true, "MFC", "is not the framework of Delphi 7, which is \"VCL\""},
      {kDelphi7, false, "MFC", "is not the framework of Delphi 7"},
      {kVc9, true, "mfc", "is not the framework of VisualC 2008 (VC 9.0), which is \"MFC\""},
      {"CBuilder 6", true, "VCL; std::abort()", "GUI framework \"VCL; std::abort()\" is not the framework"},
      {kDelphi7, true, "VCL; Halt(3)", "is not the framework"},
      {kVc9, true, "MFC\" Bad=\"1", "is not the framework"},
      {kVc9, true, "", "is not the framework"},
  };
  for (const Case& c : cases) {
    ProjectRequest request = requestFor(c.compiler);
    // Set for each row because a wrong framework must be refused even when no dialog is requested,
    // as the row with Delphi 7, false and "MFC" shows.
    request.createDialogProject = c.dialog;
    request.guiFramework = c.framework;
    expectFieldProblem(request, "guiFramework", c.reason, std::string(c.compiler) + " " + c.framework);
  }
}

TEST(WrittenValueRules, DllDestinationDirectoryIsADirectoryWithMacros) {
  struct Case { std::string directory; const char* reason; };
  // A macro needs its closing parenthesis: $(VLMPATH)\Bin passes and $(VLMPATH\Bin does not, while
  // a dot inside the name, as in $(Config.Name), is allowed. Quotes, pipes and device names such
  // as con are refused, even as a middle part of the path.
  const Case cases[] = {
      {"", ""},
      {R"($(VLMPATH)\Bin)", ""},
      {R"($(VlmPath)\$(Config.Name)\x)", ""},
      {R"(D:\R&D's plugins\)", ""},
      {R"(D:\out;x\100%\a@b)", ""},  // escaped where MSBuild reads them
      {"/home/dev/out", ""},
      {R"(D:\out" -Dx=1 ")", "holds \"\"\""},
      {R"(D:\a|b)", "holds \"|\""},
      {R"(D:\con\x)", "reserved device name"},
      {R"($(VLMPATH\Bin)", "opens no $(NAME) macro"},
      {R"(D:\$()", "opens no $(NAME) macro"},
      {"D:\\\xE4\xB8\xAD", "U+4E2D"},
  };
  for (const Case& c : cases) {
    // The directory rules are the same for all three targets, so each row runs with each of them
    // and expects the same reason.
    for (const char* compiler : {kDelphi7, kVc9, kCb2009}) {
      ProjectRequest request = requestFor(compiler);
      request.pluginDestinationDir = c.directory;
      // The parentheses make " " + c.directory a std::string first; without them two character
      // pointers would be added, which does not compile.
      expectFieldProblem(request, "pluginDestinationDir", c.reason, compiler + (" " + c.directory));
    }
  }
}

// Characters outside Windows-1252: refused where the value becomes a file name, an identifier or
// text in files without escapes; accepted where the main source writes it as an escape.
TEST(WrittenValueRules, CharactersOutsideTheCodePageByField) {
  const std::string han = "\xE4\xB8\xAD";       // U+4E2D
  const std::string euro = "\xE2\x82\xAC";      // U+20AC, in Windows-1252
  const std::string smiley = "\xF0\x9F\x98\x80";  // U+1F600
  // The pointer to member lets one loop fill different fields; the name beside it is what the
  // reported problem carries in its field.
  struct Case { std::string ProjectRequest::*member; const char* field; std::string value; const char* reason; };
  // The euro sign lies outside ASCII but inside Windows-1252, so it passes where the Han character
  // is refused. Plugin name and description take even U+1F600, which needs four bytes in UTF-8.
  const Case cases[] = {
      {&ProjectRequest::projectName, "projectName", "Cam" + han, "U+4E2D, which the project's Windows-1252 files"},
      {&ProjectRequest::projectName, "projectName", "Cam" + euro, ""},
      {&ProjectRequest::serialNumber, "serialNumber", "S" + smiley, "U+1F600"},
      {&ProjectRequest::serialNumber, "serialNumber", "S" + euro, ""},
      {&ProjectRequest::pluginDestinationDir, "pluginDestinationDir", "D:\\" + han, "U+4E2D"},
      {&ProjectRequest::pluginName, "pluginName", han + smiley, ""},
      {&ProjectRequest::pluginDescription, "pluginDescription", han + smiley, ""},
  };
  for (const Case& c : cases) {
    for (const char* compiler : {kVc9, kCb2009}) {
      ProjectRequest request = requestFor(compiler);
      request.createDialogProject = true;
      request.*c.member = c.value;
      expectFieldProblem(request, c.field, c.reason, std::string(compiler) + " " + c.field);
    }
  }
}

TEST(WrittenValueRules, ProjectNameHoldsNoMacro) {
  for (const char* compiler : {kDelphi7, kVc9, kCb2009}) {
    ProjectRequest request = requestFor(compiler);
    request.projectName = "Cam$(OutDir)";
    // This compares addresses, not text. It holds because the loop's list is made of the same
    // constants. Delphi 7 refuses the name by its rule for library names, so the macro reason is
    // expected from the other two only.
    const char* reason = compiler == kDelphi7 ? "Delphi library name" : "read as the start of a macro";
    expectFieldProblem(request, "projectName", reason, compiler);
  }
  ProjectRequest request = requestFor(kVc9);
  // A dollar sign without an opening parenthesis starts no macro, so "$1" passes, as do the
  // semicolon, percent sign, at sign and apostrophe.
  request.projectName = "Cam$1;a%b@c'd";
  expectFieldProblem(request, "projectName", "", "no macro");
}

// A project named like one of the template's own files would replace that file with its own.
TEST(WrittenValueRules, ProjectNameIsNoNameOfTheTemplatesOwnFiles) {
  struct Case { const char* compiler; bool plugin; bool dialog; const char* name; const char* reason; };
  // Names are compared without regard to case, so "pluginactions" clashes with PluginActions.cpp.
  // A dialog-only project appends "Dialog" before the comparison: "PluginSettings" becomes
  // "PluginSettingsDialog" and clashes, yet passes for a plugin alone. Only files that the chosen
  // projects bring along count, so "Resource" is refused with both projects and accepted with the
  // plugin alone.
  const Case cases[] = {
      {kVc9, true, false, "PluginActions", "own file PluginActions.cpp"},
      {kVc9, true, false, "pluginactions", "own file PluginActions.cpp"},
      {kVc9, true, false, "PluginExports", "own file PluginExports.def"},
      {kVc9, false, true, "PluginSettings", "the project's name \"PluginSettingsDialog\" is the name of the template's own file PluginSettingsDialog.cpp"},
      {kVc9, true, true, "PluginSettingsDialog", "own file PluginSettingsDialog.cpp"},
      {kVc9, true, true, "Resource", "own file resource.h"},
      {kVc9, false, true, "Resource", ""},  // its files are named ResourceDialog
      {kVc9, true, false, "PluginSettings", ""},
      {kVc9, true, false, "Resource", ""},
      {kVc9Cli, true, true, "PluginSettingsForm", "own file PluginSettingsForm.h"},
      {kVc9Cli, false, true, "Assembly_Info", ""},
      {kCb2009, true, true, "PluginDialogMain", "own file PluginDialogMain.cpp"},
      {kCb2009, true, false, "PluginIcon", "own file PluginIcon.ico"},
      {"CBuilder 6", true, false, "PluginActions", "own file PluginActions.cpp"},
      {kDelphi7, true, false, "PluginIcon", "own file PluginIcon.ico"},
      {"Delphi 2009 - Codegear RAD Studio", true, true, "PluginDialogMain", "unit the project uses"},
      {kDelphi7, true, false, "Cam", ""},
  };
  for (const Case& c : cases) {
    ProjectRequest request = requestFor(c.compiler);
    request.projectName = c.name;
    // Both flags are overwritten, since the start-up request has the plugin project on and the
    // dialog project off.
    request.createPluginProject = c.plugin;
    request.createDialogProject = c.dialog;
    expectFieldProblem(request, "projectName", c.reason, std::string(c.compiler) + " " + c.name);
  }
}

}  // namespace
}  // namespace vlm
