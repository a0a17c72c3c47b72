/*
 * Lists the compiler targets, either as a JSON array or as a table with fixed columns. The setup
 * function binds the --json flag to the caller's options, so these must outlive the parse; the run
 * function then reads the flag and picks one of the two printers. Both printers walk the same
 * target list in its own order.
 */
#include "TargetsCommand.h"

#include <iomanip>

#include <nlohmann/json.hpp>

#include "templates/CompilerTargets.h"

namespace vlm::cli {
namespace {

nlohmann::ordered_json templateJson(const TemplateInfo& info) {
  return {{"templateSubdir", info.templateSubdir},     {"sdkLibSuffix", info.sdkLibSuffix},
          {"libraryPathSuffix", info.libraryPathSuffix}, {"mainSourceFile", info.mainSourceFile},
          {"projectBaseName", info.projectBaseName},     {"projectFileExt", info.projectFileExt}};
}

void printJson(std::ostream& out) {
  // Made an array from the start, so that a list without targets would print as [] and not as
  // null.
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const CompilerTarget& target : compilerTargets()) {
    rows.push_back({{"displayName", target.displayName},
                    {"key", target.key},
                    {"language", std::string(languageName(target.language))},
                    {"isDelphi", target.isDelphi},
                    {"framework", target.framework},
                    {"batchKey", target.batchKey},
                    {"pluginTemplate", templateJson(target.pluginTemplate)},
                    {"dialogTemplate", templateJson(target.dialogTemplate)}});
  }
  out << rows.dump(2) << '\n';
}

void printTable(std::ostream& out) {
  // The widths here and in the rows below must stay equal. std::left lasts for the stream's
  // further output, but std::setw covers just the next item, so it is repeated before each padded
  // cell.
  out << std::left << std::setw(9) << "Key" << std::setw(42) << "Compiler" << std::setw(9) << "Language" << std::setw(10)
      << "Framework" << std::setw(13) << "Batch key" << "Plugin template\n";
  for (const CompilerTarget& target : compilerTargets()) {
    out << std::setw(9) << target.key << std::setw(42) << target.displayName << std::setw(9) << languageName(target.language)
        << std::setw(10) << target.framework << std::setw(13)
        << (target.batchKey.empty() ? "-" : target.batchKey) << target.pluginTemplate.templateSubdir
        << '\n';
  }
}

}  // namespace

CLI::App* setupTargetsCommand(CLI::App& parent, TargetsOptions& options) {
  CLI::App* command = parent.add_subcommand(
      "targets", "List the compiler targets; --compiler and a request file's \"compiler\" take a target's key, "
                 "batch key or display name, in any letter case");
  command->add_flag("--json", options.json, "Print the targets as JSON");
  return command;
}

int runTargetsCommand(const TargetsOptions& options, std::ostream& out) {
  if (options.json) printJson(out);
  else printTable(out);
  return 0;
}

}  // namespace vlm::cli
