#pragma once
// Checks a request from the command line before anything is written.
#include "base/Platform.h"
#include "request/ProjectRequest.h"

namespace vlm::cli {

// Throws RequestError naming the first field that cannot be generated. Puts the action lists
// into catalog order, as the window's check lists hold them. The platform tells where the project
// directory is (not inside the SDK's template trees).
void validateRequest(ProjectRequest& request, const Platform& platform);

}  // namespace vlm::cli
