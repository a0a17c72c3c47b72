#pragma once
// Reproduces one SDK template tree in the project directory.
#include <string>

#include "base/Host.h"
#include "base/Platform.h"
#include "codegen/CodeTemplates.h"
#include "request/ProjectRequest.h"
#include "templates/CompilerTargets.h"

namespace vlm {

// What one generation run works with: the request, the system, the log and message services,
// and the code templates loaded at start-up.
struct GenerationContext {
  const ProjectRequest& request;
  Platform& platform;
  Host& host;
  const CodeTemplates& codeTemplates;
};

// Generates one project; failures become log lines and messages, never exceptions.
void GenerateTemplate(const GenerationContext& context, const std::string& projectDirectory,
                      const TemplateInfo& templateInfo, bool isDelphi, bool isDialog);

// Creates the path and every missing parent directory; failures pass silently.
void ForceProjectDirectory(Platform& platform, const std::string& path);

// Computer name, ".", user name.
std::string GetUserConfigName(const Platform& platform, Host& host);

}  // namespace vlm
