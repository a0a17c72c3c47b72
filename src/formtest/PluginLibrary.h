#pragma once
// Loading a plugin library and finding its entry point PluginRequest: dlopen on Linux,
// LoadLibraryW on Windows.
#include <string>

#include "SdkInterfaces.h"

namespace vlm::formtest {

class PluginLibrary {
 public:
  // The path in UTF-8. error() tells what failed when the library or its entry is missing.
  explicit PluginLibrary(const std::string& path);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  PluginRequestFunction entry() const { return request; }
  // Another exported function of the library (a dialog library's entries); null when missing
  void* function(const char* name) const;
  const std::string& error() const { return problem; }
  // Unloads the library; returns false with error() set when that fails
  bool unload();

 private:
  void* handle = nullptr;
  PluginRequestFunction request = nullptr;
  std::string problem;
};

}  // namespace vlm::formtest
