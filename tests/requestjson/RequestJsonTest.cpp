/*
 * Tests the JSON form of a ProjectRequest: writing it, reading it back, and refusing bad input.
 * The round trip sends a filled request through requestJsonText and applyRequestJson and compares
 * the fields. The other reading tests mostly run tables of cases, each on a fresh request so that
 * nothing carries over, and check either the resulting field or the text of the RequestError
 * thrown. The stream test checks how far readRequestStream reads.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <string>

#include "RequestError.h"
#include "RequestJson.h"
#include "RequestText.h"

namespace vlm {
namespace {

// Each value has to differ from the field's default. A field left at its default would compare
// equal after the round trip even if it were never written or read.
ProjectRequest filledRequest() {
  ProjectRequest request;
  request.compiler = "VisualC 2008 (VC 9.0)";
  request.guiFramework = "MFC";
  // The quotes here, the backslashes in the directories and the tab in the description need
  // escaping in JSON, and the Ü is not ASCII, so the round trip covers those too.
  request.projectName = "Cam \"Ü\"";
  request.projectDirectory = "c:\\Velmorand\\NewPlugins";
  request.pluginDestinationDir = "$(VlmPath)\\MediaPlugins";
  request.pluginName = "Cam";
  request.serialNumber = "CamSerial";
  request.pluginCategory = "HardwarePlugin";
  request.pluginDescription = "A camera\tplugin";
  request.videoChannels = "4";
  request.inputChannels = "2";
  request.outputChannels = "1";
  request.dualStream = true;
  request.instanceMode = 2;
  request.localActions = {"PlcSetup", "CustomAction"};
  request.hookedActions = {"VideoSync"};
  // The row with an empty name must come back as well, in its place: the rows are compared whole
  // and in order.
  request.deviceSettingRows = {{"Port", "80"}, {"", "orphan value"}};
  request.channelSettingRows = {{"Gain", "0.5"}};
  request.resolutionRows = {{"640", "480"}, {"1920", "1080"}};
  request.createPluginProject = false;
  request.createDialogProject = true;
  return request;
}

// Uses EXPECT rather than ASSERT, so one run reports all fields that differ. A new field of the
// request must be added here by hand, or the round trip does not check it.
void expectSameRequest(const ProjectRequest& read, const ProjectRequest& written) {
  EXPECT_EQ(read.compiler, written.compiler);
  EXPECT_EQ(read.guiFramework, written.guiFramework);
  EXPECT_EQ(read.projectName, written.projectName);
  EXPECT_EQ(read.projectDirectory, written.projectDirectory);
  EXPECT_EQ(read.pluginDestinationDir, written.pluginDestinationDir);
  EXPECT_EQ(read.pluginName, written.pluginName);
  EXPECT_EQ(read.serialNumber, written.serialNumber);
  EXPECT_EQ(read.pluginCategory, written.pluginCategory);
  EXPECT_EQ(read.pluginDescription, written.pluginDescription);
  EXPECT_EQ(read.videoChannels, written.videoChannels);
  EXPECT_EQ(read.inputChannels, written.inputChannels);
  EXPECT_EQ(read.outputChannels, written.outputChannels);
  EXPECT_EQ(read.dualStream, written.dualStream);
  EXPECT_EQ(read.instanceMode, written.instanceMode);
  EXPECT_EQ(read.localActions, written.localActions);
  EXPECT_EQ(read.hookedActions, written.hookedActions);
  EXPECT_EQ(read.deviceSettingRows, written.deviceSettingRows);
  EXPECT_EQ(read.channelSettingRows, written.channelSettingRows);
  EXPECT_EQ(read.resolutionRows, written.resolutionRows);
  EXPECT_EQ(read.createPluginProject, written.createPluginProject);
  EXPECT_EQ(read.createDialogProject, written.createDialogProject);
}

TEST(RequestJson, WrittenRequestReadsBackAsTheSameRequest) {
  const ProjectRequest written = filledRequest();
  ProjectRequest read;  // every field differs from the written one before reading
  applyRequestJson(requestJsonText(written), read);
  expectSameRequest(read, written);
}

TEST(RequestJson, WritesEveryFieldInTheRequestsOrder) {
  const std::string text = requestJsonText(ProjectRequest{});
  const char* keys[] = {"compiler",           "guiFramework",      "projectName",
                        "projectDirectory",   "pluginDestinationDir", "pluginName",
                        "serialNumber",       "pluginCategory",    "pluginDescription",
                        "videoChannels",      "inputChannels",     "outputChannels",
                        "dualStream",         "instanceMode",      "localActions",
                        "hookedActions",      "deviceSettingRows", "channelSettingRows",
                        "resolutionRows",     "createPluginProject", "createDialogProject"};
  // Zero works as the start because the text opens with a brace, a line break and two blanks,
  // which puts the first key at offset 4.
  std::size_t last = 0;
  for (const char* key : keys) {
    // The quotes and the colon are part of the search, so a name that is only a piece of a longer
    // key does not match.
    const std::size_t at = text.find(std::string("\"") + key + "\":");
    // Stops the test on a missing key. Going on would store npos in last, and the keys after it
    // would all seem out of order.
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key << " out of order";
    last = at;
  }
  EXPECT_EQ(text.substr(0, 4), "{\n  ") << "two-blank indentation";
  EXPECT_EQ(text.back(), '\n');
}

TEST(RequestJson, BadTextIsRefusedNamingTheKey) {
  struct Case {
    const char* json;
    // A part of the message that must appear; the rest of the wording is free to change.
    const char* named;
  };
  const Case cases[] = {
      {"[1]", "must be a JSON object"},
      {"{\"projectName\": 5}", "\"projectName\""},
      {"{\"color\": \"red\"}", "\"color\""},
      {"{\"resolutionRows\": [[\"640\"]]}", "\"resolutionRows\""},
      {"{", "not valid JSON"},
  };
  for (const Case& c : cases) {
    ProjectRequest request;
    try {
      applyRequestJson(c.json, request);
      // Reached only if nothing was thrown. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const RequestError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos)
          << c.json << ": " << error.what();
    }
  }
}

// The bounds hold before the parser spends memory: the size of the text and how deep arrays and
// objects nest. Brackets inside strings are text, not nesting.
TEST(RequestJson, TextsPastTheBoundsAreRefusedBeforeParsing) {
  // The enclosing object counts as one level, so nested(16) is the object plus 15 arrays, the
  // deepest text allowed, and nested(17) is the first one refused.
  const auto nested = [](std::size_t levels) {
    return "{\"localActions\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  const std::string small = R"({"projectName": "Cam"})";
  struct Case {
    std::string json;
    const char* named;  // what the refusal says
  };
  // The 10 MiB of brackets breaks both bounds and must be refused for its size, so size is checked
  // before depth. The last two cases pad a valid request with blanks: exactly kLargestRequestText
  // bytes are accepted, one more is not.
  const Case cases[] = {
      {nested(16), "\"localActions\""},  // deep enough to parse, then the wrong type
      {nested(17), "deeper than 16 levels"},
      {std::string(10 << 20, '['), "request is refused: it is larger than the 1 MiB a request may hold"},
      {R"({"projectName": ")" + std::string(100, '[') + R"("})", ""},
      {R"({"projectName": "\"[[[[[[[[[[[[[[[[[[[[[["})", ""},
      {R"({"deviceSettingRows": [{}, {"a": 1, "a": 2}]})", "\"a\": appears more than once"},
      {small + std::string(kLargestRequestText - small.size(), ' '), ""},
      {small + std::string(kLargestRequestText - small.size() + 1, ' '), "larger than the 1 MiB"},
  };
  for (const Case& c : cases) {
    ProjectRequest request;
    // Cut short so that a failing case does not print megabytes of text.
    const std::string label = c.json.substr(0, 60);
    try {
      applyRequestJson(c.json, request);
      // An empty named marks a case that must be accepted, so being accepted is an error for the
      // others.
      EXPECT_STREQ(c.named, "") << label << " was accepted";
    } catch (const RequestError& error) {
      // Needed beside the search below: an empty string is found in any message, so that check
      // alone would pass a refusal of a case meant to be accepted.
      EXPECT_NE(std::string(c.named), "") << label << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << label << ": " << error.what();
    }
  }
}

// A stream is read up to the bound and one byte more, never to its end.
TEST(RequestJson, StreamIsReadNoFurtherThanTheBound) {
  // A text of blanks is no JSON, yet it must come back whole: reading the stream checks the size
  // and leaves the parsing to applyRequestJson.
  std::istringstream exact(std::string(kLargestRequestText, ' '));
  EXPECT_EQ(readRequestStream(exact, "exact").size(), kLargestRequestText);
  // With 100 bytes to spare, stopping one byte past the bound can be told from reading to the end.
  std::istringstream larger(std::string(kLargestRequestText + 100, ' '));
  try {
    readRequestStream(larger, "larger");
    ADD_FAILURE() << "a text past the bound was read";
  } catch (const RequestError& error) {
    // The name passed as the second argument must appear in the message, which is compared in
    // full.
    EXPECT_STREQ(error.what(), "cannot read the request file \"larger\": it is larger than the 1 MiB a request may hold");
  }
  // The one extra byte is what tells a text of exactly the bound from a longer one. The check
  // stands after the try block because the exception skips whatever follows the call inside it.
  EXPECT_EQ(larger.tellg(), static_cast<std::streamoff>(kLargestRequestText + 1));
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

// The compiler may be named by a target's key, batch key or display name in any letter case; the
// request holds the display name. A name of no target stays as it is, for the validation to name.
TEST(RequestJson, CompilerByKeyOrAnyCaseBecomesTheDisplayName) {
  struct Case {
    const char* typed;
    const char* held;
  };
  // The first and third names are keys, matched without regard to case, and must turn into display
  // names. "VisualC 2099" and the empty name fit no target and must stay unchanged without an
  // exception.
  const Case cases[] = {
      {"VC80CLI", "VisualC 2005 (VC 8.0) C++/CLI - managed"},
      {"bcb6", "CBuilder 6"},
      {"VC90Managed", "VisualC 2008 (VC 9.0) C++/CLI - managed"},
      {"delphi 2006 - bds", "Delphi 2006 - BDS"},
      {"Delphi 7", "Delphi 7"},
      {"VisualC 2099", "VisualC 2099"},
      {"", ""},
  };
  for (const Case& c : cases) {
    ProjectRequest request;
    // The name is placed into the JSON text as it is, so a case must not hold a quote or
    // backslash.
    applyRequestJson(std::string(R"({"compiler": ")") + c.typed + "\"}", request);
    EXPECT_EQ(request.compiler, c.held) << c.typed;
  }
}

// A key of no field names the closest field.
TEST(RequestJson, UnknownKeyNamesTheClosestField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // "InstanceMode" differs from the field only in its first letter and is still refused: keys are
  // case-sensitive, unlike compiler names.
  const Case cases[] = {
      {R"({"compilr": "VC90"})", R"(request key "compilr": is not a field of the request; closest: compiler)"},
      {R"({"InstanceMode": 1})", R"(request key "InstanceMode": is not a field of the request; closest: instanceMode)"},
      {R"({"localAction": []})", R"(request key "localAction": is not a field of the request; closest: localActions)"},
  };
  for (const Case& c : cases) {
    ProjectRequest request;
    try {
      applyRequestJson(c.json, request);
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const RequestError& error) {
      // Compares the whole message, so a change in its wording has to be made in the table too.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace vlm
