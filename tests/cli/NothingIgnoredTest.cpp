// Nothing a user gives is silently ignored: a grid row with half of it missing and a misspelt
// request key are refused with exit 2 and one line saying what is wrong, and nothing is written.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScratchSdkFixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

class NothingIgnoredTest : public ScratchSdkTest {
 protected:
  NothingIgnoredTest() { write(sdk() / "Templates/CPP/VC9_0/VlmPluginVC9_0.cpp", "{actionCode}"); }

  std::string projectDir() const { return (output.path() / "Cam").string(); }

  // Refused with exit 2 and one line on stderr that holds every one of `mentions`, nothing on
  // stdout and no project directory.
  void expectRefused(const std::string& command, const std::string& input, std::vector<std::string> mentions) {
    const CliResult result = runVlmCreate(command + " --project-dir " + shellQuote(projectDir()), environment, input);
    const std::string what = command + " " + input;
    EXPECT_EQ(result.exitCode, 2) << what;
    EXPECT_EQ(result.out, "") << what;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << what << ": " << result.err;
    for (const std::string& mention : mentions) EXPECT_NE(result.err.find(mention), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(projectDir())) << what;
  }
};

struct Case {
  const char* arguments;
  const char* input;  // the request file on standard input
  std::vector<std::string> mentions;
};

// A setting without its name or value, a resolution without its width or height: refused on the
// command line (for generate and request alike). A request file holds the rows as the window's
// grids keep them, and runs as the window's create does: a row without its name is passed over.
TEST_F(NothingIgnoredTest, HalfGivenRowsAreRefused) {
  const Case flags[] = {
      {"--resolution 640x", "", {"--resolution \"640x\"", "no height", "WIDTHxHEIGHT"}},
      {"--resolution x480", "", {"--resolution \"x480\"", "no width"}},
      {"--resolution ' x480'", "", {"no width"}},
      {"--device-setting =5", "", {"--device-setting \"=5\"", "no name", "NAME=VALUE"}},
      {"--device-setting ' =5'", "", {"no name"}},
      {"--channel-setting Gain=", "", {"--channel-setting \"Gain=\"", "no value"}},
      {"--device-setting Port=8080 --channel-setting =1.5", "", {"--channel-setting \"=1.5\"", "no name"}},
  };
  for (const Case& c : flags) {
    expectRefused("generate --compiler VC90 --project-name Cam " + std::string(c.arguments), c.input, c.mentions);
    expectRefused("request " + std::string(c.arguments), c.input, c.mentions);
  }
  for (const char* input : {R"({"resolutionRows": [["", ""], [" ", "480"], ["640", "480"]]})",
                            R"({"deviceSettingRows": [["", "5"]], "channelSettingRows": [["Gain", "1"], ["", "x"]]})"}) {
    const CliResult run = runVlmCreate("generate --compiler VC90 --project-name Cam --force --request - --project-dir " +
                                           shellQuote(projectDir()),
                                       environment, input);
    EXPECT_EQ(run.exitCode, 0) << input << ": " << run.err;
  }
}

// A key that is not a field of the request names the closest field, as an unknown action names
// the closest actions.
TEST_F(NothingIgnoredTest, MisspeltRequestKeyNamesTheClosestKey) {
  const Case cases[] = {
      {"", R"({"compilr": "VC90"})", {"\"compilr\"", "closest: compiler"}},
      {"", R"({"projectname": "Cam"})", {"\"projectname\"", "closest: projectName"}},
      {"", R"({"hookActions": []})", {"\"hookActions\"", "closest: hookedActions"}},
      {"", R"({"dual_stream": true})", {"\"dual_stream\"", "closest: dualStream"}},
      {"", R"({"createDialog": true})", {"\"createDialog\"", "closest: createDialogProject"}},
  };
  for (const Case& c : cases) {
    expectRefused("generate --compiler VC90 --project-name Cam --request -", c.input, c.mentions);
    expectRefused("request --request -", c.input, c.mentions);
  }
}

}  // namespace
}  // namespace vlm::test
