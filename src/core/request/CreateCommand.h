#pragma once
// The create command: the plugin project, then the dialog project, as the request chooses.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "templates/TemplateGenerator.h"

namespace vlm {

// Why a request cannot be generated at all, or nothing when it can: every problem the request
// validation finds, one a line. Nothing is written for a refused request.
std::optional<std::string> requestRefusal(const ProjectRequest& request, const Platform& platform);

// What writing a file does to what is at its path now.
enum class FileChange {
  Created,    // nothing there yet (or something that is not a file, which the write will fail on)
  Replaced,   // a file whose bytes differ from what the run writes: the user's changes would go
  Identical,  // a file that already holds exactly these bytes
};

struct PlannedFile {
  std::string path;
  FileChange change;
};

// Every file the plans write, once each, in the order of its first write; a file written twice
// is judged by what is left after its last write.
std::vector<PlannedFile> plannedFiles(const std::vector<TemplateRunPlan>& plans, const Platform& platform);

// The paths of the files that would be replaced.
std::vector<std::string> changedFiles(const std::vector<PlannedFile>& files);

// Asked, once everything is planned and the project directory is held, with every file the
// command would write; true to go on, false to write nothing.
using WriteDecision = std::function<bool(const std::vector<PlannedFile>& files)>;

enum class CreateCommandResult {
  Done,        // the runs were carried out (each may have logged its own error line)
  Refused,     // the request cannot be generated (invalid values, or a file that would pass its
               // bound); the reason was shown as a message and nothing was written
  NothingToDo, // no project kind chosen, or no compiler row of that name
  Declined,    // the decision said no: nothing was written
};

// Runs the create command. Both runs are planned first; then the project directory is held
// against other runs of the tool, the decision is asked, and the runs are carried out.
CreateCommandResult RunCreateCommand(const GenerationContext& context, const WriteDecision& decide);

// The create command that replaces every file without asking.
void RunCreateCommand(const GenerationContext& context);

}  // namespace vlm
