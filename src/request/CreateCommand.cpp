/*
 * Checks a request as a whole, then generates the plugin project, the dialog project, both or
 * neither into the same directory. The compiler's row in the target table supplies the templates,
 * and a refusal ends the command before any generation starts.
 */
#include "request/CreateCommand.h"

#include "request/RequestValidation.h"
#include "templates/Messages.h"

namespace vlm {

std::optional<std::string> requestRefusal(const ProjectRequest& request) {
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  if (target == nullptr) return std::nullopt;  // a compiler of no row generates nothing anyway
  const std::vector<RequestProblem> problems = validateRequest(request, *target);
  if (problems.empty()) return std::nullopt;
  return problemLines(problems);
}

void RunCreateCommand(const GenerationContext& context) {
  const ProjectRequest& request = context.request;
  if (const auto refusal = requestRefusal(request)) {
    context.host.showMessage(*refusal, std::string(kProgramCaption));
    return;
  }
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  // This test is needed although the refusal check passed: requestRefusal also returns nothing for
  // an unknown compiler, and target is dereferenced below.
  if (target == nullptr) return;  // a compiler of no row generates nothing
  if (request.createPluginProject) {
    GenerateTemplate(context, request.projectDirectory, target->pluginTemplate, target->isDelphi, false);
  }
  if (request.createDialogProject) {
    GenerateTemplate(context, request.projectDirectory, target->dialogTemplate, target->isDelphi, true);
  }
}

}  // namespace vlm
