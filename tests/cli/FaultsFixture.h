#pragma once
// A small SDK below a VlmProjects directory, the plugin tree of the VC 9.0 row, and the last line
// of a log; the files vlm-create left on disk are looked at with support/DiskFiles.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchSdkFixture.h"

namespace vlm::test {

namespace fs = std::filesystem;

inline std::string lastLine(const std::string& out) {
  if (out.empty()) return "";
  const std::size_t end = out.back() == '\n' ? out.size() - 1 : out.size();
  const std::size_t start = out.rfind('\n', end - 1);
  return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// A small SDK below a VlmProjects directory: the plugin tree of the VC 9.0 row.
class FaultsTest : public ScratchSdkTest {
 protected:
  FaultsTest() {
    templateDir = sdk() / "Templates/CPP/VC9_0";
    write(templateDir / "PluginActions.cpp", "// actions\r\n");
    write(templateDir / "VlmPluginVC9_0.cpp", "// {binDir}\r\n");
    write(templateDir / "VlmPluginVC9_0.vcproj", "{projectname}|{serialnumber}");
    projectDir = output.path() / "Cam";
  }

  CliResult run(const std::string& more = "", const std::string& input = "") const {
    return runVlmCreate("generate --compiler 'VisualC 2008 (VC 9.0)' --project-name Cam --project-dir " +
                            shellQuote(projectDir.string()) + " " + more,
                        environment, input);
  }

  std::string error(const std::string& name = "") const {
    return "#### Error creating / copying " + (name.empty() ? projectDir : projectDir / name).string();
  }

  fs::path templateDir;
  fs::path projectDir;
};

}  // namespace vlm::test
