#include "request/Startup.h"

#include "base/Paths.h"

namespace vlm {

std::string startupProjectDirectory(const Platform& platform) {
#ifdef _WIN32
  (void)platform;
  return R"(c:\Velmorand\NewPlugins)";
#else
  // Without a home directory there is no place to suggest: the field starts empty, and a create
  // is refused until the user names a directory.
  const std::string home = platform.environmentVariable("HOME").value_or("");
  if (home.empty()) return "";
  return joinPath(joinPath(home, "Velmorand"), "NewPlugins");
#endif
}

std::string startupPluginDestinationDir(const Platform& platform) {
  // The macro text goes into the field, never the variable's value: the build tools resolve it.
  std::string base = R"(c:\Velmorand\PluginDLL)";
  for (const DestinationMacro& entry : kDestinationMacros) {
    if (!variableWithoutTrailingSeparator(platform, std::string(entry.variable)).empty()) {
      base = entry.macro;
      break;
    }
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
