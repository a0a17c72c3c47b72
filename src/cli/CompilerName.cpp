#include "CompilerName.h"

#include <algorithm>

#include "RequestError.h"
#include "base/Text.h"
#include "templates/CompilerTargets.h"

namespace vlm::cli {
namespace {

const CompilerTarget* findIgnoringCase(std::string_view typed) {
  const std::string wanted = toLowerAscii(typed);
  const auto& targets = compilerTargets();
  const auto matches = [&](const CompilerTarget& target) {
    return toLowerAscii(target.displayName) == wanted ||
           (!target.batchKey.empty() && toLowerAscii(target.batchKey) == wanted);
  };
  const auto it = std::find_if(targets.begin(), targets.end(), matches);
  return it == targets.end() ? nullptr : &*it;
}

std::string choices() {
  std::string names;
  std::string keys;
  for (const CompilerTarget& target : compilerTargets()) {
    names += (names.empty() ? "\"" : ", \"") + target.displayName + "\"";
    if (!target.batchKey.empty()) keys += (keys.empty() ? "" : ", ") + target.batchKey;
  }
  return names + "; batch keys: " + keys;
}

}  // namespace

std::string compilerDisplayName(std::string_view typed) {
  if (findCompilerTarget(typed) != nullptr) return std::string(typed);
  if (const CompilerTarget* target = findIgnoringCase(typed)) return target->displayName;
  throw RequestError("--compiler \"" + std::string(typed) +
                     "\" names no target (letter case does not matter); display names: " + choices());
}

}  // namespace vlm::cli
