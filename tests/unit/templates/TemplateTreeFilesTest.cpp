#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Text.h"
#include "templates/CompilerTargets.h"
#include "templates/TemplateTreeFiles.h"

namespace vlm {
namespace {

// The table holds, for every template tree of the bundled SDK, exactly the files that keep their
// names: not named after the project base name, and no .scc file of a dialog tree.
TEST(TemplateTreeFiles, TheTableNamesTheFilesOfEveryTreeOfTheBundledSdk) {
  const std::filesystem::path sdk = std::filesystem::path(VLM_SOURCE_DIR) / "sdk" / "VlmRecPluginSDK";
  for (const CompilerTarget& target : compilerTargets()) {
    for (const bool isDialog : {false, true}) {
      const TemplateInfo& info = isDialog ? target.dialogTemplate : target.pluginTemplate;
      std::string subdir = info.templateSubdir;
      std::replace(subdir.begin(), subdir.end(), '\\', '/');
      std::vector<std::string> onDisk;
      for (const auto& entry : std::filesystem::directory_iterator(sdk / subdir)) {
        const std::string name = entry.path().filename().string();
        const bool projectNamed = equalsIgnoreAsciiCase(name.substr(0, name.find('.')), info.projectBaseName) &&
                                  name.find('.') != std::string::npos;
        const bool skipped = isDialog && name.ends_with(".scc");
        if (!projectNamed && !skipped) onDisk.push_back(name);
      }
      std::vector<std::string> listed;
      for (std::string_view name : templateFilesKeepingTheirNames(info.templateSubdir)) listed.emplace_back(name);
      std::sort(onDisk.begin(), onDisk.end());
      std::sort(listed.begin(), listed.end());
      EXPECT_EQ(listed, onDisk) << info.templateSubdir;
    }
  }
}

}  // namespace
}  // namespace vlm
