// Texts a developer may type that the ANSI code page or the file system do not expect: each goes
// into the project files exactly as the code page conversion says, and nothing is cut short.
#include <gtest/gtest.h>

#include <string>

#include "codegen/CodeTemplates.h"
#include "base/Paths.h"
#include "support/FakePlatform.h"
#include "templates/TemplateGenerator.h"

namespace vlm {
namespace {

using test::fakePath;

const std::string kProjects = fakePath("/p/Projects");
const std::string kPluginDir = fakePath(kProjects + "/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP/VC7_1");
const std::string kOut = fakePath("/out/Cam");

struct TextRow {
  const char* name;
  std::string projectName;
  std::string serialNumber;
  std::string projectFileName;  // the name the project file gets
  std::string projectFile;      // its bytes: "{projectname}|{serialnumber}" filled and encoded
};

void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

const std::string kMegabyte(1 << 20, 'x');

const TextRow kTextRows[] = {
    // Windows-1252 holds the euro sign at 0x80 and the e with acute accent at 0xE9.
    {"CodePageCharacters", "Caf\xC3\xA9", "\xE2\x82\xAC" "42", "Caf\xC3\xA9.vcproj", "Caf\xE9|\x80" "42"},
    // Characters the code page lacks become "?" in the file, one per character; the file name,
    // which the file system takes whole, keeps them.
    {"OutsideTheCodePage", "\xE6\x9D\xB1\xE4\xBA\xAC", "K\xCE\xA9", "\xE6\x9D\xB1\xE4\xBA\xAC.vcproj",
     "??|K?"},
    // A byte that is not part of well-formed UTF-8 becomes "?", the bytes around it stay.
    {"InvalidUtf8", "Cam", "A\xC3(\xFF" "B", "Cam.vcproj", "Cam|A?(?B"},
    // A NUL character is a character like any other for the core.
    {"NulCharacter", "Cam", std::string("A\0B", 3), "Cam.vcproj", std::string("Cam|A\0B", 7)},
    {"OneMegabyteValue", "Cam", kMegabyte, "Cam.vcproj", "Cam|" + kMegabyte},
    {"EmptyValues", "", "", ".vcproj", "|"},
};

class RequestTextFaultTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(RequestTextFaultTest, ProjectFileHoldsTheEncodedValues) {
  const TextRow& row = GetParam();
  test::FakePlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
  platform.setVariable("VlmProjects", kProjects);
  platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.vcproj"), "{projectname}|{serialnumber}");
  request.projectName = row.projectName;
  request.serialNumber = row.serialNumber;

  GenerateTemplate({request, platform, host, codeTemplates}, kOut,
                   findCompilerTarget("VisualC 2003 (VC 7.1)")->pluginTemplate, false, false);

  ASSERT_TRUE(platform.hasFile(fakePath(kOut + "/" + row.projectFileName)));
  EXPECT_EQ(platform.file(fakePath(kOut + "/" + row.projectFileName)), row.projectFile);
  ASSERT_FALSE(host.log.empty());
  EXPECT_EQ(host.log.back(), "Creating file " + fakePath(kOut + "/" + row.projectFileName));
}

INSTANTIATE_TEST_SUITE_P(Faults, RequestTextFaultTest, ::testing::ValuesIn(kTextRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A template file made of nothing but placeholders, a megabyte of them: every one is filled, in
// time linear in the text (a re-scan after each replacement would not end within the test's time).
TEST(RequestTextFaultTest, MegabyteOfPlaceholdersIsFilledWhole) {
  test::FakePlatform platform;
  test::RecordingHost host;
  ProjectRequest request;
  CodeTemplates codeTemplates;
  platform.setVariable("VlmProjects", kProjects);
  const std::string placeholders = "{projectname}{serialnumber}{pluginname}";
  std::string templateText;
  while (templateText.size() < (1u << 20)) templateText += placeholders;
  platform.addFile(fakePath(kPluginDir + "/VlmPluginVC7_1.vcproj"), templateText);
  request.projectName = "{serialnumber}";  // inserted as typed, never scanned again
  request.serialNumber = "S";

  GenerateTemplate({request, platform, host, codeTemplates}, kOut,
                   findCompilerTarget("VisualC 2003 (VC 7.1)")->pluginTemplate, false, false);

  const std::size_t count = templateText.size() / placeholders.size();
  std::string expected;
  for (std::size_t i = 0; i < count; ++i) expected += "{serialnumber}S{serialnumber}";
  EXPECT_EQ(platform.file(fakePath(kOut + "/{serialnumber}.vcproj")), expected);
}

}  // namespace
}  // namespace vlm
