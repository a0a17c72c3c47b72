#include "update/PlanUpdate.h"

#include <map>
#include <span>
#include <string_view>
#include <utility>

#include "base/Paths.h"
#include "templates/Messages.h"

namespace vlm {
namespace {

// The last step of the plans that writes each path, in the order of the paths' first writes.
struct WriteSteps {
  std::vector<std::string> order;
  std::map<std::string, const PlanStep*> last;
};

bool writesFile(const PlanStep& step) {
  return step.kind == PlanStep::Kind::WriteFile || step.kind == PlanStep::Kind::CopyFile;
}

WriteSteps lastWrites(std::span<const TemplateRunPlan> plans) {
  WriteSteps writes;
  for (const TemplateRunPlan& plan : plans) {
    for (const PlanStep& step : plan.steps) {
      if (!writesFile(step)) continue;
      if (writes.last.count(step.text) == 0) writes.order.push_back(step.text);
      writes.last[step.text] = &step;
    }
  }
  return writes;
}

// The name of a file in the project directory: template trees are flat, so it is all of the path
// after its last separator.
std::string fileNameIn(const std::string& path) { return path.substr(path.find_last_of(kPathSeparator) + 1); }

// What a step leaves at its path: its bytes, or the template file's for a copy (nothing when the
// template cannot be read: the copy fails and says so).
std::optional<std::string> generatedBy(const PlanStep& step, const Platform& platform) {
  if (step.kind == PlanStep::Kind::WriteFile) return step.bytes.joined();
  if (step.copied) return step.copied->bytes;
  return platform.readFile(step.detail);
}

PlannedFile judgeStep(const PlanStep& step, const Platform& platform, const ProjectRecord* record, bool keepsBases) {
  const std::string& path = step.text;
  // Read first: a file that is there and readable, the usual case of a second run, needs no
  // further look.
  std::optional<std::string> current = platform.readFile(path);
  const bool isFile = current.has_value() || (platform.fileExists(path) && !platform.directoryExists(path));
  if (!isFile && !keepsBases && step.kind == PlanStep::Kind::CopyFile) {
    // A new file copied without a record to keep: its bytes are the copy's business alone.
    PlannedFile file;
    file.path = path;
    file.generatedKnown = false;
    return file;
  }
  std::optional<std::string> generated = generatedBy(step, platform);
  const std::string* base = nullptr;
  if (record != nullptr) {
    const auto known = record->files.find(fileNameIn(path));
    if (known != record->files.end()) base = &known->second;
  }
  if (!generated) {  // an unreadable template: the copy is carried out and fails
    PlannedFile file;
    file.path = path;
    file.change = isFile ? FileChange::Replaced : FileChange::Created;
    file.generatedKnown = false;
    return file;
  }
  const bool readable = !isFile || current.has_value();
  return judgeFile(path, std::move(current), readable, base, std::move(*generated));
}

// The first free name for the developer's copy: NAME.orig, then NAME.orig2, NAME.orig3, ...
std::string copyPathFor(const std::string& path, const Platform& platform) {
  std::string candidate = path + ".orig";
  for (int n = 2; platform.fileExists(candidate) || platform.directoryExists(candidate); ++n) {
    candidate = path + ".orig" + std::to_string(n);
  }
  return candidate;
}

// The steps of one file, as the rule has them: its log line, a copy of the developer's version,
// and its write.
void rewriteFileSteps(std::vector<PlanStep>& rewritten, const PlanStep& step, const PlannedFile& file, UpdateRule rule,
                      const Platform& platform) {
  rewritten.push_back({PlanStep::Kind::LogLine, std::string(fileLogPrefix(file, rule)) + file.path, {}});
  if (keepsDevelopersCopy(file, rule)) {
    const std::string copyPath = copyPathFor(file.path, platform);
    rewritten.push_back({PlanStep::Kind::LogLine, std::string(kKeepingCopyPrefix) + copyPath, {}});
    rewritten.push_back({PlanStep::Kind::WriteFile, copyPath, {}, TextPieces(file.current)});
  }
  const std::optional<std::string> bytes = bytesToWrite(file, rule);
  // A file that already holds these bytes is not written again (a merge that kept the
  // developer's file as it is, say).
  if (!bytes || (file.change != FileChange::Created && file.currentReadable && *bytes == file.current)) return;
  if (step.kind == PlanStep::Kind::CopyFile && *bytes == file.generated) {
    rewritten.push_back(step);  // a byte copy stays a copy
  } else {
    rewritten.push_back({PlanStep::Kind::WriteFile, file.path, {}, TextPieces(*bytes)});
  }
}

bool isAnnouncementOf(const PlanStep& step, const std::string& path) {
  return step.kind == PlanStep::Kind::LogLine && step.text.size() == kCreatingFilePrefix.size() + path.size() &&
         step.text.starts_with(kCreatingFilePrefix) && step.text.ends_with(path);
}

// Whether step `i` is the log line that announces the write after it: each file's announcement is
// rewritten together with its write.
bool announcesNextWrite(const std::vector<PlanStep>& steps, std::size_t i) {
  return i + 1 < steps.size() && writesFile(steps[i + 1]) && isAnnouncementOf(steps[i], steps[i + 1].text);
}

// Whether the file at the step's path already holds what the step leaves there.
bool holdsAlready(const PlanStep& step, const Platform& platform) {
  if (step.kind == PlanStep::Kind::WriteFile) return platform.fileHolds(step.text, step.bytes.pieces());
  if (step.copied) {
    const std::string_view bytes = step.copied->bytes;
    return platform.fileHolds(step.text, std::span(&bytes, 1));
  }
  // A template not read before: read only when there is a file to compare it with.
  if (!platform.fileExists(step.text)) return false;
  const std::optional<std::string> source = platform.readFile(step.detail);
  if (!source) return false;  // the copy is carried out and fails
  const std::string_view bytes = *source;
  return platform.fileHolds(step.text, std::span(&bytes, 1));
}

}  // namespace

std::vector<PlannedFile> judgePlannedFiles(const std::vector<TemplateRunPlan>& plans, const Platform& platform,
                                           const ProjectRecord* record, bool keepsBases) {
  const WriteSteps writes = lastWrites(plans);
  std::vector<PlannedFile> files;
  for (const std::string& path : writes.order) {
    files.push_back(judgeStep(*writes.last.at(path), platform, record, keepsBases));
  }
  return files;
}

void applyUpdateRule(std::vector<TemplateRunPlan>& plans, const std::vector<PlannedFile>& files, UpdateRule rule,
                     const Platform& platform) {
  std::map<std::string, const PlannedFile*> byPath;
  for (const PlannedFile& file : files) byPath[file.path] = &file;
  const WriteSteps writes = lastWrites(plans);
  for (TemplateRunPlan& plan : plans) {
    std::vector<PlanStep> rewritten;
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
      const PlanStep& step = plan.steps[i];
      if (announcesNextWrite(plan.steps, i)) continue;
      if (!writesFile(step)) {
        rewritten.push_back(step);
        continue;
      }
      const PlannedFile* file = byPath.count(step.text) != 0 ? byPath.at(step.text) : nullptr;
      if (file == nullptr || writes.last.at(step.text) != &step) {
        // An earlier write of a path written again later: only the last one counts.
        continue;
      }
      rewriteFileSteps(rewritten, step, *file, rule, platform);
    }
    plan.steps = std::move(rewritten);
  }
}

