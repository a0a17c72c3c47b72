#pragma once
// What vlm-create does about its process as a whole: a closed pipe, arguments that are not text,
// and output streams that could not be written.
#include <optional>
#include <string>
#include <string_view>

namespace vlm::cli {

// A reader that goes away (vlm-create ... | head -c1) must not end the run half-way: a write to a
// closed pipe then fails like any other failed write, and the run completes its files.
void ignoreClosedPipes();

// The first command-line argument that is not valid UTF-8, as a one-line refusal; nothing when
// every argument is text.
std::optional<std::string> invalidArgumentRefusal(int argc, char** argv);

// Writes a listing (help, targets, actions, the request's JSON) to standard output, which nothing
// else has written to, and returns the command's `status`. A reader that stopped reading early
// (vlm-create actions | head; a closed pipe) took what it wanted: nothing is said and the status
// stays. Any other failed write (a full disk) gives one line on stderr and turns 0 into 1.
int printListing(std::string_view text, int status);

// The exit status after everything is printed: a log that could not be written to stdout, or
// messages that could not be written to stderr, turn a success into 1.
int statusAfterOutput(int status);

}  // namespace vlm::cli
