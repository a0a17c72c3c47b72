#include "request/CreateCommand.h"

#include "base/Guid.h"
#include "base/Paths.h"
#include "record/ProjectRecord.h"
#include "request/RequestValidation.h"
#include "templates/Messages.h"
#include "update/PlanUpdate.h"

namespace vlm {
namespace {

constexpr const char* kPluginRole = "plugin";
constexpr const char* kDialogRole = "dialog";

// A fresh seed: the 32 hexadecimal digits of a new GUID.
std::string newSeed(const Platform& platform) {
  std::string seed;
  for (char c : platform.newGuid()) {
    if (c != '{' && c != '}' && c != '-') seed += c;
  }
  return seed;
}

// The GUID of one role: the record's, else the one an existing project file holds, else the one
// the seed names for the role.
ProjectGuidChoice guidFor(const ProjectRecord& record, const std::string& role) {
  ProjectGuidChoice choice;
  if (const auto recorded = record.guids.find(role); recorded != record.guids.end()) choice.recorded = recorded->second;
  const std::optional<GuidBytes> space = parseGuid(record.seed.substr(0, 8) + "-" + record.seed.substr(8, 4) + "-" +
                                                   record.seed.substr(12, 4) + "-" + record.seed.substr(16, 4) + "-" +
                                                   record.seed.substr(20));
  choice.fallback = formatGuid(nameBasedGuid(space.value_or(GuidBytes{}), role));
  return choice;
}

struct PlannedRun {
  std::string role;
  TemplateRunPlan plan;
};

std::vector<PlannedRun> planRuns(const GenerationContext& context, const CompilerTarget& target,
                                 const ProjectRecord* record) {
  const ProjectRequest& request = context.request;
  auto guid = [record](const char* role) {
    return record == nullptr ? std::nullopt : std::optional<ProjectGuidChoice>(guidFor(*record, role));
  };
  std::vector<PlannedRun> runs;
  if (request.createPluginProject) {
    runs.push_back({kPluginRole, PlanTemplate(context, request.projectDirectory, target.pluginTemplate,
                                              target.isDelphi, false, guid(kPluginRole))});
  }
  if (request.createDialogProject) {
    runs.push_back({kDialogRole, PlanTemplate(context, request.projectDirectory, target.dialogTemplate,
                                              target.isDelphi, true, guid(kDialogRole))});
  }
  return runs;
}

// The project directory's record, a new one when there is none; throws ProjectRecordError.
ProjectRecord recordBefore(const ProjectRequest& request, const Platform& platform) {
  const std::string path = projectRecordPath(request);
  if (!platform.fileExists(path)) return ProjectRecord{{}, {}, newSeed(platform), {}, {}};
  const std::optional<std::string> text = platform.readFile(path);
  if (!text) throw ProjectRecordError("the project record cannot be read");
  return parseProjectRecord(*text);
}

// The record's write, when it changed. It comes after every run, and only after runs that
// completed: a run stopped on the way leaves the earlier record, whose bases still hold for every
// file not yet replaced.
TemplateRunPlan recordWrite(const ProjectRecord& record, const std::string& projectDirectory,
                            const std::string& path, const Platform& platform) {
  TemplateRunPlan plan;
  plan.projectDirectory = projectDirectory;
  const std::string text = projectRecordText(record);
  if (platform.readFile(path) == text) return plan;
  plan.steps.push_back({PlanStep::Kind::LogLine, std::string(kRecordingProjectPrefix) + path, {}});
  plan.steps.push_back({PlanStep::Kind::WriteFile, path, {}, TextPieces(text)});
  return plan;
}

// The project directory's record into `record`; false, with the reason shown, when it cannot be
// read.
bool readRecord(const GenerationContext& context, std::optional<ProjectRecord>& record) {
  try {
    record = recordBefore(context.request, context.platform);
    return true;
  } catch (const ProjectRecordError& error) {
    context.host.showMessage(projectRecordPath(context.request) + ": " + error.what(), std::string(kProgramCaption));
    return false;
  }
}

// A file past its bound refuses the whole command before anything, the directory included, is
// written: true when a plan holds such a refusal, which is shown.
bool refusesAnyPlan(const std::vector<TemplateRunPlan>& plans, Host& host) {
  for (const TemplateRunPlan& plan : plans) {
    if (plan.refusal) {
      host.showMessage(*plan.refusal, std::string(kProgramCaption));
      return true;
    }
  }
  return false;
}

bool hasConflicts(const std::vector<PlannedFile>& files) {
  for (const PlannedFile& file : files) {
    if (file.change == FileChange::Conflict) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> requestRefusal(const ProjectRequest& request, const Platform& platform) {
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  if (target == nullptr) return std::nullopt;  // a compiler of no row generates nothing anyway
  const std::vector<RequestProblem> problems = validateRequest(request, *target, platform);
  if (problems.empty()) return std::nullopt;
  return problemLines(problems);
}

std::string projectRecordPath(const ProjectRequest& request) {
  return joinPath(request.projectDirectory, projectRecordFileName(request.projectName));
}

CreateCommandResult RunCreateCommand(const GenerationContext& context, const WriteDecision& decide,
                                     const std::optional<RecordKeeping>& keeping) {
  const ProjectRequest& request = context.request;
  if (const auto refusal = requestRefusal(request, context.platform)) {
    context.host.showMessage(*refusal, std::string(kProgramCaption));
    return CreateCommandResult::Refused;
  }
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  if (target == nullptr) return CreateCommandResult::NothingToDo;  // a compiler of no row generates nothing
  std::optional<ProjectRecord> record;
  if (keeping && !readRecord(context, record)) return CreateCommandResult::RecordUnreadable;
  std::vector<PlannedRun> runs = planRuns(context, *target, record ? &*record : nullptr);
  if (runs.empty()) return CreateCommandResult::NothingToDo;
  std::vector<TemplateRunPlan> plans;
  for (PlannedRun& run : runs) plans.push_back(std::move(run.plan));
  if (refusesAnyPlan(plans, context.host)) return CreateCommandResult::Refused;

  const auto hold = holdProjectDirectory(context.platform, context.host, request.projectDirectory);
  const bool recordKnown = record && !record->files.empty();
  const std::vector<PlannedFile> files =
      judgePlannedFiles(plans, context.platform, recordKnown ? &*record : nullptr, keeping.has_value());
  const std::optional<UpdateRule> rule = decide(files);
  if (!rule) return CreateCommandResult::Declined;
  applyUpdateRule(plans, files, *rule, context.platform);
  bool completed = true;
  for (const TemplateRunPlan& plan : plans) completed = CarryOutPlan(plan, context.platform, context.host) && completed;
  if (keeping && completed && !files.empty()) {
    ProjectRecord after = recordAfterRun(std::move(*record), files);
    after.toolVersion = keeping->toolVersion;
    after.requestJson = keeping->requestJson;
    for (std::size_t i = 0; i < runs.size(); ++i) after.guids[runs[i].role] = plans[i].projectGuid;
    CarryOutPlan(recordWrite(after, request.projectDirectory, projectRecordPath(request), context.platform),
                 context.platform, context.host);
  }
  return *rule == UpdateRule::Merge && hasConflicts(files) ? CreateCommandResult::DoneWithConflicts
                                                           : CreateCommandResult::Done;
}

void RunCreateCommand(const GenerationContext& context) {
  RunCreateCommand(context, [](const std::vector<PlannedFile>&) { return UpdateRule::Overwrite; });
}

}  // namespace vlm
