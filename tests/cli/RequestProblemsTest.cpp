/*
 * Runs vlm-create against a tiny SDK in a scratch directory and checks how it handles awkward
 * request values, given as options or as JSON on stdin. Refused requests must end with exit status
 * 2, one stderr line per problem and no project directory. Accepted ones are checked by reading
 * the generated source or project file and looking for the value as the target language writes it.
 * The templates hold little more than placeholders, so the output consists almost wholly of the
 * text under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ScratchSdkFixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// A small SDK below a VlmProjects directory: the VC 9.0 and Delphi 7 plugin trees, whose main
// sources hold only the device properties.
class RequestProblemsTest : public ScratchSdkTest {
 protected:
  // Writes one main source and one project file for each of two compilers. The placeholder in the
  // .vcproj sits inside an XML attribute, which lets a test see how a project name is escaped
  // there.
  RequestProblemsTest() {
    write(sdk() / "Templates/CPP/VC9_0/VlmPluginVC9_0.cpp", "{devprop}");
    write(sdk() / "Templates/CPP/VC9_0/VlmPluginVC9_0.vcproj", "<P Name=\"{projectname}\"/>\r\n");
    write(sdk() / "Templates/Delphi/Delphi7/PluginMain.pas", "{devprop}");
    write(sdk() / "Templates/Delphi/Delphi7/VlmPluginDelphi7.dpr", "library {projectname};\r\n");
  }

  // The LF is dropped, and one at the end of the text adds no empty line. Empty text gives no
  // lines at all.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  // Only named here, not created, so its absence after a run shows that nothing was written.
  std::string projectDir() const { return (output.path() / "Out").string(); }
};

// Every problem of the request, one line each on stderr, exit 2, and nothing on disk.
TEST_F(RequestProblemsTest, EveryProblemIsOneLineAndNothingIsWritten) {
  struct Case {
    std::string arguments;
    std::string input;
    std::vector<std::string> mentions;  // one per stderr line, in order
  };
  const std::string dir = " --project-dir " + shellQuote((fs::path("OUT") / "Out").string());
  // Most rows hold one problem. The JSON row with six entries in `mentions` shows that checking
  // goes on after the first problem and reports in a fixed order. The rows with R"json( need that
  // delimiter because their text contains )", which would end a plain raw string.
  const Case cases[] = {
      {"--project-name nul", "", {"\"nul\" cannot name files: it is a reserved device name"}},
      {"--project-name CON", "", {"reserved device name"}},
      {"--project-name com1.txt", "", {"reserved device name"}},
      {"--project-name 'Cam?'", "", {"holds \"?\""}},
      {"--project-name Cam.", "", {"ends with a dot"}},
      {"--project-name ''", "", {"project name is empty"}},
      {"--compiler 'Delphi 7' --project-name 'My Plugin'", "", {"Delphi library name \"My Plugin\""}},
      {"--device-setting 'Mask=-$80000000'", "", {"minus before a hexadecimal number"}},
      {"--compiler 'Delphi 7' --device-setting Mask=E5", "", {"has no digit"}},
      {"--resolution 640xabc", "", {"resolution 1 height \"abc\""}},
      {"--request -", R"({"projectName": "", "pluginDescription": "one\ntwo", "videoChannels": "x1",
                          "inputChannels": -5, "deviceSettingRows": [["Empty", ""], ["Dot", "."]]})",
       {"project name is empty", "plugin description", "video channels \"x1\"", "input channels \"-5\"",
        "device setting \"Empty\": value \"\" is empty", "device setting \"Dot\""}},
      // a framework that is not the compiler's, with or without the dialog project
      {"--dialog --framework 'MFC; std::abort()'", "", {"GUI framework \"MFC; std::abort()\" is not the framework"}},
      {"--compiler 'Delphi 7' --framework MFC", "", {"is not the framework of Delphi 7, which is \"VCL\""}},
      {"--request -", R"json({"compiler": "Delphi 7", "guiFramework": "VCL; Halt(3)", "createDialogProject": true})json",
       {"GUI framework \"VCL; Halt(3)\""}},
      // the DLL destination directory
      {"--dll-dir 'D:\\out\" -Dx=1'", "", {"DLL destination directory", }},
      {"--request -", R"({"pluginDestinationDir": "$(VLMPATH"})", {"opens no $(NAME) macro"}},
      // characters the files cannot hold, where the value is a file name or lands in files without escapes
      {"--project-name 'Cam\xE4\xB8\xAD'", "", {"U+4E2D"}},
      {"--request -", R"({"serialNumber": "K\u03A9"})", {"serial number \"K\xCE\xA9\" holds the character U+03A9"}},
      {"--request -", R"({"pluginName": "a\u0085b"})", {"plugin name \"a?b\" holds the control character 133"}},
      // names of the template's own files, device names
      {"--project-name PluginActions", "", {"own file PluginActions.cpp"}},
      {"--dialog --project-name PluginSettings", "", {"own file PluginSettingsDialog.cpp"}},
      {"--project-name COM0", "", {"reserved device name"}},
      {"--project-name 'lpt\xC2\xB9.txt'", "", {"reserved device name"}},
      {"--project-name 'Cam$(OutDir)'", "", {"start of a macro"}},
      // developer literals the target cannot read
      {"--device-setting 'Code=\"\\u12\"'", "", {"\\u without the 4 hexadecimal digits"}},
      {"--device-setting 'Code=\"\\uD800\"'", "", {"naming no character"}},
      {"--compiler 'Delphi 7' --request -", "{\"deviceSettingRows\": [[\"Long\", \"'" + std::string(300, 'a') + "'\"]]}",
       {"255 characters of one Delphi literal"}},
  };
  for (const Case& c : cases) {
    // A row that does not mention Delphi gets the VC 9.0 compiler; the others name theirs as an
    // option or in their JSON. A new row whose value merely contains the word Delphi would
    // therefore run without a compiler option.
    const std::string arguments = c.arguments.find("Delphi") == std::string::npos
                                      ? "generate --compiler 'VisualC 2008 (VC 9.0)' " + c.arguments
                                      : "generate " + c.arguments;
    const CliResult result = runVlmCreate(arguments + " --project-dir " + shellQuote(projectDir()),
                                          environment, c.input);
    EXPECT_EQ(result.exitCode, 2) << c.arguments << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.arguments;
    const std::vector<std::string> errLines = lines(result.err);
    // Must be an ASSERT: the loop below indexes `mentions` by stderr line and would run past its
    // end if there were more lines than expected.
    ASSERT_EQ(errLines.size(), c.mentions.size()) << c.arguments << ": " << result.err;
    for (std::size_t i = 0; i < errLines.size(); ++i) {
      EXPECT_TRUE(errLines[i].starts_with("vlm-create: ")) << errLines[i];
      EXPECT_NE(errLines[i].find(c.mentions[i]), std::string::npos) << errLines[i];
    }
    EXPECT_FALSE(fs::exists(projectDir())) << c.arguments;
  }
}

TEST_F(RequestProblemsTest, AnEmptyProjectDirectoryIsRefused) {
  // The quotes make the shell pass an empty argument, so the option is present with no value.
  const CliResult result = runVlmCreate("generate --compiler 'VisualC 2008 (VC 9.0)' --project-name Cam --project-dir ''",
                                        environment);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "vlm-create: project directory is empty: say where the project goes\n");
  EXPECT_EQ(result.out, "");
}

// Channel counts may be JSON numbers; they are checked like the texts the window holds.
TEST_F(RequestProblemsTest, ChannelCountsMayBeJsonNumbers) {
  // Mixes a JSON number (4), a text ("2") and zero; all three forms must be accepted.
  const CliResult good = runVlmCreate(
      "generate --compiler 'VisualC 2008 (VC 9.0)' --project-name Cam --request - --project-dir " + shellQuote(projectDir()),
      environment, R"({"videoChannels": 4, "inputChannels": "2", "outputChannels": 0})");
  ASSERT_EQ(good.exitCode, 0) << good.err;
  const std::string source = slurp(fs::path(projectDir()) / "Cam.cpp");
  // The digit stands in a padded column: 19 spaces before it, then 13 + 34 = 47 up to the comma. A
  // change of that layout has to be repeated here.
  EXPECT_NE(source.find(std::string(19, ' ') + "4" + std::string(13, ' ') + std::string(34, ' ') + ", //"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find(std::string(19, ' ') + "2 "), std::string::npos);
  // A fraction, a negative number, a number that is too large and a boolean. The directory is
  // Out2, so the project generated above plays no part.
  for (const char* count : {"1.5", "-5", "100", "true"}) {
    const CliResult bad = runVlmCreate("generate --project-name Cam --request - --project-dir " + shellQuote(projectDir() + "2"),
                                       environment, std::string(R"({"videoChannels": )") + count + "}");
    EXPECT_EQ(bad.exitCode, 2) << count;
    EXPECT_NE(bad.err.find("video"), std::string::npos) << count << ": " << bad.err;
  }
}

// Values that used to break the generated code arrive as the same value.
TEST_F(RequestProblemsTest, HostileButValidValuesAreEscapedInTheFilesTheyLandIn) {
  const CliResult result = runVlmCreate(
      "generate --compiler 'VisualC 2008 (VC 9.0)' --request - --project-dir " + shellQuote(projectDir()), environment,
      R"({"projectName": "A&B", "serialNumber": "S\"1\\", "pluginName": "Bob's"})");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The file name keeps the plain & while the attribute inside the file gets &amp;.
  EXPECT_EQ(slurp(fs::path(projectDir()) / "A&B.vcproj"), "<P Name=\"A&amp;B\"/>\r\n");
  const std::string source = slurp(fs::path(projectDir()) / "A&B.cpp");
  EXPECT_NE(source.find(R"(L"S\"1\\")"), std::string::npos) << source;
  EXPECT_NE(source.find(R"(L"Bob's")"), std::string::npos) << source;
}

// Values at the edges of what the target reads: written so that the target reads them back.
TEST_F(RequestProblemsTest, ValuesAtTheEdgesAreWrittenAsTheTargetReadsThem) {
  struct Case {
    std::string arguments;
    std::string input;
    std::string inMainSource;
  };
  // In C++ a \x escape takes every hexadecimal digit that follows, so the literal is closed after
  // \x4E2D; otherwise the 1 would join it as \x4E2D1. The character after the 1 lies above U+FFFF
  // and is written as two surrogates. For Delphi, 300 unquoted characters are split into literals
  // of 255 and 45, whereas the same length given as a ready-made quoted literal is refused in the
  // test above.
  const Case cases[] = {
      {"--compiler 'VisualC 2008 (VC 9.0)' --device-setting Big=9223372036854775807", "", "9223372036854775807.0);"},
      {"--compiler 'VisualC 2008 (VC 9.0)' --device-setting 'Mask=$1F'", "", "(\"Mask\", 0x1F);"},
      {"--compiler 'Delphi 7' --device-setting Mask=0x1F", "", "('Mask', $1F);"},
      {"--compiler 'VisualC 2008 (VC 9.0)' --request -", R"({"pluginName": "\u4E2D1\ud83d\ude00"})",
       R"(L"\x4E2D" L"1\xD83D\xDE00")"},
      {"--compiler 'Delphi 7' --request -", R"({"pluginName": "\u4E2D1"})", ": #$4E2D'1'"},
      {"--compiler 'Delphi 7' --request -", "{\"deviceSettingRows\": [[\"Long\", \"" + std::string(300, 'a') + "\"]]}",
       "'" + std::string(255, 'a') + "' + '" + std::string(45, 'a') + "'"},
      {"--compiler 'VisualC 2008 (VC 9.0)' --request -", R"({"pluginName": "{binDir}", "pluginDestinationDir": "D:\\x\\"})",
       R"(L"{binDir}")"},
  };
  for (const Case& c : cases) {
    // The cases share one directory; without this, each would run on top of the previous case's
    // project.
    fs::remove_all(projectDir());
    const bool delphi = c.arguments.find("Delphi") != std::string::npos;
    // Replaces the fixture's templates with ones that also take the settings code. The line
    // comment with {binDir} is there for the destination D:\x\, whose last character is a
    // backslash.
    write(sdk() / "Templates/CPP/VC9_0/VlmPluginVC9_0.cpp", "{devprop}\r\n{settingscode}\r\n// {binDir}\r\n");
    write(sdk() / "Templates/Delphi/Delphi7/PluginMain.pas", "{devprop}\r\n{settingscode}\r\n");
    const CliResult result = runVlmCreate("generate --project-name Cam " + c.arguments + " --project-dir " +
                                              shellQuote(projectDir()), environment, c.input);
    ASSERT_EQ(result.exitCode, 0) << c.arguments << ": " << result.err;
    const std::string source = slurp(fs::path(projectDir()) / (delphi ? "PluginMain.pas" : "Cam.cpp"));
    EXPECT_NE(source.find(c.inMainSource), std::string::npos) << c.arguments << "\n" << source;
    if (!delphi) {
      // In C++ a backslash at the end of a line joins the next line to it, so a // comment ending
      // that way would swallow the code below.
      EXPECT_EQ(source.find("\\\r\n"), std::string::npos) << "a line comment goes on: " << source;
    }
  }
}

}  // namespace
}  // namespace vlm::test
