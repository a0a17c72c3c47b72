#pragma once
// What vlm-create does about its process as a whole: a closed pipe, arguments that are not text,
// and output streams that could not be written.
#include <optional>
#include <string>

namespace vlm::cli {

// A reader that goes away (vlm-create ... | head -c1) must not end the run half-way: a write to a
// closed pipe then fails like any other failed write, and the run completes its files.
void ignoreClosedPipes();

// The first command-line argument that is not valid UTF-8, as a one-line refusal; nothing when
// every argument is text.
std::optional<std::string> invalidArgumentRefusal(int argc, char** argv);

// The exit status after everything is printed: a log that could not be written to stdout, or
// messages that could not be written to stderr, turn a success into 1.
int statusAfterOutput(int status);

}  // namespace vlm::cli
