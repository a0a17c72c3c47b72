#include "codegen/MainSource.h"

#include "base/Text.h"

namespace vlm {

std::string GenerateMainSource(std::string templateText, const ProjectRequest& request,
                               bool /*isDelphi*/, const CodeTemplates& /*codeTemplates*/) {
  replaceAllIn(templateText, "{binDir}", request.pluginDestinationDir);
  return templateText;
}

}  // namespace vlm
