/*
 * Builds a new project directory in a staging directory and then moves it to its final name. Plans
 * that cannot be staged are turned down first; then the parent is made or cleared of leftovers,
 * and the plan is carried out and moved. The result says whether the project was dealt with, not
 * whether it succeeded, so a caller must not write file by file after true.
 */
#include "templates/NewProjectDirectory.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Paths.h"
#include "base/StagingFileName.h"
#include "templates/Messages.h"

namespace vlm {
namespace {

// Whether every file the plan writes is directly in the project directory, and written once.
bool writesEachFileOnceDirectlyInside(const TemplateRunPlan& plan) {
  const std::string& directory = plan.projectDirectory;
  std::vector<std::string_view> written;
  written.reserve(plan.steps.size());
  for (const PlanStep& step : plan.steps) {
    if (step.kind != PlanStep::Kind::WriteFile && step.kind != PlanStep::Kind::CopyFile) continue;
    const std::string& path = step.text;
    // With directory "C:\P" and separator "\", "C:\P\a.cpp" passes, while "C:\P\" (no name) and
    // "C:\P\sub\a.cpp" (a second separator) fail.
    const bool inside = path.size() > directory.size() + 1 && path.starts_with(directory) &&
                        path[directory.size()] == kPathSeparator &&
                        path.find(kPathSeparator, directory.size() + 1) == std::string::npos;
    if (!inside) return false;
    written.push_back(path);
  }
  // Sorting brings equal paths together, so comparing neighbours finds a path written twice.
  std::sort(written.begin(), written.end());
  return std::adjacent_find(written.begin(), written.end()) == written.end();
}

}  // namespace

bool ClearedDirectories::nameFirstTime(const std::string& directory) {
  const std::lock_guard lock(mutex_);
  return names_.insert(directory).second;
}

std::set<std::string> ClearedDirectories::names() const {
  const std::lock_guard lock(mutex_);
  return names_;
}

bool createProjectDirectoryWhole(const TemplateRunPlan& plan, Platform& platform, Host& host,
                                 ClearedDirectories* cleared) {
  const std::string& directory = plan.projectDirectory;
  const std::string parent = parentPath(directory);
  if (parent.empty() || platform.nameTaken(directory) || !writesEachFileOnceDirectlyInside(plan)) return false;
  // Without a shared set this stays false, and the leftovers are looked for on each call.
  const bool clearedBefore = cleared != nullptr && !cleared->nameFirstTime(parent);
  if (!platform.directoryExists(parent)) {
    ForceProjectDirectory(platform, parent);  // a parent made now holds no leftovers
  } else if (!clearedBefore) {
    removeStagingLeftovers(platform, parent, &Platform::removeLeftoverDirectory);
  }
  std::unique_ptr<StagingDirectory> staging = platform.createStagingDirectory(directory);
  if (!staging) return false;
  // Copied because the path is still needed after the staging object is destroyed.
  const std::string stagingPath = staging->path();
  if (CarryOutPlanInto(plan, *staging, platform, host)) {
    if (platform.moveStagingDirectory(*staging, directory)) return true;
    host.reportBesideLog(failureLine("create directory", directory, platform));
    host.appendLog(std::string(kErrorLinePrefix) + directory);
  }
  staging.reset();  // given up, it is a leftover like any other
  platform.removeLeftoverDirectory(stagingPath);
  // Also true after a failure, which keeps WritePlannedProject from carrying out the plan again in
  // place.
  return true;
}

}  // namespace vlm
