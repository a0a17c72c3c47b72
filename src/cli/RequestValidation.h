#pragma once
// Checks a request from the command line before anything is written.
#include "request/ProjectRequest.h"

namespace vlm::cli {

// Throws RequestError naming the first field that cannot be generated. Puts the action lists
// into catalog order, as the window's check lists hold them.
void validateRequest(ProjectRequest& request);

}  // namespace vlm::cli
