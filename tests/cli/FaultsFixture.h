#pragma once
// A small SDK below a VlmProjects directory, the plugin tree of the VC 9.0 row, and helpers for
// looking at what vlm-create left on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CliProcess.h"

namespace vlm::test {

namespace fs = std::filesystem;

// Every name below a directory, relative, written with "/", sorted.
inline std::vector<std::string> tree(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.push_back(fs::relative(entry.path(), root).generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string lastLine(const std::string& out) {
  if (out.empty()) return "";
  const std::size_t end = out.back() == '\n' ? out.size() - 1 : out.size();
  const std::size_t start = out.rfind('\n', end - 1);
  return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// A small SDK below a VlmProjects directory: the plugin tree of the VC 9.0 row.
class FaultsTest : public ::testing::Test {
 protected:
  FaultsTest() {
    templateDir = projects.path() / "Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP/VC9_0";
    write(templateDir / "PluginActions.cpp", "// actions\r\n");
    write(templateDir / "VlmPluginVC9_0.cpp", "// {binDir}\r\n");
    write(templateDir / "VlmPluginVC9_0.vcproj", "{projectname}|{serialnumber}");
    environment = {{"VlmProjects", projects.path().string()}, {"VLMSDKPATH", "sdk"}};
    projectDir = output.path() / "Cam";
  }

  static void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  CliResult run(const std::string& more = "", const std::string& input = "") const {
    return runVlmCreate("generate --compiler 'VisualC 2008 (VC 9.0)' --project-name Cam --project-dir " +
                            shellQuote(projectDir.string()) + " " + more,
                        environment, input);
  }

  std::string error(const std::string& name = "") const {
    return "#### Error creating / copying " + (name.empty() ? projectDir : projectDir / name).string();
  }

  ScratchDir projects;
  ScratchDir output;
  fs::path templateDir;
  fs::path projectDir;
  std::map<std::string, std::string> environment;
};

}  // namespace vlm::test
