/*
 * Refuses directories that would be misread on this system or that would alter the SDK. The first
 * check looks at the text alone and depends on the platform the program is built for. The second
 * resolves the directory and each template tree through the platform, then compares the two as
 * text.
 */
#include "request/ProjectDirectoryRules.h"

#include <algorithm>
#include <set>

#include "base/Paths.h"
#include "base/Text.h"
#include "templates/CompilerTargets.h"
#include "templates/SdkLocation.h"

namespace vlm {
namespace {

// The first directory of every template sub-directory of the target table ("Templates",
// "TemplatesSettingsDialog"): the SDK's template trees.
std::set<std::string> templateTreeNames() {
  // A set, because several targets can share one tree, which then needs resolving only once.
  std::set<std::string> names;
  for (const CompilerTarget& target : compilerTargets()) {
    for (const TemplateInfo* info : {&target.pluginTemplate, &target.dialogTemplate}) {
      // Cuts at the first backslash, so "Templates\X\" gives "Templates"; without a backslash the
      // whole text is kept.
      names.insert(info->templateSubdir.substr(0, info->templateSubdir.find('\\')));
    }
  }
  return names;
}

bool samePathText(std::string_view a, std::string_view b) {
#ifdef _WIN32
  return equalsIgnoreAsciiCase(a, b);  // the file systems of Windows ignore letter case
#else
  return a == b;
#endif
}

// `path` is `directory` or lies below it; both resolved.
bool isSameOrBelow(std::string_view path, std::string_view directory) {
  // Only the trimmed length is taken, so the view keeps pointing at the caller's characters.
  directory = std::string_view(directory.data(), dropTrailingSeparator(directory).size());
  if (path.size() < directory.size() || !samePathText(path.substr(0, directory.size()), directory)) return false;
  // The prefix must end at a separator: "/sdk/Templates/a" is below "/sdk/Templates",
  // "/sdk/Templates2" is not.
  return path.size() == directory.size() || isPathSeparator(path[directory.size()]);
}

}  // namespace

std::optional<std::string> pathReadingProblem(std::string_view path) {
#ifdef _WIN32
  (void)path;
  return std::nullopt;
#else
  if (path.find('\\') != std::string_view::npos) {
    return "holds \"\\\", which this system reads as part of a directory name, not as a separator "
           "between directories: separate them with \"/\"";
  }
  if (windowsPathRootLength(path) == 2 && path[1] == ':') {
    return "begins with \"" + std::string(path.substr(0, 2)) +
           "\", which this system reads as a directory name, not as a drive";
  }
  return std::nullopt;
#endif
}

std::optional<std::string> templateTreeProblem(const std::string& directory, const Platform& platform) {
  // An empty directory is reported by the request validation.
  if (isBlank(directory)) return std::nullopt;
  const std::string sdkRoot = locateSdk(platform).sdkRoot;
  const std::string resolved = platform.resolvedPath(directory);
  for (const std::string& name : templateTreeNames()) {
    const std::string tree = platform.resolvedPath(joinPath(sdkRoot, name));
    if (isSameOrBelow(resolved, tree)) {
      return "is inside the SDK's template tree " + tree +
             ", whose files every later project copies: choose a directory outside the SDK";
    }
  }
  return std::nullopt;
}

}  // namespace vlm
