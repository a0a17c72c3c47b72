#pragma once
// Where the installed SDK's template trees are, and where the host's programs are.
#include <string>

#include "base/Platform.h"

namespace vlm {

struct SdkLocation {
  std::string sdkRoot;
  std::string hostBinDir;
};

// Below VlmProjects when it is set ("Media\VlmMediaAPI\SDK\VlmRecPluginSDK"), else the parent of
// the directory that holds the running program; the host's programs in VLMBINPATH or in "Bin"
// beside the SDK root.
SdkLocation locateSdk(const Platform& platform);

}  // namespace vlm
