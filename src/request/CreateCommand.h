#pragma once
// The create command: the plugin project, then the dialog project, as the request chooses.
#include <optional>
#include <string>

#include "templates/TemplateGenerator.h"

namespace vlm {

// Why a request cannot be generated at all, or nothing when it can. A project name that would
// leave the project directory ("/" or "\" in it, "." or "..") is refused before anything is written.
std::optional<std::string> requestRefusal(const ProjectRequest& request);

// Runs the create command: on a refusal shows it as a message and writes nothing.
void RunCreateCommand(const GenerationContext& context);

}  // namespace vlm
