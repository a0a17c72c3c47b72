/*
 * Declares the "actions" subcommand and runs it. Parsing fills an ActionsOptions; the run then
 * resolves the group text, selects the matching catalog entries and prints them as JSON or as a
 * table. Results go to the given stream and complaints to standard error, so output piped to
 * another program stays free of messages.
 */
#include "ActionsCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "actions/ActionCatalog.h"
#include "actions/ActionListing.h"

namespace vlm::cli {
namespace {

// The ordered JSON type keeps keys in the order they are written here. A braced list of pairs that
// each start with a string becomes an object, so every entry is one object with a nested array of
// parameter objects.
nlohmann::ordered_json actionsJson(const std::vector<const ActionEntry*>& entries) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const ActionEntry* entry : entries) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const ActionParameter& parameter : entry->parameters) {
      parameters.push_back({{"name", parameter.name},
                            {"baseType", baseTypeName(parameter)},
                            {"optional", parameter.optional},
                            {"comment", parameter.comment}});
    }
    // An entry stores its group as an index into actionGroups(), so the label has to be looked up.
    array.push_back({{"group", actionGroups()[entry->group].label},
                     {"name", entry->name},
                     {"hasLocalChannel", entry->hasLocalChannel()},
                     {"parameters", std::move(parameters)}});
  }
  return array;
}

// What the two action lists of a request mean for the plugin; the window's list headers say the
// same in their tooltips.
constexpr const char* kActionListsHelp =
    "Every action can go into either list of a request:\n"
    "  Local actions (--local-action, \"localActions\") are actions the host addresses to this plugin's\n"
    "    own device or channels, for example CameraDayNightMode on one of its cameras. The plugin carries\n"
    "    them out, in handlers named On<Action>; where the action concerns a channel, the handler gets\n"
    "    the plugin's local channel first.\n"
    "  Hooked actions (--hooked-action, \"hookedActions\") are global actions of the host that the\n"
    "    plugin listens in on, whatever device they are for, for example ViewerConnected. The generated\n"
    "    code enables hook actions, and the handlers are named OnHook<Action>.\n";

// Gives the first word of each group label for the error message: "Video Actions" is listed as
// "Video". A label without a space is taken whole, since substr accepts npos as its length.
std::string groupWords() {
  std::string words;
  for (const ActionGroup& group : actionGroups()) {
    if (!words.empty()) words += ", ";
    words += group.label.substr(0, group.label.find(' '));
  }
  return words;
}

}  // namespace

// The options are bound by reference and written during parsing, so `options` must outlive the
// parse of `parent`.
CLI::App* setupActionsCommand(CLI::App& parent, ActionsOptions& options) {
  CLI::App* command = parent.add_subcommand("actions", "List the host actions that a plugin can handle");
  command->add_flag("--json", options.json, "Print the actions as a JSON array, for programs");
  command->add_option("--group", options.group, "Only the actions of this group (\"Video\" or \"Video Actions\")");
  command->add_option("--search", options.search,
                      "Only the actions whose name or group contains this text (any case), as the window's "
                      "filter; none found: a line on stderr and exit 1");
  command->footer(kActionListsHelp);
  return command;
}

int runActionsCommand(const ActionsOptions& options, std::ostream& out) {
  // Stays null when no group was asked for. An unknown group returns before anything is printed to
  // `out`.
  const ActionGroup* group = nullptr;
  if (!options.group.empty()) {
    group = findActionGroup(options.group);
    if (!group) {
      std::cerr << "vlm-create actions: unknown group \"" << options.group << "\"; the groups are " << groupWords()
                << "\n";
      return 2;
    }
  }
  const std::vector<const ActionEntry*> entries = selectActions(group, options.search);
  // Printed even when nothing was selected, so a program reading the JSON gets a valid "[]" along
  // with exit code 1.
  if (options.json)
    out << actionsJson(entries).dump(2) << "\n";
  else
    out << formatActionTable(entries);
  if (!entries.empty()) return 0;
  std::cerr << "vlm-create actions: no action" << (group ? " of the group \"" + std::string(group->label) + "\"" : std::string())
            << " has \"" << options.search << "\" in its name or group\n";
  return 1;
}

}  // namespace vlm::cli
