#include "templates/TemplatePlan.h"

#include "base/Paths.h"
#include "templates/Messages.h"

namespace vlm {

std::string failureLine(const std::string& what, const std::string& path, const Platform& platform) {
  std::string reason = platform.lastFailureReason();
  return "cannot " + what + " " + path + (reason.empty() ? "" : ": " + reason);
}

namespace {

// Carries out the steps of one run; stops at the first step that ends it. With a staging
// directory, the files go straight into it under their names, and the project directory is not
// created.
class PlanRunner {
 public:
  PlanRunner(const TemplateRunPlan& plan, Platform& platform, Host& host, const StagingDirectory* staging = nullptr)
      : plan_(plan), platform_(platform), host_(host), staging_(staging) {}

  bool run() {
    for (const PlanStep& step : plan_.steps) {
      if (!carryOut(step)) {
        host_.appendLog(std::string(kErrorLinePrefix) + plan_.projectDirectory);
        ended_ = true;
        return false;
      }
    }
    return !copyFailed_;
  }
  bool ended() const { return ended_; }

 private:
  // False when the run ends with this step.
  bool carryOut(const PlanStep& step) {
    switch (step.kind) {
      case PlanStep::Kind::LogLine:
        host_.appendLog(step.text);
        return true;
      case PlanStep::Kind::Message:
        host_.showMessage(step.text, step.detail);
        return true;
      case PlanStep::Kind::Aside:
        host_.reportBesideLog(step.text);
        return true;
      case PlanStep::Kind::ForceDirectory:
        if (staging_ == nullptr) ForceProjectDirectory(platform_, step.text, &host_);
        return true;
      case PlanStep::Kind::WriteFile:
        return writeFile(step.text, step.bytes);
      case PlanStep::Kind::CopyFile:
        copyFile(step);
        return true;
      case PlanStep::Kind::EndWithError:
        return false;
    }
    return false;
  }

  // The name of a file of the project directory, as it is written into the staging directory.
  std::string nameOf(const std::string& path) const { return path.substr(plan_.projectDirectory.size() + 1); }

  bool writeFile(const std::string& path, const TextPieces& bytes) {
    // A new file is written piece by piece; one that replaces another, from its whole text.
    const bool written = staging_ == nullptr ? platform_.writeFile(path, bytes.joined())
                                             : platform_.writeNewFile(*staging_, nameOf(path), bytes.pieces());
    if (written) return true;
    host_.reportBesideLog(failureLine("write", path, platform_));
    return false;
  }

  bool copy(const PlanStep& step) {
    const std::string& to = step.text;
    if (staging_ == nullptr) return platform_.copyFile(step.detail, to);
    // A file the batch read before is written from what it read.
    if (step.copied) return platform_.writeNewCopy(*staging_, nameOf(to), *step.copied);
    return platform_.copyNewFile(step.detail, *staging_, nameOf(to));
  }

  void copyFile(const PlanStep& step) {
    if (copy(step)) return;
    // A copy that failed is reported, and the walk goes on with the next entry.
    host_.reportBesideLog(failureLine("copy " + step.detail + " to", step.text, platform_));
    host_.appendLog(std::string(kErrorLinePrefix) + step.text);
    copyFailed_ = true;
  }

  const TemplateRunPlan& plan_;
  Platform& platform_;
  Host& host_;
  const StagingDirectory* staging_;
  bool copyFailed_ = false;
  bool ended_ = false;
};

}  // namespace

bool CarryOutPlan(const TemplateRunPlan& plan, Platform& platform, Host& host) {
  return PlanRunner(plan, platform, host).run();
}

bool CarryOutPlanInto(const TemplateRunPlan& plan, const StagingDirectory& staging, Platform& platform, Host& host) {
  PlanRunner runner(plan, platform, host, &staging);
  runner.run();
  return !runner.ended();
}

void ForceProjectDirectory(Platform& platform, const std::string& path, Host* host) {
  const std::string root = path.substr(0, pathRootLength(path));
  std::vector<std::string> chain;
  // Only the missing part of the path is created, from the deepest directory that exists down.
  for (std::string current = path; !current.empty() && current != root && !platform.directoryExists(current);
       current = parentPath(current)) {
    chain.push_back(current);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!platform.createDirectory(*it) && host != nullptr && !platform.fileExists(*it)) {
      host->reportBesideLog(failureLine("create directory", *it, platform));
    }
  }
}

}  // namespace vlm