void skipFilesUpToDate(TemplateRunPlan& plan, const Platform& platform) {
  const WriteSteps writes = lastWrites(std::span(&plan, 1));
  std::vector<PlanStep> rewritten;
  rewritten.reserve(plan.steps.size());
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    PlanStep& step = plan.steps[i];
    if (announcesNextWrite(plan.steps, i)) continue;
    if (!writesFile(step)) {
      rewritten.push_back(std::move(step));
      continue;
    }
    if (writes.last.at(step.text) != &step) continue;  // written again later: only the last write counts
    const bool upToDate = holdsAlready(step, platform);
    const std::string_view prefix = upToDate ? kUpToDatePrefix : kCreatingFilePrefix;
    rewritten.push_back({PlanStep::Kind::LogLine, std::string(prefix) + step.text, {}});
    if (!upToDate) rewritten.push_back(std::move(step));
  }
  plan.steps = std::move(rewritten);
}

std::vector<std::string> filesInTheWay(const std::vector<PlannedFile>& files) {
  std::vector<std::string> paths;
  for (const PlannedFile& file : files) {
    if (file.change == FileChange::Replaced || file.change == FileChange::Conflict) paths.push_back(file.path);
  }
  return paths;
}

ProjectRecord recordAfterRun(ProjectRecord record, const std::vector<PlannedFile>& files) {
  for (const PlannedFile& file : files) {
    if (file.generatedKnown) record.files[fileNameIn(file.path)] = file.generated;
  }
  return record;
}

}  // namespace vlm
