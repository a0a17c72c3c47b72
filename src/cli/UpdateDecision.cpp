/*
 * Turns the planned fate of each file into one rule for the whole run, or into a refusal to write.
 * Files are picked out by their change: those without a record and those with conflicts. Force
 * overrides both groups; otherwise either can withdraw the default rule, which is to merge.
 * Reports go to err and diffs to out, and nothing here writes a file itself.
 */
#include "UpdateDecision.h"

#include "merge/UnifiedDiff.h"

namespace vlm::cli {
namespace {

// Each word ends in a blank because the path is printed right after it. The empty text after the
// switch covers a value outside the listed ones.
const char* fateWord(FileChange change) {
  switch (change) {
    case FileChange::Created:
      return "would create ";
    case FileChange::Updated:
      return "would update ";
    case FileChange::Identical:
      return "up to date ";
    case FileChange::Kept:
      return "would keep (your changes) ";
    case FileChange::Merged:
      return "would merge ";
    case FileChange::Conflict:
      return "conflicts ";
    case FileChange::Replaced:
      return "would replace (changed, no record) ";
  }
  return "";
}

// The result points into `files`, so that vector must outlive it and must not grow meanwhile.
std::vector<const PlannedFile*> filesWith(const std::vector<PlannedFile>& files, FileChange change) {
  std::vector<const PlannedFile*> found;
  for (const PlannedFile& file : files) {
    if (file.change == change) found.push_back(&file);
  }
  return found;
}

// Each line of a side, indented, so a reader sees where it begins and ends.
void printSide(std::ostream& err, const char* label, const std::string& text) {
  err << "  " << label << ":\n";
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack a line end: "a\nb" gives the lines a and b, while "a\n" gives a
    // alone, since start then equals the size and the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    err << "    " << line << '\n';
    start = end + 1;
  }
}

void printConflicts(const std::vector<const PlannedFile*>& files, std::ostream& err) {
  for (const PlannedFile* file : files) {
    for (const MergeConflict& conflict : file->conflicts) {
      err << "vlm-create: conflict in " << file->path << ", " << conflict.where << ":\n";
      printSide(err, kDeveloperSideLabel, conflict.developer);
      printSide(err, kGeneratorSideLabel, conflict.generated);
    }
  }
}

void printDiffs(const std::vector<PlannedFile>& files, UpdateRule rule, std::ostream& out) {
  for (const PlannedFile& file : files) {
    const std::optional<std::string> after = bytesToWrite(file, rule);
    if (!after || *after == file.current) continue;
    out << unifiedDiff(file.current, *after, file.path, file.path);
  }
}

}  // namespace

std::optional<UpdateRule> decideUpdate(const std::vector<PlannedFile>& files, const UpdateChoices& choices,
                                       std::ostream& out, std::ostream& err) {
  if (choices.dryRun) {
    for (const PlannedFile& file : files) err << "vlm-create: " << fateWord(file.change) << file.path << '\n';
  }
  const std::vector<const PlannedFile*> replaced = filesWith(files, FileChange::Replaced);
  const std::vector<const PlannedFile*> conflicts = filesWith(files, FileChange::Conflict);
  std::optional<UpdateRule> rule = UpdateRule::Merge;
  if (choices.force) {
    rule = UpdateRule::TakeGenerated;
  } else if (!replaced.empty()) {
    err << "vlm-create: these files differ from what the run would write, and the project has no record of "
           "what was generated, so they cannot be merged; they were left as they are (--force replaces "
           "them and keeps yours beside them as NAME.orig):\n";
    for (const PlannedFile* file : replaced) err << "  " << file->path << '\n';
    rule = std::nullopt;
  }
  // Checked apart from the missing records above, so one run reports both kinds. With markers
  // chosen the conflicts are still printed, but the rule stays as it was.
  if (!choices.force && !conflicts.empty()) {
    printConflicts(conflicts, err);
    if (choices.conflicts == ConflictHandling::Refuse) {
      err << "vlm-create: nothing written: you and the generator changed the same places (--conflicts markers "
             "writes the merge with conflict markers, --force takes the generated side and keeps yours as "
             "NAME.orig)\n";
      rule = std::nullopt;
    }
  }
  // After a refusal the diff still shows what merging would have written.
  if (choices.diff) printDiffs(files, rule.value_or(UpdateRule::Merge), out);
  return rule;
}

}  // namespace vlm::cli
