#pragma once
// The request in its JSON form: an object whose keys are the request's field names. vlm-create
// reads it with --request; the window saves and opens it.
#include <string>

#include "request/ProjectRequest.h"

namespace vlm {

// Applies the keys of the JSON text to `request`; a key left out keeps its value.
// Throws RequestError naming the key (or the position of a syntax error) for bad input, and for a
// text past the bounds of RequestText.h (size, nesting), before parsing it.
void applyRequestJson(const std::string& jsonText, ProjectRequest& request);

// Every field of the request, in the request's field order, indented by two blanks, ending with
// a line end. applyRequestJson reads it back into the same request.
std::string requestJsonText(const ProjectRequest& request);

// The request's JSON as the project record keeps it: without the project directory, which is
// wherever the record is, so that a project copied or checked out elsewhere keeps its record
// unchanged.
std::string recordedRequestJson(ProjectRequest request);

}  // namespace vlm
