#include "RequestValidation.h"

#include <algorithm>

#include "CompilerName.h"
#include "RequestError.h"
#include "RequestProblemsError.h"
#include "actions/ActionCatalog.h"
#include "base/Text.h"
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

// The grids, and which of their half-given rows the main source leaves out without a word (a
// setting with a name and a blank value is the core validation's to name).
struct GridHalves {
  std::vector<GridRow> ProjectRequest::*member;
  const char* words;
  const char* halves[2];
  bool leavesOutBlankSecondHalf;
};
constexpr GridHalves kGrids[] = {
    {&ProjectRequest::deviceSettingRows,  "device setting",  {"name", "value"},   false},
    {&ProjectRequest::channelSettingRows, "channel setting", {"name", "value"},   false},
    {&ProjectRequest::resolutionRows,     "resolution",      {"width", "height"}, true},
};

// Rows with one half given and the other blank, which the window's grids pass over: a request
// from the command line says so instead (a row blank in both halves is no row).
void addHalfGivenRows(const ProjectRequest& request, std::vector<std::string>& lines) {
  for (const GridHalves& grid : kGrids) {
    const std::vector<GridRow>& rows = request.*grid.member;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const bool blank[] = {isBlank(rows[row].first), isBlank(rows[row].second)};
      if (blank[0] == blank[1] || (blank[1] && !grid.leavesOutBlankSecondHalf)) continue;
      const std::size_t given = blank[0] ? 1 : 0;
      const std::string& text = given == 0 ? rows[row].first : rows[row].second;
      lines.push_back(std::string(grid.words) + " " + std::to_string(row + 1) + " has the " + grid.halves[given] +
                      " \"" + text + "\" but no " + grid.halves[1 - given] +
                      ": a row with a half missing is not written");
    }
  }
}

// Every problem the core's validation finds in the values, and every half-given row, one line each.
void throwValueProblems(const ProjectRequest& request) {
  const std::vector<RequestProblem> problems = vlm::validateRequest(request, *findCompilerTarget(request.compiler));
  std::vector<std::string> lines;
  for (const RequestProblem& problem : problems) lines.push_back(problem.message);
  addHalfGivenRows(request, lines);
  if (!lines.empty()) throw RequestProblemsError(std::move(lines));
}

}  // namespace

void validateRequest(ProjectRequest& request) {
  validateCompiler(request.compiler);
  validateCategory(request.pluginCategory);
  throwValueProblems(request);  // the instance mode among them
  validateActions(request.localActions, "local action");
  validateActions(request.hookedActions, "hooked action");
}

}  // namespace vlm::cli
