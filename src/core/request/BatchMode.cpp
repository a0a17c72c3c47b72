/*
 * Generates a fixed series of projects by walking kBatchSequence and turning each step into calls
 * on a BatchDriver. Some steps change options, others generate a set of projects.
 * RequestBatchDriver keeps the options in one shared request, so a change holds for later projects
 * until another step replaces it, and the order of steps matters. batchDone comes last, because
 * projects may still be waiting in the queue.
 */
#include "request/BatchMode.h"

#include "actions/ActionCatalog.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace vlm {
namespace {

void runSet(const std::string& setDirectory, const BatchSetRun (&runs)[4], bool isDialog,
            BatchDriver& driver) {
  for (const BatchSetRun& run : runs) {
    // A run without a framework keeps the one set before it.
    if (!run.framework.empty()) driver.SetFrameworkForAutoBuild(std::string(run.framework));
    const CompilerTarget* target = findTargetByBatchKey(run.batchKey);
    if (target == nullptr) continue;
    const TemplateInfo& templateInfo = isDialog ? target->dialogTemplate : target->pluginTemplate;
    // Nothing is put between the two parts, so setDirectory must bring its own separator.
    driver.generateProject(setDirectory + std::string(run.batchKey), templateInfo, target->isDelphi,
                           isDialog);
  }
}

}  // namespace

// The VlmProjects variable goes before the home directory; nothing is returned when both are
// empty.
std::optional<std::string> batchTestRoot(const Platform& platform) {
  const std::string testDirectories = nativePath("\\Test\\PluginGeneratorTest\\");
  const std::string projects = trimControl(variableWithoutTrailingSeparator(platform, "VlmProjects"));
  if (!projects.empty()) return projects + testDirectories;
  const std::string home = homeDirectory(platform);
  if (home.empty()) return std::nullopt;
  return joinPath(home, "Velmorand") + testDirectories;
}

// RunBatchMode appends set directories directly to the root, hence the separator at the end.
std::string batchTestRootFromDirectory(std::string_view directory) {
  return dropTrailingSeparator(directory) + kPathSeparator;
}

void RunBatchMode(const std::string& testRoot, BatchDriver& driver) {
  for (const BatchStep& step : kBatchSequence) {
    switch (step.kind) {
      case BatchStepKind::PluginSet:
        runSet(testRoot + nativePath(step.setDirectory), kPluginSetRuns, false, driver);
        break;
      case BatchStepKind::DialogSet:
        runSet(testRoot + nativePath(step.setDirectory), kDialogSetRuns, true, driver);
        break;
      case BatchStepKind::DualStreamOn:
        driver.setDualStream(true);
        break;
      case BatchStepKind::DualStreamOff:
        driver.setDualStream(false);
        break;
      case BatchStepKind::SelectAllActions:
        driver.selectAllActions();
        break;
    }
  }
  driver.batchDone();
}

RequestBatchDriver::RequestBatchDriver(ProjectRequest& request, Platform& platform, Host& host,
                                       const CodeTemplates& codeTemplates, unsigned writers)
    : request_(request), platform_(platform), host_(host), codeTemplates_(codeTemplates) {
  // With 0 writers the queue stays null, and generateProject does its work before it returns.
  if (writers > 0) writers_ = std::make_unique<ProjectQueue>(host, writers);
}

void RequestBatchDriver::setDualStream(bool on) { request_.dualStream = on; }

void RequestBatchDriver::selectAllActions() {
  // Every action row of a list ticked: every catalog name, in list order.
  request_.localActions = allActionNames();
  request_.hookedActions = request_.localActions;
}

void RequestBatchDriver::SetFrameworkForAutoBuild(const std::string& framework) {
  request_.guiFramework = framework;
}

void RequestBatchDriver::generateProject(const std::string& projectDirectory,
                                         const TemplateInfo& templateInfo, bool isDelphi,
                                         bool isDialog) {
  // The context refers to the live request, which later steps change, so a queued job must not use
  // it.
  const GenerationContext context{request_, platform_, host_, codeTemplates_, &memory_};
  if (!writers_) {
    GenerateTemplate(context, projectDirectory, templateInfo, isDelphi, isDialog);
    return;
  }
  // Planned here from the request as it stands now; the plan is all its write needs.
  auto plan = std::make_shared<TemplateRunPlan>(PlanTemplate(context, projectDirectory, templateInfo, isDelphi, isDialog));
  // The job uses this driver's platform_ and memory_, so the driver must outlive it. It moves the
  // plan out and can therefore run only once.
  writers_->add([this, plan](Host& host) {
    WritePlannedProject(std::move(*plan), platform_, host, &memory_.clearedDirectories);
  });
}

// Without a queue every project is already written and nothing is left to do.
void RequestBatchDriver::batchDone() {
  if (writers_) writers_->finish();
}

}  // namespace vlm
