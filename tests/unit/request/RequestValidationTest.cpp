/*
 * Checks which requests validateRequest accepts and how it reports the others. It returns one
 * RequestProblem per finding, with the field, a message and, for grids, row and column. Most tests
 * start from requestFor, whose values pass, change one field and let expectFieldProblem look for a
 * single message there. The rules depend on the compiler, since each target writes names and
 * values into different places. An overload that also takes a platform adds the check against the
 * SDK's own directories.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "request/RequestValidation.h"
#include "request/Startup.h"
#include "support/FakePlatform.h"

namespace vlm {
namespace {

// These must be spelled exactly as in the compiler table, as an unknown name is a problem of its
// own.
constexpr const char* kDelphi7 = "Delphi 7";
constexpr const char* kVc9 = "VisualC 2008 (VC 9.0)";
constexpr const char* kVc9Cli = "VisualC 2008 (VC 9.0) C++/CLI - managed";

// Gives start-up values that pass, so a test that spoils one field sees the problem of that field
// and no others.
ProjectRequest requestFor(const std::string& compiler) {
  test::FakePlatform platform;
  platform.setVariable("HOME", "/home/dev");
  ProjectRequest request = startupRequest(platform);
  request.compiler = compiler;
  return request;
}

// The problems of one field, as "message" lines.
std::vector<std::string> messagesOf(const std::vector<RequestProblem>& problems, const std::string& field) {
  std::vector<std::string> out;
  for (const RequestProblem& problem : problems) {
    if (problem.field == field) out.push_back(problem.message);
  }
  return out;
}

// Expects no problem in the field when `reason` is empty, else exactly one that contains it.
void expectFieldProblem(const ProjectRequest& request, const std::string& field, const std::string& reason,
                        const std::string& label) {
  // Problems of other fields are left out, so a finding reported under the wrong field shows up as
  // a count of zero.
  const std::vector<std::string> messages = messagesOf(validateRequest(request), field);
  // Needs a branch of its own, because find("") succeeds in any text and would accept whatever
  // message came.
  if (reason.empty()) {
    EXPECT_TRUE(messages.empty()) << label << ": " << (messages.empty() ? "" : messages[0]);
    return;
  }
  // A fatal check leaves just this helper, so the caller's loop goes on with its next case.
  ASSERT_EQ(messages.size(), 1u) << label;
  EXPECT_NE(messages[0].find(reason), std::string::npos) << label << ": " << messages[0];
  // A message has to stay on one line, because problemLines puts one problem on each line.
  EXPECT_EQ(messages[0].find('\n'), std::string::npos) << label;
}

TEST(RequestValidation, StartUpValuesPassForEveryTargetAndProjectKind) {
  for (const CompilerTarget& target : compilerTargets()) {
    ProjectRequest request = requestFor(target.displayName);
    // Brings in the rules for the dialog's name as well; the plugin kind is on from the start.
    request.createDialogProject = true;
    EXPECT_EQ(validateRequest(request), std::vector<RequestProblem>{}) << target.displayName;
  }
}

TEST(RequestValidation, ProjectNameIsAFileNameWindowsCanHold) {
  struct Case { std::string name; const char* reason; };
  // A device name counts in any case and with anything after its first dot, so "aux.tar.gz" is
  // refused, while "COM10" and "nul_cam" are different names and pass. The bytes C2 B9 and C2 B2
  // are the superscript digits 1 and 2, which count like plain ones. An empty reason means the
  // name passes: 191 characters do, 192 do not.
  const Case cases[] = {
      {"", "project name is empty"},
      {"nul", "reserved device name"},
      {"CON", "reserved device name"},
      {"com1.txt", "reserved device name"},
      {"Lpt9", "reserved device name"},
      {"aux.tar.gz", "reserved device name"},
      {"PRN ", "ends with a blank"},
      {"COM\xC2\xB9", "reserved device name"},
      {"com\xC2\xB2.txt", "reserved device name"},
      {"COM0", "reserved device name"},
      {"lPt0.tar", "reserved device name"},
      {"Cam?", "holds \"?\""},
      {"a<b", "holds \"<\""},
      {"a>b", "holds \">\""},
      {"a:b", "holds \":\""},
      {"a\"b", "holds \"\"\""},
      {"a|b", "holds \"|\""},
      {"a*b", "holds \"*\""},
      {"a/b", "holds \"/\""},
      {"a\\b", "holds \"\\\""},
      {"..", "directory step"},
      {"Cam.", "ends with a dot"},
      {"Cam ", "ends with a blank"},
      {"COM10", ""},
      {"Console", ""},
      {"nul_cam", ""},
      {"My Plugin", ""},
      {"A&B", ""},
      {"Kamera S\xC3\xBC" "d", ""},
      {"Cam.v2", ""},
      {std::string(191, 'n'), ""},
      {std::string(192, 'n'), "is too long"},
  };
  for (const Case& c : cases) {
    // This target puts no identifier rule on the name, so what is left to see are the file name
    // rules.
    ProjectRequest request = requestFor(kVc9);
    request.projectName = c.name;
    // With both kinds on, a bad name still has to give one problem and not one for each project.
    request.createDialogProject = true;
    expectFieldProblem(request, "projectName", c.reason, "\"" + c.name + "\"");
  }
}

TEST(RequestValidation, ProjectNameIsAnIdentifierWhereTheTargetWritesOne) {
  struct Case { const char* compiler; bool plugin; bool dialog; std::string name; const char* reason; };
  // Which name is judged depends on the kind. "class" passes for a C++/CLI dialog, because the
  // namespace becomes "classDialog", and "end" with both kinds on gives one problem, as
  // "endDialog" is no reserved word. Delphi words match in any case, as "Library" shows. The
  // literal before "d" is split because a hexadecimal escape would otherwise take the "d" as a
  // further digit.
  const Case cases[] = {
      // the Delphi library name of the plugin and of the dialog project
      {kDelphi7, true, false, "My Plugin", "Delphi library name \"My Plugin\": it holds a blank"},
      {kDelphi7, true, false, "A&B", "holds \"&\""},
      {kDelphi7, true, false, "1Cam", "starts with a digit"},
      {kDelphi7, true, false, "begin", "reserved word of Delphi"},
      {kDelphi7, true, false, "Library", "reserved word of Delphi"},
      {kDelphi7, true, false, "PluginMain", "unit the project uses"},
      {kDelphi7, true, false, "Kamera_S\xC3\xBC" "d", "ASCII letters"},
      {kDelphi7, true, false, "Cam-2", "holds \"-\""},
      {kDelphi7, true, false, "_Cam_2", ""},
      {kDelphi7, false, true, "My Plugin", "dialog's Delphi library name \"My PluginDialog\""},
      {"Delphi 2009 - Codegear RAD Studio", true, true, "end", "reserved word of Delphi"},
      // the namespace of a C++/CLI dialog is the name with "Dialog"
      {kVc9Cli, false, true, "My Plugin", "C++/CLI dialog's namespace \"My PluginDialog\""},
      {kVc9Cli, false, true, "1Cam", "starts with a digit"},
      {kVc9Cli, false, true, "__Cam", "reserves for the compiler"},
      {kVc9Cli, false, true, "class", ""},
      {kVc9Cli, true, false, "My Plugin", ""},
      // plain C++ targets write the name only into file names and strings
      {kVc9, true, true, "My Plugin", ""},
      {"CBuilder 6", true, true, "1A&B", ""},
      {"CBuilder 2009 Codegear RAD Studio", true, true, "My Plugin", ""},
      // a C++Builder 6 project's object and resource lists are separated by blanks
      {"CBuilder 6", true, false, "My Plugin", "C++Builder 6 project's file lists, which blanks separate: it holds a blank"},
      {"CBuilder 6", false, true, "My Plugin", "holds a blank"},
  };
  for (const Case& c : cases) {
    ProjectRequest request = requestFor(c.compiler);
    request.projectName = c.name;
    // Both flags are set in each case, since the plugin kind is on in a start-up request and would
    // add its own check to the dialog cases.
    request.createPluginProject = c.plugin;
    request.createDialogProject = c.dialog;
    expectFieldProblem(request, "projectName", c.reason, std::string(c.compiler) + " \"" + c.name + "\"");
  }
}

TEST(RequestValidation, ProjectDirectoryIsGivenAndWindowsCanHoldItsNames) {
  struct Case { const char* directory; const char* reason; };
  // The path is judged name by name, so the message quotes "CON" and not the whole path. What
  // separates names depends on the platform, so the same text can have two results:
  // c:\Velmorand\NewPlugins passes on Windows and is refused elsewhere, where it would be a single
  // name with backslashes in it.
  const Case cases[] = {
      {"", "project directory is empty"},
      {"   ", "project directory is empty"},
      {"/home/dev/CON/Cam", "\"CON\": it is a reserved device name"},
      {"/home/dev/New|Plugins", "\"New|Plugins\": it holds \"|\""},
      {"/home/dev/out.", "ends with a dot"},
      {"/home/dev/a\x01" "b", "control character 1"},
      {"/home/dev/Velmorand/NewPlugins", ""},
      {"relative/dir", ""},
#ifdef _WIN32
      // drives, shares and the long-path form are roots, "\" and "/" separate
      {R"(C:\Velmorand\New|Plugins)", "\"New|Plugins\": it holds \"|\""},
      {R"(C:\out.)", "ends with a dot"},
      {R"(c:\Velmorand\NewPlugins)", ""},
      {R"(\\server\share\Plugins)", ""},
      {R"(\\?\C:\Plugins)", ""},
      {R"(C:\Plugins\..\Other\.)", ""},
      {R"(\)", ""},
      {R"(proj\)", ""},
#else
      // only "/" separates: a backslash would be part of a name, which Windows cannot hold
      {R"(\)", "holds \"\\\", which this system reads as part of a directory name"},
      {R"(proj\)", "holds \"\\\", which this system reads as part of a directory name"},
      {R"(c:\Velmorand\NewPlugins)", "separate them with \"/\""},
      {R"(\\server\share\Plugins)", "separate them with \"/\""},
      {"c:/Velmorand/NewPlugins", "begins with \"c:\", which this system reads as a directory name"},
      {"//server/share/Plugins", ""},
#endif
  };
  for (const Case& c : cases) {
    ProjectRequest request = requestFor(kVc9);
    // Taken as written, without fakePath, because the separators themselves are under test.
    request.projectDirectory = c.directory;
    expectFieldProblem(request, "projectDirectory", c.reason, c.directory);
  }
}

// Generating into the SDK's template trees would put the project's files into every later
// project: refused, wherever the SDK is found (beside the program, or below VlmProjects).
TEST(RequestValidation, ProjectDirectoryLiesOutsideTheSdkTemplateTrees) {
  struct Case {
    const char* projects;  // VlmProjects, or nothing
    const char* directory;
    bool refused;
  };
  // The steps are resolved before the comparison: "Bin/../Templates/CPP" ends up in the tree and
  // is refused, "Templates/../Projects" leaves it and passes. Names are compared whole, so
  // "TemplatesOld" does not count as "Templates". The SDK directory itself is allowed, just its
  // two template trees are not.
  const Case cases[] = {
      {nullptr, "/opt/Velmorand/VlmRecPluginSDK/Templates", true},
      {nullptr, "/opt/Velmorand/VlmRecPluginSDK/Templates/CPP/VC9_0", true},
      {nullptr, "/opt/Velmorand/VlmRecPluginSDK/TemplatesSettingsDialog/Delphi/Delphi7", true},
      {nullptr, "/opt/Velmorand/VlmRecPluginSDK/Bin/../Templates/CPP", true},
      {nullptr, "/opt/Velmorand/VlmRecPluginSDK", false},
      {nullptr, "/opt/Velmorand/VlmRecPluginSDK/TemplatesOld", false},
      {nullptr, "/opt/Velmorand/VlmRecPluginSDK/Templates/../Projects", false},
      {nullptr, "/home/dev/Velmorand/NewPlugins", false},
      {"/p", "/p/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP", true},
      {"/p", "/opt/Velmorand/VlmRecPluginSDK/Templates/CPP", false},  // not the SDK this run reads
  };
  for (const Case& c : cases) {
    // New for each case, so that VlmProjects from one case does not decide where the next one
    // finds the SDK.
    test::FakePlatform platform;
    if (c.projects != nullptr) platform.setVariable("VlmProjects", test::fakePath(c.projects));
    ProjectRequest request = requestFor(kVc9);
    request.projectDirectory = test::fakePath(c.directory);
    const std::vector<std::string> messages = messagesOf(validateRequest(request, platform), "projectDirectory");
    if (!c.refused) {
      EXPECT_EQ(messages, std::vector<std::string>{}) << c.directory;
      continue;
    }
    ASSERT_EQ(messages.size(), 1u) << c.directory;
    EXPECT_NE(messages[0].find("is inside the SDK's template tree"), std::string::npos) << messages[0];
    // The same request passes without a platform, as the SDK's place is then unknown. It also
    // shows that the directory breaks no other rule.
    EXPECT_EQ(validateRequest(request), std::vector<RequestProblem>{}) << "without the platform: " << c.directory;
  }
}

TEST(RequestValidation, ChannelCountsAreWholeNumbersFromZeroToNinetyNine) {
  struct Case { const char* count; bool valid; };
  // One or two plain digits and nothing else: a sign, blank, point, exponent or leading zero is
  // refused, so "0" passes and "01" does not.
  const Case cases[] = {
      {"0", true},   {"1", true},   {"99", true},  {"x1", false}, {"-5", false}, {"100", false},
      {"", false},   {"1.5", false}, {" 1", false}, {"01", false}, {"+1", false}, {"1e1", false},
  };
  for (const char* field : {"videoChannels", "inputChannels", "outputChannels"}) {
    for (const Case& c : cases) {
      ProjectRequest request = requestFor(kDelphi7);
      // All three arms are std::string members, so the conditional yields the member itself, and
      // the assignment below changes the request and not a copy.
      std::string& text = std::string(field) == "videoChannels"   ? request.videoChannels
                          : std::string(field) == "inputChannels" ? request.inputChannels
                                                                  : request.outputChannels;
      text = c.count;
      expectFieldProblem(request, field, c.valid ? "" : "is not a whole number from 0 to 99",
                         std::string(field) + " \"" + c.count + "\"");
    }
  }
}

// Each value is checked against the literal the main source would write for it.
TEST(RequestValidation, SettingValuesMustBeLiteralsOfTheTargetLanguage) {
  // One value can be fine for one language and wrong for the other, hence two reasons; an empty
  // one means it passes.
  struct Case { std::string value; const char* cppReason; const char* delphiReason; };
  // Text without quotes of its own passes, as the tool writes the literal. A value already in
  // quotes is checked as the developer's literal. In "a\" the backslash takes the closing quote,
  // so C++ finds no end, and in 'it's' Delphi finds text after the second apostrophe. "\x100" is
  // 256 and "\777" is 511, both above the 255 of a narrow character, while L"\x4E2D" fits a wide
  // one. A minus is allowed up to $7FFFFFFF. Delphi's limit of 255 holds for each piece, so 200 +
  // 200 passes.
  const Case cases[] = {
      {"", "is empty", "is empty"},
      {".", "has no digit", "has no digit"},
      {"E5", "has no digit", "has no digit"},
      {"-e5", "has no digit", "has no digit"},
      {"+.", "has no digit", "has no digit"},
      {"-.e3", "has no digit", "has no digit"},
      {"-$80000000", "minus before a hexadecimal number", "minus before a hexadecimal number"},
      {"-0xFFFFFFFF", "minus before a hexadecimal number", "minus before a hexadecimal number"},
      {"$1F", "", ""},
      {"0x1F", "", ""},
      {"x10", "", ""},
      {"$FFFFFFFF", "", ""},
      {"-$7FFFFFFF", "", ""},
      {"012", "", ""},
      {"09", "", ""},
      {".5", "", ""},
      {"5.", "", ""},
      {"99999999999999999999", "", ""},
      {"9223372036854775808", "", ""},
      {"18446744073709551616", "", ""},
      {"-2147483648", "", ""},
      {"9223372036854775807", "", ""},
      {"1000000000000000000", "", ""},
      {"-999999999999999999", "", ""},
      {"12", "", ""},
      {"-7", "", ""},
      {" 12", "", ""},
      {"1.5", "", ""},
      {"-2.5E-3", "", ""},
      {"1e3", "", ""},
      {"2147483648", "", ""},
      {"abc", "", ""},
      {"1,5", "", ""},
      {"Bob's camera", "", ""},
      {R"(C:\cams)", "", ""},
      {R"(S"1\)", "", ""},
      {"'0'", "", ""},
      {"\"0\"", "", ""},
      {"'it''s'", "", ""},
      {"'it's'", "", "text outside the apostrophes"},
      {R"('a"b')", "text outside the quotation marks", ""},
      {R"("a\")", "never closed", ""},
      {R"("a\x")", "\\x without a hexadecimal digit", ""},
      {R"("a" "b")", "", ""},
      // the developer's own literals: escapes the target reads, no trigraph, no character the file cannot hold
      {R"("\u12")", "\\u without the 4 hexadecimal digits", ""},
      {R"("\uD800")", "naming no character", ""},
      {R"("\U00110000")", "naming no character", ""},
      {R"("\u00e9\U0001F600")", "", ""},
      {R"("\x100")", "\\x escape larger than a character", ""},
      {R"(L"\x4E2D")", "", ""},
      {R"("\777")", "octal escape larger than a character", ""},
      {R"("\q")", "unknown escape \\q", ""},
      {"\"what?" "?/\"", "trigraph ?" "?/", ""},
      {"\"what?" "?\"", "", ""},
      {"\"\xE4\xB8\xAD\"", "cannot hold", "cannot hold"},
      {"'\xE4\xB8\xAD'", "cannot hold", "cannot hold"},
      {"'" + std::string(256, 'a') + "'", "", "255 characters of one Delphi literal"},
      {"'" + std::string(255, 'a') + "'", "", ""},
      {"'" + std::string(200, 'a') + "' + '" + std::string(200, 'b') + "'", "", ""},
      // values the tool writes: any length, any character
      {std::string(600, 'a'), "", ""},
      {std::string(300, 'x') + "'s", "", ""},
      {"\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 1", "", ""},
  };
  for (const Case& c : cases) {
    // Each value goes through both languages, even where the quotes belong to the other one: 'a"b'
    // is good Delphi, but in C++ the inner quotation mark would end the literal early.
    for (bool isDelphi : {false, true}) {
      ProjectRequest request = requestFor(isDelphi ? kDelphi7 : kVc9);
      // The row needs a name, because rows without one are skipped and the value would go
      // unchecked.
      request.deviceSettingRows = {{"Gain", c.value}};
      expectFieldProblem(request, "deviceSettingRows", isDelphi ? c.delphiReason : c.cppReason,
                         std::string(isDelphi ? "Delphi" : "C++") + " value \"" + c.value + "\"");
    }
  }
}

TEST(RequestValidation, SettingNamesAreCheckedAsLiteralsAndRowsWithoutANameAreSkipped) {
  ProjectRequest request = requestFor(kVc9);
  // Just the first row is refused. "E5" would be refused as a value, but its row has no name; a
  // name of blanks counts as none, and "Bob's" is plain text that the tool can write.
  request.channelSettingRows = {{"'a\"b'", "1"}, {"", "E5"}, {"   ", ""}, {"Bob's", "x"}};
  const std::vector<RequestProblem> problems = validateRequest(request);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].field, "channelSettingRows");
  // Row and column count from 0, with the name in column 0 and the value in column 1.
  EXPECT_EQ(problems[0].row, 0u);
  EXPECT_EQ(problems[0].column, 0u);
  EXPECT_NE(problems[0].message.find("would be written as \"a\"b\""), std::string::npos) << problems[0].message;
}

TEST(RequestValidation, ResolutionsAreWholeNumbersOfPixels) {
  struct Case { const char* width; const char* height; std::size_t badColumn; };
  // No real column, as width is 0 and height is 1; it marks the rows that must pass.
  constexpr std::size_t kFine = 9;
  // Blanks around a number are dropped, but a leading zero is refused: " 640" passes and "0640"
  // does not. Zero is refused, 65535 passes and 70000 is too large. A row with one empty cell is
  // skipped, even with "abc" in the other.
  const Case cases[] = {
      {"640", "480", kFine},   {" 640", "480 ", kFine}, {"65535", "1", kFine},
      {"abc", "480", 0},      {"640", "4.5", 1},      {"0", "480", 0},
      {"0640", "480", 0},     {"640", "70000", 1},    {"-640", "480", 0},
      {"640", "", kFine},     {"", "abc", kFine},
  };
  for (const Case& c : cases) {
    ProjectRequest request = requestFor(kDelphi7);
    request.resolutionRows = {{c.width, c.height}};
    const std::vector<RequestProblem> problems = validateRequest(request);
    const std::string label = std::string(c.width) + "x" + c.height;
    if (c.badColumn == kFine) {
      EXPECT_TRUE(problems.empty()) << label << ": " << problemLines(problems);
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << label;
    EXPECT_EQ(problems[0].column, c.badColumn) << label;
    EXPECT_NE(problems[0].message.find("is not a whole number of pixels"), std::string::npos) << label;
  }
}

TEST(RequestValidation, ControlCharactersAreRefusedInEveryTextField) {
  // A pointer to member lets one loop change a different field in each case.
  struct Case { std::string ProjectRequest::*member; const char* field; };
  const Case cases[] = {
      {&ProjectRequest::projectName, "projectName"},
      {&ProjectRequest::projectDirectory, "projectDirectory"},
      {&ProjectRequest::pluginDestinationDir, "pluginDestinationDir"},
      {&ProjectRequest::pluginName, "pluginName"},
      {&ProjectRequest::serialNumber, "serialNumber"},
      {&ProjectRequest::pluginDescription, "pluginDescription"},
      {&ProjectRequest::guiFramework, "guiFramework"},
  };
  for (const Case& c : cases) {
    // the C1 controls U+0080 to U+009F count as control characters as well
    for (const char* control : {"\n", "\r", "\t", "\x1F", "\x7F", "\xC2\x80", "\xC2\x85", "\xC2\x9F"}) {
      ProjectRequest request = requestFor(kVc9);
      // Appended to the start-up value, with a letter after it, so the control character sits
      // inside the text and not at its end. c.member is read first, then applied to the request.
      request.*c.member += std::string(control) + "x";
      expectFieldProblem(request, c.field, "control character", std::string(c.field) + " " +
                                                                     std::to_string(static_cast<int>(control[0])));
    }
  }
  ProjectRequest request = requestFor(kVc9);
  request.deviceSettingRows = {{"Title", "line\none"}};
  // The line end is not dropped like a blank around the number, and the cell gives one problem,
  // not a second one for a bad number.
  request.resolutionRows = {{"640\n", "480"}};
  const std::vector<RequestProblem> problems = validateRequest(request);
  ASSERT_EQ(problems.size(), 2u) << problemLines(problems);
  // Settings are reported before resolutions, so the index tells which grid a problem belongs to.
  EXPECT_NE(problems[0].message.find("control character 10, a line end"), std::string::npos);
  EXPECT_EQ(problems[0].column, 1u);
  EXPECT_EQ(problems[1].field, "resolutionRows");
}

TEST(RequestValidation, DevicePropertiesKeepToTheLengthsTheSdkHolds) {
  struct Case { std::string ProjectRequest::*member; const char* field; std::size_t limit; };
  const Case cases[] = {
      {&ProjectRequest::pluginName, "pluginName", 127},
      {&ProjectRequest::serialNumber, "serialNumber", 63},
      {&ProjectRequest::pluginDescription, "pluginDescription", 255},
  };
  for (const Case& c : cases) {
    ProjectRequest request = requestFor(kVc9);
    // Exactly at the limit passes, and one character more is refused. For the serial number that
    // is 63 against 64, and the message names the 63.
    request.*c.member = std::string(c.limit, 'a');
    expectFieldProblem(request, c.field, "", c.field);
    request.*c.member += "a";
    expectFieldProblem(request, c.field, "the device properties hold " + std::to_string(c.limit), c.field);
  }
}

// The values of the fault report: the ones that can be written correctly pass, and the escaping
// takes care of them; the others are refused, every one of them at once and in field order.
TEST(RequestValidation, FaultReportValuesAllAtOnce) {
  // Delphi 7 matters here: it writes the project name as the library name, which is why the blank
  // in "My Plugin" is refused.
  ProjectRequest request = requestFor(kDelphi7);
  request.projectName = "My Plugin";
  request.projectDirectory = "";
  request.serialNumber = R"(S"1\)";
  request.pluginDescription = "first line\nsecond line";
  request.videoChannels = "x1";
  request.inputChannels = "-5";
  // None of these rows may appear among the problems, and neither may the serial number with its
  // quote and backslash.
  request.deviceSettingRows = {{"Path", R"(C:\cams)"}, {"Title", "Bob's camera"}, {"Mask", "0x1F"}};
  const std::vector<RequestProblem> problems = validateRequest(request);
  std::vector<std::string> fields;
  for (const RequestProblem& problem : problems) fields.push_back(problem.field);
  // All five come from one call, so one bad field does not hide the next, and the order is that of
  // the fields and not that of the assignments above.
  EXPECT_EQ(fields, (std::vector<std::string>{"projectName", "projectDirectory", "pluginDescription",
                                              "videoChannels", "inputChannels"}))
      << problemLines(problems);
  const std::string lines = problemLines(problems);
  EXPECT_EQ(lines.find("\n\n"), std::string::npos);
  // Five problems are joined by four line ends, with none after the last.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4);
}

TEST(RequestValidation, ACompilerOfNoRowIsAProblemOfItsOwn) {
  ProjectRequest request = requestFor("Turbo Pascal");
  const std::vector<RequestProblem> problems = validateRequest(request);
  // An unknown compiler gives this one problem, without follow-up findings from rules that need a
  // target.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].field, "compiler");
}

}  // namespace
}  // namespace vlm
