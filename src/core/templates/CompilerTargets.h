#pragma once
// The ten compiler/IDE targets and the SDK template trees of each.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

struct TemplateInfo {
  std::string templateSubdir;     // relative to the SDK root, with backslashes
  std::string sdkLibSuffix;       // appended to the SDK library directory in {libpath}
  std::string libraryPathSuffix;  // appended after $(VlmLibraryPath) in {libpath}
  std::string mainSourceFile;     // template file that becomes the plugin's main source
  std::string projectBaseName;    // files named so (before the first ".") take the project name
  std::string projectFileExt;
};

enum class TargetLanguage { Cpp, CppCli, Delphi };

struct CompilerTarget {
  std::string displayName;
  std::string key;  // the short name a command line or request file may give instead ("VC90")
  TargetLanguage language;
  bool isDelphi;
  std::string framework;
  TemplateInfo pluginTemplate;
  TemplateInfo dialogTemplate;
  std::string batchKey;  // empty for rows the batch mode does not use
};

// All rows, in the order of the compiler list.
const std::vector<CompilerTarget>& compilerTargets();

std::vector<std::string> compilerDisplayNames();

// The row with exactly this display name; an empty name finds the first row ("Delphi 7").
const CompilerTarget* findCompilerTarget(std::string_view displayName);

// The framework of the row findCompilerTarget finds (an empty name: the first row's "VCL"), or
// "Unknown" for a name that is in no row.
std::string frameworkOf(std::string_view displayName);

// The row that `typed` names: an exact display name (the empty name included, which finds the
// first row), else a display name, short key or batch key compared without regard to ASCII letter
// case. Null when no row matches.
const CompilerTarget* lookUpCompilerTarget(std::string_view typed);

// The compiler as a request holds it: an exact display name (the empty one included) as typed,
// else the display name of the row lookUpCompilerTarget finds; nothing when no row matches.
std::optional<std::string> compilerDisplayNameFor(std::string_view typed);

// The row whose batch key is this one.
const CompilerTarget* findTargetByBatchKey(std::string_view batchKey);

std::string_view languageName(TargetLanguage language);

}  // namespace vlm
