/*
 * Checks values that are written into project files and answers with a reason phrase that follows
 * the value, or nullopt when the value can be written. The checks keep no state and can be called
 * in any order. The directory check chains three rules, code page, then macros, then Windows
 * names, and reports the first that fails.
 */
#include "request/WrittenValueRules.h"

#include <cstdio>

#include "base/CodePage.h"
#include "base/Text.h"
#include "codegen/LiteralEscaping.h"
#include "request/WindowsFileNames.h"
#include "templates/TemplateTreeFiles.h"

namespace vlm {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string codePointName(char32_t code) {
  // Sixteen bytes hold "U+", the eight hex digits a 32-bit value can need and the terminating
  // zero. Short codes are padded to four digits, so 0x416 becomes U+0416.
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

std::string_view baseNameOf(std::string_view fileName) { return fileName.substr(0, fileName.find('.')); }

}  // namespace

std::optional<std::string> frameworkProblem(std::string_view framework, const CompilerTarget& target) {
  if (framework == target.framework || framework == kNoFrameworkChosen) return std::nullopt;
  return "is not the framework of " + target.displayName + ", which is " + quoted(target.framework);
}

std::optional<std::string> codePageProblem(std::string_view text) {
  const std::optional<char32_t> code = characterOutsideAnsiCodePage(text);
  if (!code) return std::nullopt;
  return "holds the character " + codePointName(*code) +
         ", which the project's Windows-1252 files cannot hold";
}

std::optional<std::string> destinationDirectoryProblem(std::string_view directory) {
  if (auto problem = codePageProblem(directory)) return problem;
  // Each search resumes one character after the last "$(", so a further "$(" inside a macro is
  // examined too.
  for (std::size_t at = directory.find("$("); at != std::string_view::npos; at = directory.find("$(", at + 1)) {
    if (macroLengthAt(directory, at) == 0) {
      return "holds a \"$(\" that opens no $(NAME) macro, which the build tools would try to resolve";
    }
  }
  return windowsPathProblem(directory);
}

std::optional<std::string> projectNameMacroProblem(std::string_view name) {
  if (name.find("$(") == std::string_view::npos) return std::nullopt;
  return "holds \"$(\", which the build tools read as the start of a macro in the project's paths";
}

std::optional<std::string> templateFileNameProblem(std::string_view nameInUse, const CompilerTarget& target,
                                                   bool createPluginProject, bool createDialogProject) {
  // Trees the run does not generate are skipped, so a plugin-only request is not held to the names
  // in the dialog template.
  const struct {
    bool generated;
    const TemplateInfo& info;
  } trees[] = {{createPluginProject, target.pluginTemplate}, {createDialogProject, target.dialogTemplate}};
  for (const auto& tree : trees) {
    if (!tree.generated) continue;
    for (std::string_view file : templateFilesKeepingTheirNames(tree.info.templateSubdir)) {
      // When the tree keeps PluginActions.cpp, the part before the dot is compared, so a project
      // called pluginactions is refused.
      if (equalsIgnoreAsciiCase(baseNameOf(file), nameInUse)) {
        return "is the name of the template's own file " + std::string(file) +
               ", which the project's files would replace";
      }
    }
  }
  return std::nullopt;
}

}  // namespace vlm
