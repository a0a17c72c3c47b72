#pragma once
// A run that would write neither project is a mistake on the command line, not a success.
#include "request/ProjectRequest.h"

namespace vlm::cli {

// Throws RequestError when the request chooses neither the plugin nor the dialog project.
void requireSomethingToDo(const ProjectRequest& request);

}  // namespace vlm::cli
