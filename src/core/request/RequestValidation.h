#pragma once
// The one check of a request before anything is written, shared by the window and vlm-create:
// every problem of every field, each as the field and one line that says what is wrong.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "base/Platform.h"
#include "request/ProjectRequest.h"
#include "templates/CompilerTargets.h"

namespace vlm {

struct RequestProblem {
  static constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();
  std::string field;          // the request's field, as a request file names it ("projectName")
  std::size_t row = kNoRow;   // the row of a grid field, counted from 0
  std::size_t column = 0;     // in a grid row: 0 name or width, 1 value or height
  std::string message;        // one line naming the value and what is wrong with it
  friend bool operator==(const RequestProblem&, const RequestProblem&) = default;
};

// The longest text a project-named file adds to the project name: "Dialog", the template's
// extensions and the "computer.user" part of a user configuration file's name.
inline constexpr std::size_t kLongestFileNameSuffix = 64;

// Every problem of the request for this compiler target, in field order; empty when it can be
// generated.
std::vector<RequestProblem> validateRequest(const ProjectRequest& request, const CompilerTarget& target);

// The same for the request's own compiler; a compiler of no row is a problem of its own.
std::vector<RequestProblem> validateRequest(const ProjectRequest& request);

// Both, and where the project directory is on this system: not inside the SDK's template trees
// (request/ProjectDirectoryRules.h). What the window and vlm-create check before a create.
std::vector<RequestProblem> validateRequest(const ProjectRequest& request, const CompilerTarget& target,
                                            const Platform& platform);
std::vector<RequestProblem> validateRequest(const ProjectRequest& request, const Platform& platform);

// The messages, one a line, for a message box.
std::string problemLines(const std::vector<RequestProblem>& problems);

}  // namespace vlm
