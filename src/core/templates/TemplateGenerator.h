#pragma once
// Reproduces one SDK template tree in the project directory.
#include <string>

#include "base/Host.h"
#include "base/Platform.h"
#include "codegen/CodeTemplates.h"
#include "request/ProjectRequest.h"
#include "templates/BatchMemory.h"
#include "templates/CompilerTargets.h"
#include "templates/ProjectGuid.h"
#include "templates/TemplatePlan.h"

namespace vlm {

// What one generation run works with: the request, the system, the log and message services,
// and the code templates loaded at start-up.
struct GenerationContext {
  const ProjectRequest& request;
  Platform& platform;
  Host& host;
  const CodeTemplates& codeTemplates;
  // What the runs of a batch share (its template reads, its cleared directories), or nothing.
  BatchMemory* batch = nullptr;
};

// Decides everything one run will do, writing nothing: the template directory is listed, every
// template read and filled, and each log line, message and file becomes a step of the plan.
// Reads the system through the context's platform; the host is not used. The project GUID is
// chosen as `guid` says; without a choice, an existing project file's GUID is kept, else a new
// one drawn.
TemplateRunPlan PlanTemplate(const GenerationContext& context, const std::string& projectDirectory,
                             const TemplateInfo& templateInfo, bool isDelphi, bool isDialog,
                             const std::optional<ProjectGuidChoice>& guid = std::nullopt);

// Generates one project: plans it (PlanTemplate) and writes the plan (WritePlannedProject).
void GenerateTemplate(const GenerationContext& context, const std::string& projectDirectory,
                      const TemplateInfo& templateInfo, bool isDelphi, bool isDialog);

// Writes a planned project: a project directory that is not there yet is made whole
// (createProjectDirectoryWhole, with `cleared` as a batch gives it); else the run holds the project
// directory against other runs (waiting for one that writes there, and saying so beside the log),
// and carries the plan out, replacing every file that differs and leaving alone those that already
// hold what it generates. Failures become log lines and messages, never exceptions. A refused plan
// (a file past its bound) writes nothing: its reason goes beside the log, followed by the error
// line. Uses only the platform's file calls, so a batch can write while it plans the next project.
void WritePlannedProject(TemplateRunPlan plan, Platform& platform, Host& host, ClearedDirectories* cleared);

// Creates the project directory and holds it against other runs of the tool, waiting while one
// writes there (and telling the host so). A directory that cannot be created is not held. Once
// held, the staging files a killed run left in it are removed.
std::unique_ptr<DirectoryHold> holdProjectDirectory(Platform& platform, Host& host,
                                                    const std::string& projectDirectory);

// Computer name, ".", user name; a character that cannot stand in a file name (a path separator,
// one of : * ? " < > |, a control character) is written as "_".
std::string GetUserConfigName(const Platform& platform, Host& host);

}  // namespace vlm
