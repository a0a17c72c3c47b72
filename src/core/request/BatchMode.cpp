#include "request/BatchMode.h"

#include "actions/ActionCatalog.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace vlm {
namespace {

void runSet(const std::string& setDirectory, const BatchSetRun (&runs)[4], bool isDialog,
            BatchDriver& driver) {
  for (const BatchSetRun& run : runs) {
    if (!run.framework.empty()) driver.SetFrameworkForAutoBuild(std::string(run.framework));
    const CompilerTarget* target = findTargetByBatchKey(run.batchKey);
    if (target == nullptr) continue;
    const TemplateInfo& templateInfo = isDialog ? target->dialogTemplate : target->pluginTemplate;
    driver.generateProject(setDirectory + std::string(run.batchKey), templateInfo, target->isDelphi,
                           isDialog);
  }
}

}  // namespace

std::optional<std::string> batchTestRoot(const Platform& platform) {
  const std::string testDirectories = nativePath("\\Test\\PluginGeneratorTest\\");
  const std::string projects = trimControl(variableWithoutTrailingSeparator(platform, "VlmProjects"));
  if (!projects.empty()) return projects + testDirectories;
  const std::string home = homeDirectory(platform);
  if (home.empty()) return std::nullopt;
  return joinPath(home, "Velmorand") + testDirectories;
}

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
                                       const CodeTemplates& codeTemplates, unsigned workers)
    : request_(request), platform_(platform), host_(host), codeTemplates_(codeTemplates) {
  if (workers > 0) projects_ = std::make_unique<ProjectQueue>(host, workers);
}

void RequestBatchDriver::setDualStream(bool on) {
  request_.dualStream = on;
  snapshot_.reset();
}

void RequestBatchDriver::selectAllActions() {
  // Every action row of a list ticked: every catalog name, in list order.
  request_.localActions = allActionNames();
  request_.hookedActions = request_.localActions;
  snapshot_.reset();
}

void RequestBatchDriver::SetFrameworkForAutoBuild(const std::string& framework) {
  if (request_.guiFramework == framework) return;
  request_.guiFramework = framework;
  snapshot_.reset();
}

void RequestBatchDriver::generateProject(const std::string& projectDirectory,
                                         const TemplateInfo& templateInfo, bool isDelphi,
                                         bool isDialog) {
  if (!projects_) {
    GenerateTemplate({request_, platform_, host_, codeTemplates_, &memory_}, projectDirectory, templateInfo,
                     isDelphi, isDialog);
    return;
  }
  // The project is generated from the request as it stands now, while the next steps change it.
  if (!snapshot_) snapshot_ = std::make_shared<const ProjectRequest>(request_);
  projects_->add([this, request = snapshot_, projectDirectory, &templateInfo, isDelphi, isDialog](Host& host) {
    GenerateTemplate({*request, platform_, host, codeTemplates_, &memory_}, projectDirectory, templateInfo, isDelphi,
                     isDialog);
  });
}

void RequestBatchDriver::batchDone() {
  if (projects_) projects_->finish();
}

}  // namespace vlm
