#pragma once
// What one template run will do, decided before it does any of it: every log line, message,
// directory and file, in order. A run is first planned (templates read, texts filled), then
// carried out; so the files it will write, and their bytes, are known before the first is written.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Host.h"
#include "base/Platform.h"
#include "base/TextPieces.h"

namespace vlm {

// One step of a run. Which texts a step uses depends on its kind.
struct PlanStep {
  enum class Kind {
    LogLine,         // text: the line
    Message,         // text: the message; detail: its caption
    Aside,           // text: a line beside the log (Host::reportBesideLog)
    ForceDirectory,  // text: the project directory, created with every missing parent
    WriteFile,       // text: the path; bytes: the bytes. When it fails the run ends with its error line
    CopyFile,        // text: the target; detail: the template file; copied: the file as read before, or
                     // nothing. When it fails the run reports it and goes on
    EndWithError,    // the run ends here with its error line (a template unreadable, a file too large)
  };
  Kind kind;
  std::string text;
  std::string detail;
  TextPieces bytes = {};
  // A template file a batch read once for all its copies (Platform::readFileToCopy), written in
  // place of copying it again where the file goes into a staging directory.
  std::shared_ptr<const FileToCopy> copied = {};
};

struct TemplateRunPlan {
  std::string projectDirectory;
  std::string projectGuid;  // the GUID the run's project files carry
  std::vector<PlanStep> steps;
  // Why no file of the run may be written at all (a generated file past its bound), or nothing.
  // A refused plan is not carried out: its steps end where the planning stopped.
  std::optional<std::string> refusal;
};

// Carries the plan out in order. A file that cannot be written, or a template read that failed
// while planning, ends the run with "#### Error creating / copying " and the project directory; a
// failed copy adds the error line with its target and the run goes on. Beside the log, the host
// hears the path and the system's reason for every failed write and directory creation. True when
// the run logged no error line.
bool CarryOutPlan(const TemplateRunPlan& plan, Platform& platform, Host& host);

// Carries out the plan of a project directory that is not there yet into `staging`, a staging
// directory made beside it (Platform::createStagingDirectory), with the same log lines, messages
// and reports as CarryOutPlan, each naming the file at its place in the project directory. Every
// file of the plan must be directly in the project directory; each is written straight into the
// staging directory under its name (Platform::writeNewFile, copyNewFile, writeNewCopy), and the
// project directory itself is not created. True when the run went to its end (a failed copy,
// reported, does not end it); false when it ended with its error line.
bool CarryOutPlanInto(const TemplateRunPlan& plan, const StagingDirectory& staging, Platform& platform, Host& host);

// The line reported beside the log when a file operation failed: "cannot <what> <path>", and the
// system's reason after a colon where it gave one.
std::string failureLine(const std::string& what, const std::string& path, const Platform& platform);

// Creates the path and every missing parent directory; a directory that cannot be created is
// passed over (a missing project directory shows up as the failure of the first file written).
// With a host, each directory that could not be created for another reason than being there
// already is reported beside the log with the system's reason.
void ForceProjectDirectory(Platform& platform, const std::string& path, Host* host = nullptr);

}  // namespace vlm
