#pragma once
// vlm-create actions [--json] [--group TEXT] [--search TEXT]: the catalog of host actions, as a
// table for people or as JSON for programs.
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace vlm::cli {

struct ActionsOptions {
  bool json = false;
  std::string group;   // a group label, or the label without " Actions", any case
  std::string search;  // a part of the action's name or group title, any case
};

// Adds the "actions" subcommand to `parent`, filling `options` when it is parsed.
CLI::App* setupActionsCommand(CLI::App& parent, ActionsOptions& options);

// Prints the chosen actions to `out` (an empty JSON array when none is chosen). Returns 0; 1 when
// the search finds no action; 2 for an unknown group (one line on stderr for both).
int runActionsCommand(const ActionsOptions& options, std::ostream& out);

}  // namespace vlm::cli
