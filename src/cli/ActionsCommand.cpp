#include "ActionsCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "actions/ActionCatalog.h"
#include "actions/ActionListing.h"

namespace vlm::cli {
namespace {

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
    array.push_back({{"group", actionGroups()[entry->group].label},
                     {"name", entry->name},
                     {"hasLocalChannel", entry->hasLocalChannel()},
                     {"parameters", std::move(parameters)}});
  }
  return array;
}

std::string groupWords() {
  std::string words;
  for (const ActionGroup& group : actionGroups()) {
    if (!words.empty()) words += ", ";
    words += group.label.substr(0, group.label.find(' '));
  }
  return words;
}

}  // namespace

CLI::App* setupActionsCommand(CLI::App& parent, ActionsOptions& options) {
  CLI::App* command = parent.add_subcommand("actions", "List the host actions that a plugin can handle");
  command->add_flag("--json", options.json, "Print the actions as a JSON array, for programs");
  command->add_option("--group", options.group, "Only the actions of this group (\"Video\" or \"Video Actions\")");
  command->add_option("--search", options.search, "Only the actions whose name contains this text (any case)");
  return command;
}

int runActionsCommand(const ActionsOptions& options, std::ostream& out) {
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
  if (options.json)
    out << actionsJson(entries).dump(2) << "\n";
  else
    out << formatActionTable(entries);
  return 0;
}

}  // namespace vlm::cli
