#include "request/CreateCommand.h"

#include <map>

#include "request/RequestValidation.h"
#include "templates/Messages.h"

namespace vlm {
namespace {

// The bytes a plan leaves at a path: its own for a filled file, the template's for a copy.
struct LastWrite {
  const std::string* bytes = nullptr;  // a filled file
  const std::string* copiedFrom = nullptr;
};

FileChange changeAt(const std::string& path, const LastWrite& write, const Platform& platform) {
  if (!platform.fileExists(path) || platform.directoryExists(path)) return FileChange::Created;
  const std::optional<std::string> present = platform.readFile(path);
  if (!present) return FileChange::Replaced;  // unreadable: it cannot be shown to be the same
  if (write.bytes != nullptr) return *present == *write.bytes ? FileChange::Identical : FileChange::Replaced;
  const std::optional<std::string> copied = platform.readFile(*write.copiedFrom);
  return copied && *copied == *present ? FileChange::Identical : FileChange::Replaced;
}

std::vector<TemplateRunPlan> planRuns(const GenerationContext& context, const CompilerTarget& target) {
  const ProjectRequest& request = context.request;
  std::vector<TemplateRunPlan> plans;
  if (request.createPluginProject) {
    plans.push_back(PlanTemplate(context, request.projectDirectory, target.pluginTemplate,
                                 target.isDelphi, false));
  }
  if (request.createDialogProject) {
    plans.push_back(PlanTemplate(context, request.projectDirectory, target.dialogTemplate,
                                 target.isDelphi, true));
  }
  return plans;
}

}  // namespace

std::optional<std::string> requestRefusal(const ProjectRequest& request, const Platform& platform) {
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  if (target == nullptr) return std::nullopt;  // a compiler of no row generates nothing anyway
  const std::vector<RequestProblem> problems = validateRequest(request, *target, platform);
  if (problems.empty()) return std::nullopt;
  return problemLines(problems);
}

std::vector<PlannedFile> plannedFiles(const std::vector<TemplateRunPlan>& plans, const Platform& platform) {
  std::vector<std::string> order;
  std::map<std::string, LastWrite> lastWrites;
  auto note = [&](const std::string& path, LastWrite write) {
    if (lastWrites.count(path) == 0) order.push_back(path);
    lastWrites[path] = write;
  };
  for (const TemplateRunPlan& plan : plans) {
    for (const PlanStep& step : plan.steps) {
      if (step.kind == PlanStep::Kind::WriteFile) note(step.text, {&step.detail, nullptr});
      if (step.kind == PlanStep::Kind::CopyFile) note(step.text, {nullptr, &step.detail});
    }
  }
  std::vector<PlannedFile> files;
  for (const std::string& path : order) files.push_back({path, changeAt(path, lastWrites[path], platform)});
  return files;
}

std::vector<std::string> changedFiles(const std::vector<PlannedFile>& files) {
  std::vector<std::string> changed;
  for (const PlannedFile& file : files) {
    if (file.change == FileChange::Replaced) changed.push_back(file.path);
  }
  return changed;
}

CreateCommandResult RunCreateCommand(const GenerationContext& context, const WriteDecision& decide) {
  const ProjectRequest& request = context.request;
  if (const auto refusal = requestRefusal(request, context.platform)) {
    context.host.showMessage(*refusal, std::string(kProgramCaption));
    return CreateCommandResult::Refused;
  }
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  if (target == nullptr) return CreateCommandResult::NothingToDo;  // a compiler of no row generates nothing
  const std::vector<TemplateRunPlan> plans = planRuns(context, *target);
  if (plans.empty()) return CreateCommandResult::NothingToDo;
  // A file past its bound refuses the whole command before anything, the directory included, is
  // written.
  for (const TemplateRunPlan& plan : plans) {
    if (plan.refusal) {
      context.host.showMessage(*plan.refusal, std::string(kProgramCaption));
      return CreateCommandResult::Refused;
    }
  }

  const auto hold = holdProjectDirectory(context.platform, context.host, request.projectDirectory);
  if (!decide(plannedFiles(plans, context.platform))) return CreateCommandResult::Declined;
  for (const TemplateRunPlan& plan : plans) CarryOutPlan(plan, context.platform, context.host);
  return CreateCommandResult::Done;
}

void RunCreateCommand(const GenerationContext& context) {
  RunCreateCommand(context, [](const std::vector<PlannedFile>&) { return true; });
}

}  // namespace vlm
