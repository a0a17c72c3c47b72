#pragma once
// The plugin's main source, assembled from the SDK's main source template and the request.
#include <string>

#include "base/TextPieces.h"
#include "codegen/CodeTemplates.h"
#include "request/ProjectRequest.h"

namespace vlm {

// Throws GeneratedTextTooLarge when the source would be larger than kLargestGeneratedText.
// As pieces, the action code's texts stay where they are (the built-in action texts): the form a
// run writes; as one string, the same text put together.
TextPieces GenerateMainSourcePieces(std::string templateText, const ProjectRequest& request, bool isDelphi,
                                    const CodeTemplates& codeTemplates);
std::string GenerateMainSource(std::string templateText, const ProjectRequest& request,
                               bool isDelphi, const CodeTemplates& codeTemplates);

}  // namespace vlm
