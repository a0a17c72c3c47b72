#include "RequestValidation.h"

#include <algorithm>

#include "CompilerName.h"
#include "RequestError.h"
#include "RequestProblemsError.h"
#include "actions/ActionCatalog.h"
#include "request/RequestValidation.h"
#include "templates/CompilerTargets.h"

namespace vlm::cli {
namespace {

std::string joined(const std::vector<std::string>& items, const std::string& quote) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + quote + item + quote;
  return out;
}

void validateCompiler(const std::string& compiler) {
  if (findCompilerTarget(compiler) != nullptr) return;
  throw RequestError("compiler \"" + compiler + "\" names no target (letter case does not matter); " +
                     compilerChoices());
}

void validateCategory(const std::string& category) {
  if (std::find(kPluginCategories.begin(), kPluginCategories.end(), category) !=
      kPluginCategories.end()) {
    return;
  }
  throw RequestError("plugin category \"" + category + "\" is not one of " +
                     joined(kPluginCategories, "\""));
}

void validateActions(std::vector<std::string>& names, const std::string& field) {
  for (const std::string& name : names) {
    if (FindAction(name) != nullptr) continue;
    const std::vector<std::string> closest = closestActionNames(name, 3);
    throw RequestError(field + ": \"" + name + "\" is not an action of the catalog" +
                       (closest.empty() ? "" : "; closest: " + joined(closest, "")));
  }
  names = sortInCatalogOrder(names);
}

// Every problem the core's validation finds in the values, one line each. A request file's grid
// rows are taken as the window keeps them: a row without its name is passed over, as the window's
// own create does, so that every request the window saves runs here too (a half-given row on the
// command line is refused where the flag is read).
void throwValueProblems(const ProjectRequest& request, const Platform& platform) {
  const std::vector<RequestProblem> problems =
      vlm::validateRequest(request, *findCompilerTarget(request.compiler), platform);
  std::vector<std::string> lines;
  for (const RequestProblem& problem : problems) lines.push_back(problem.message);
  if (!lines.empty()) throw RequestProblemsError(std::move(lines));
}

}  // namespace

void validateRequest(ProjectRequest& request, const Platform& platform) {
  validateCompiler(request.compiler);
  validateCategory(request.pluginCategory);
  throwValueProblems(request, platform);  // the instance mode among them
  validateActions(request.localActions, "local action");
  validateActions(request.hookedActions, "hooked action");
}

}  // namespace vlm::cli
