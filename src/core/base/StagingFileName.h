#pragma once
// The names of staging files and staging directories: where new content goes before it is
// renamed to its target's name.
#include <string>
#include <string_view>

namespace vlm {

// How the name of a staging file begins. The rest of the name is random (stagingPathBeside).
inline constexpr std::string_view kStagingPrefix = ".vlm-partial-";

// A fresh staging file path in the directory of `target`: kStagingPrefix and sixteen random
// hexadecimal digits. No file the tool writes has such a name, and a file of the user's that has
// one is never opened: staging files are created exclusively, and another name is drawn when one
// is taken.
std::string stagingPathBeside(const std::string& target);

// Whether a file name has exactly the form of a staging file's name: kStagingPrefix and sixteen
// lower-case hexadecimal digits. Such a file (or staging directory, which has the same form)
// outlives its run only when the run was killed.
bool isStagingFileName(std::string_view name);

class Platform;

// Removes what killed runs left in `directory` under a staging name, each with `remove`
// (Platform::removeLeftoverFile for staging files, Platform::removeLeftoverDirectory for staging
// directories), which decides what may go.
void removeStagingLeftovers(Platform& platform, const std::string& directory,
                            bool (Platform::*remove)(const std::string&));

}  // namespace vlm
