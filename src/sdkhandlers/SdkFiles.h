#pragma once
// The generated files of the sample SDK's include directory, each with the function that makes
// its text. vlm-sdk-handlers writes them; a unit test checks that the committed files match.
#include <string>
#include <string_view>
#include <vector>

#include "SdkDecoderText.h"
#include "SdkHandlerText.h"
#include "SdkInterfaceText.h"

namespace vlm::sdkfiles {

struct GeneratedFile {
  std::string_view name;
  std::string (*generate)();
};

inline const std::vector<GeneratedFile>& generatedFiles() {
  static const std::vector<GeneratedFile> files = {
      {sdkhandlers::kCppFileName, sdkhandlers::cppHandlerDeclarations},
      {sdkhandlers::kDelphiDeclarationsFileName, sdkhandlers::delphiHandlerDeclarations},
      {sdkhandlers::kDelphiImplementationsFileName, sdkhandlers::delphiHandlerImplementations},
      {sdkdecoders::kCppFileName, sdkdecoders::cppDecoders},
      {sdkdecoders::kDelphiFileName, sdkdecoders::delphiDecoders},
      {sdkdef::kCppInterfacesFileName, sdkdef::cppInterfacesFile},
      {sdkdef::kDelphiInterfacesFileName, sdkdef::delphiInterfacesFile},
      {sdkdef::kCppActionTypesFileName, sdkdef::cppActionTypesFile},
      {sdkdef::kDelphiActionTypesFileName, sdkdef::delphiActionTypesFile},
      {sdkdef::kCppDatabaseFileName, sdkdef::cppDatabaseFile},
      {sdkdef::kDelphiDatabaseFileName, sdkdef::delphiDatabaseFile},
  };
  return files;
}

}  // namespace vlm::sdkfiles
