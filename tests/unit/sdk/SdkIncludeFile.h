#pragma once
// The committed text of a file in the sample SDK's include directory, for the tests that compare
// it with what vlm-sdk-handlers writes or read declarations from it.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace vlm::testing {

// The file's bytes as they are; empty when it is missing.
inline std::string readSdkInclude(std::string_view name) {
  const std::string path = std::string(VLM_SOURCE_DIR) + "/sdk/VlmRecPluginSDK/include/" + std::string(name);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vlm::testing
