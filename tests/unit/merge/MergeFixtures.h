#pragma once
// Small fixtures for the merge tests, made from the sample SDK's real template files with their
// placeholders filled with plain values, and edits that stand for what a developer (or a later
// generator) does to them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "templates/CompilerTargets.h"
#include "templates/FileSubstitution.h"

namespace vlm::testing {

// The values a project's placeholders are filled with. Two generator runs differ in these.
struct FillValues {
  std::string includePath = R"(C:\Sdk\include)";
  std::string serialNumber = "CamSerial";
  bool withActions = false;  // whether the first action is ticked (PluginActions.cpp listed)
};

inline std::string readTemplate(std::string_view relativePath) {
  const std::string path = std::string(VLM_SOURCE_DIR) + "/sdk/VlmRecPluginSDK/" + std::string(relativePath);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << "missing template " << path;
  return text.str();
}

// A plugin template file of the compiler with this display name, its placeholders filled.
inline std::string filledTemplate(std::string_view relativePath, std::string_view compiler,
                                  const FillValues& values = {}) {
  std::string text = readTemplate(relativePath);
  const CompilerTarget* target = findCompilerTarget(compiler);
  EXPECT_NE(target, nullptr) << compiler;
  const std::string fileList =
      target != nullptr ? projectFileListEntry(target->pluginTemplate, values.withActions, false) : "";
  const std::pair<std::string_view, std::string> placeholders[] = {
      {"{projectguid}", "{6B0A4F2E-1C3D-4E5F-8A9B-0C1D2E3F4A5B}"},
      {"{ProjectFileList}", fileList},
      {"{projectname}", "Cam"},
      {"{binDir}", R"(C:\Plugins)"},
      {"{incpath}", values.includePath},
      {"{libpath}", R"(C:\Sdk\lib)"},
      {"{runapplication}", R"(C:\Sdk\Bin\PluginFormTest.exe)"},
      {"{serialnumber}", values.serialNumber},
  };
  for (const auto& [placeholder, value] : placeholders) replaceAllIn(text, placeholder, value);
  return text;
}

// One edit: `from` replaced by `to`, everywhere (`all`) or where it occurs exactly once.
struct Edit {
  std::string from;
  std::string to;
  bool all = false;
};

inline std::string edited(std::string text, const std::vector<Edit>& edits) {
  for (const Edit& edit : edits) {
    const std::size_t first = text.find(edit.from);
    EXPECT_NE(first, std::string::npos) << "edit does not apply: [" << edit.from << "]";
    if (first == std::string::npos) continue;
    if (edit.all) {
      replaceAllIn(text, edit.from, edit.to);
    } else {
      EXPECT_EQ(text.find(edit.from, first + 1), std::string::npos) << "edit is ambiguous: [" << edit.from << "]";
      text.replace(first, edit.from.size(), edit.to);
    }
  }
  return text;
}

// The 1-based line on which `snippet` (which occurs once) begins.
inline std::size_t lineOf(std::string_view text, std::string_view snippet) {
  const std::size_t at = text.find(snippet);
  EXPECT_NE(at, std::string_view::npos) << snippet;
  std::size_t line = 1;
  for (std::size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// A conflict block as the merged text shows it.
inline std::string conflictBlock(std::string_view developer, std::string_view generated) {
  return "<<<<<<< developer\r\n" + std::string(developer) + "=======\r\n" + std::string(generated) +
         ">>>>>>> generator\r\n";
}

}  // namespace vlm::testing
