#pragma once
// The ground of the tests that run vlm-create on a small SDK: a scratch VlmProjects directory
// that a test fills with the template trees it needs, a scratch directory for the projects, and
// the environment that points vlm-create at the SDK.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "CliProcess.h"

namespace vlm::test {

class ScratchSdkTest : public ::testing::Test {
 protected:
  // The SDK's directory below VlmProjects, which holds the template trees.
  std::filesystem::path sdk() const { return projects.path() / "Media/VlmMediaAPI/SDK/VlmRecPluginSDK"; }

  ScratchDir projects;
  ScratchDir output;
  std::map<std::string, std::string> environment{{"VlmProjects", projects.path().string()}, {"VLMSDKPATH", "sdk"}};
};

}  // namespace vlm::test
