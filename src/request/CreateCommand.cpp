#include "request/CreateCommand.h"

#include "templates/Messages.h"

namespace vlm {

std::optional<std::string> requestRefusal(const ProjectRequest& request) {
  const std::string& name = request.projectName;
  // The project name becomes file names inside the project directory, so it must stay a name.
  if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return "The project name \"" + name +
           "\" cannot name files: it must not be \".\" or \"..\" or hold \"/\" or \"\\\".";
  }
  return std::nullopt;
}

void RunCreateCommand(const GenerationContext& context) {
  const ProjectRequest& request = context.request;
  if (const auto refusal = requestRefusal(request)) {
    context.host.showMessage(*refusal, std::string(kProgramCaption));
    return;
  }
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  if (target == nullptr) return;  // a compiler of no row generates nothing
  if (request.createPluginProject) {
    GenerateTemplate(context, request.projectDirectory, target->pluginTemplate, target->isDelphi, false);
  }
  if (request.createDialogProject) {
    GenerateTemplate(context, request.projectDirectory, target->dialogTemplate, target->isDelphi, true);
  }
}

}  // namespace vlm
