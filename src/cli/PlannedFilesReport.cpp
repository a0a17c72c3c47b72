/*
 * Both functions return whether the run may go on, and print to the stream they are given.
 */
#include "PlannedFilesReport.h"

namespace vlm::cli {
namespace {

// Each word ends in a space because the path follows it directly.
const char* changeWord(FileChange change) {
  switch (change) {
    case FileChange::Created:
      return "would create ";
    case FileChange::Replaced:
      return "would replace (changed) ";
    case FileChange::Identical:
      return "identical ";
  }
  // A value outside the three cases leaves just the path on its line.
  return "";
}

}  // namespace

bool reportPlannedFiles(const std::vector<PlannedFile>& files, std::ostream& err) {
  for (const PlannedFile& file : files) err << "vlm-create: " << changeWord(file.change) << file.path << '\n';
  return true;
}

bool refuseToReplaceChangedFiles(const std::vector<PlannedFile>& files, bool force, std::ostream& err) {
  const std::vector<std::string> changed = changedFiles(files);
  // With force the changed files are not listed either.
  if (force || changed.empty()) return true;
  err << "vlm-create: these files differ from what the run would write and were left as they are "
         "(--force replaces them):\n";
  for (const std::string& path : changed) err << "  " << path << '\n';
  return false;
}

}  // namespace vlm::cli
