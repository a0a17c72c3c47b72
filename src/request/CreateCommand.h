#pragma once
// The create command: the plugin project, then the dialog project, as the request chooses.
#include <optional>
#include <string>

#include "templates/TemplateGenerator.h"

namespace vlm {

// Why a request cannot be generated at all, or nothing when it can: every problem the request
// validation finds, one a line. Nothing is written for a refused request.
std::optional<std::string> requestRefusal(const ProjectRequest& request);

// Runs the create command: on a refusal shows it as a message and writes nothing.
void RunCreateCommand(const GenerationContext& context);

}  // namespace vlm
