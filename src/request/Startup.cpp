#include "request/Startup.h"

#include "base/Paths.h"

namespace vlm {
namespace {

// The value of a variable with one trailing separator dropped; empty when unset.
std::string variableValue(const Platform& platform, const std::string& name) {
  return dropTrailingSeparator(platform.environmentVariable(name).value_or(""));
}

}  // namespace

std::string startupProjectDirectory(const Platform& platform) {
#ifdef _WIN32
  (void)platform;
  return R"(c:\Velmorand\NewPlugins)";
#else
  return joinPath(joinPath(platform.environmentVariable("HOME").value_or(""), "Velmorand"),
                  "NewPlugins");
#endif
}

std::string startupPluginDestinationDir(const Platform& platform) {
  // The macro text goes into the field, never the variable's value: the build tools resolve it.
  std::string base;
  if (!variableValue(platform, "VLMPATH").empty()) {
    base = "$(VlmPath)";
  } else if (!variableValue(platform, "VLMBINPATH").empty()) {
    base = "$(VlmBinPath)";
  } else {
    base = R"(c:\Velmorand\PluginDLL)";
  }
  return dropTrailingSeparator(base) + R"(\MediaPlugins)";
}

ProjectRequest startupRequest(const Platform& platform) {
  ProjectRequest request;
  request.projectDirectory = startupProjectDirectory(platform);
  request.pluginDestinationDir = startupPluginDestinationDir(platform);
  return request;
}

}  // namespace vlm
