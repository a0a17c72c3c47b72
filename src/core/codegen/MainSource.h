#pragma once
// The plugin's main source, assembled from the SDK's main source template and the request.
#include <string>

#include "codegen/CodeTemplates.h"
#include "request/ProjectRequest.h"

namespace vlm {

// Throws GeneratedTextTooLarge when the source would be larger than kLargestGeneratedText.
std::string GenerateMainSource(std::string templateText, const ProjectRequest& request,
                               bool isDelphi, const CodeTemplates& codeTemplates);

}  // namespace vlm
