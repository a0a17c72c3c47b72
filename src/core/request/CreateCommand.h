#pragma once
// The create command: the plugin project, then the dialog project, as the request chooses; a
// project directory that holds the project's record is brought up to date without losing what
// the developer changed.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "templates/TemplateGenerator.h"
#include "update/FileUpdate.h"

namespace vlm {

// Why a request cannot be generated at all, or nothing when it can: every problem the request
// validation finds, one a line. Nothing is written for a refused request.
std::optional<std::string> requestRefusal(const ProjectRequest& request, const Platform& platform);

// Asked, once everything is planned and judged and the project directory is held, with every
// file the command would write: the rule to carry the runs out by, or nothing to write nothing.
using WriteDecision = std::function<std::optional<UpdateRule>(const std::vector<PlannedFile>& files)>;

// What a generate run keeps in the project record besides the files: the tool's version and the
// request in its JSON form (which the core does not write itself: recordedRequestJson).
struct RecordKeeping {
  std::string toolVersion;
  std::string requestJson;
};

enum class CreateCommandResult {
  Done,              // the runs were carried out (each may have logged its own error line)
  DoneWithConflicts, // carried out, and some files hold conflict markers
  Refused,           // the request cannot be generated (invalid values, or a file that would
                     // pass its bound); the reason was shown as a message, nothing was written
  RecordUnreadable,  // the project directory's record is damaged or foreign; the reason was shown
  NothingToDo,       // no project kind chosen, or no compiler row of that name
  Declined,          // the decision said no: nothing was written
};

// Runs the create command. With `keeping`, the project record in the project directory gives the
// project's GUIDs and each file's base, and is written anew after the runs. Both runs are planned
// first; then the project directory is held against other runs of the tool, every file judged,
// the decision asked, and the runs carried out by its rule.
CreateCommandResult RunCreateCommand(const GenerationContext& context, const WriteDecision& decide,
                                     const std::optional<RecordKeeping>& keeping = std::nullopt);

// The create command that replaces every file that differs, without asking and without a record.
void RunCreateCommand(const GenerationContext& context);

// The path of the project record a request's runs read and write.
std::string projectRecordPath(const ProjectRequest& request);

}  // namespace vlm
