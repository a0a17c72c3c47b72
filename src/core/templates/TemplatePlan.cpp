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
  PlanRunner(const TemplateRunPlan& plan, Platform& platform, Host& host, const std::string* staging = nullptr)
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
        copyFile(step.detail, step.text);
        return true;
      case PlanStep::Kind::EndWithError:
        return false;
    }
    return false;
  }

  // Where a file of the project directory is written: at its path, or under its name in the
  // staging directory.
  std::string placeOf(const std::string& path) const {
    if (staging_ == nullptr) return path;
    std::string place;
    place.reserve(staging_->size() + path.size() - plan_.projectDirectory.size());
    place += *staging_;
    place.append(path, plan_.projectDirectory.size());
    return place;
  }

  bool writeFile(const std::string& path, const TextPieces& bytes) {
    // A new file is written piece by piece; one that replaces another, from its whole text.
    const bool written = staging_ == nullptr ? platform_.writeFile(path, bytes.joined())
                                             : platform_.writeNewFile(placeOf(path), bytes.pieces());
    if (written) return true;
    host_.reportBesideLog(failureLine("write", path, platform_));
    return false;
  }

  void copyFile(const std::string& from, const std::string& to) {
    if (staging_ == nullptr ? platform_.copyFile(from, to) : platform_.copyNewFile(from, placeOf(to))) return;
    // A copy that failed is reported, and the walk goes on with the next entry.
    host_.reportBesideLog(failureLine("copy " + from + " to", to, platform_));
    host_.appendLog(std::string(kErrorLinePrefix) + to);
    copyFailed_ = true;
  }

  const TemplateRunPlan& plan_;
  Platform& platform_;
  Host& host_;
  const std::string* staging_;
  bool copyFailed_ = false;
  bool ended_ = false;
};

}  // namespace

bool CarryOutPlan(const TemplateRunPlan& plan, Platform& platform, Host& host) {
  return PlanRunner(plan, platform, host).run();
}

bool CarryOutPlanInto(const TemplateRunPlan& plan, const std::string& staging, Platform& platform, Host& host) {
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
