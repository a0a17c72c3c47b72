/*
 * Turns what was typed for a compiler into a target's display name, and builds the list of
 * accepted names that the error message shows.
 */
#include "CompilerName.h"

#include <optional>

#include "RequestError.h"
#include "templates/CompilerTargets.h"

namespace vlm::cli {

std::string compilerChoices() {
  std::string keys;
  std::string batchKeys;
  std::string names;
  for (const CompilerTarget& target : compilerTargets()) {
    keys += (keys.empty() ? "" : ", ") + target.key;
    // Rows without a batch key are left out, so the list has no empty items between its commas.
    if (!target.batchKey.empty()) batchKeys += (batchKeys.empty() ? "" : ", ") + target.batchKey;
    names += (names.empty() ? "\"" : ", \"") + target.displayName + "\"";
  }
  return "keys: " + keys + "; batch keys: " + batchKeys + "; display names: " + names;
}

std::string compilerDisplayName(std::string_view typed) {
  if (std::optional<std::string> name = compilerDisplayNameFor(typed)) return *name;
  throw RequestError("--compiler \"" + std::string(typed) + "\" names no target (letter case does not matter); " +
                     compilerChoices());
}

}  // namespace vlm::cli
