#pragma once
// How vlm-create decides on the files a create command would write, and what it says of them on
// stderr (and, with --diff, on stdout).
#include <optional>
#include <ostream>
#include <vector>

#include "request/CreateCommand.h"

namespace vlm::cli {

// Exit status of a create command that found files it would not merge or replace on its own
// (nothing written), or that wrote conflict markers.
inline constexpr int kExitChangedFiles = 3;

enum class ConflictHandling { Refuse, Markers };

struct UpdateChoices {
  bool force = false;  // take the generator's side, keeping the developer's files as NAME.orig
  ConflictHandling conflicts = ConflictHandling::Refuse;
  bool dryRun = false;  // tell each file's fate on stderr
  bool diff = false;    // print a unified diff of every file the run would change, on stdout
};

// The rule to carry the run out by, or nothing when it must write nothing: files that differ and
// have no record of what was generated, or conflicts, without --force (or, for conflicts,
// --conflicts markers). What it refuses, and each conflict with both sides, goes to `err`.
std::optional<UpdateRule> decideUpdate(const std::vector<PlannedFile>& files, const UpdateChoices& choices,
                                       std::ostream& out, std::ostream& err);

}  // namespace vlm::cli
