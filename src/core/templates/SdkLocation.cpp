/*
 * Derives the SDK root and the host's program directory from environment variables, or from the
 * running program's place when VlmProjects gives nothing.
 */
#include "templates/SdkLocation.h"

#include <string_view>

#include "base/Paths.h"

namespace vlm {
namespace {

constexpr std::string_view kSdkBelowProjects = R"(Media\VlmMediaAPI\SDK\VlmRecPluginSDK)";

}  // namespace

SdkLocation locateSdk(const Platform& platform) {
  const std::string projects = variableWithoutTrailingSeparator(platform, "VlmProjects");
  if (!projects.empty()) {
    return {joinPath(projects, nativePath(kSdkBelowProjects)),
            variableWithoutTrailingSeparator(platform, "VLMBINPATH") + kPathSeparator};
  }
  const std::string sdkRoot = parentPath(platform.programDirectory());
  // A program in "C:\Sdk\Tools" gives the root "C:\Sdk" and the host directory "C:\Bin".
  return {sdkRoot, normalizePath(joinPath(sdkRoot, nativePath(R"(..\Bin)")))};
}

}  // namespace vlm
