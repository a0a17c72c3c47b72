/*
 * Classifies a generated file from its texts, then answers what to write, whether to keep a copy
 * and how to log it. judgeFile comes first and fills a PlannedFile; the other public functions
 * only read it together with an UpdateRule, so one judgement can be put to several rules. They
 * share one test of whether the developer's version gives way, which keeps bytes, copy and log
 * line in agreement.
 */
#include "update/FileUpdate.h"

#include <utility>

#include "merge/FileMerge.h"
#include "templates/Messages.h"

namespace vlm {
namespace {

// The order of the tests matters: a file equal to the generation is Identical even without a base.
// With base "a", disk "a" and generated "b" give Updated, disk "b" and generated "a" give Kept,
// and disk "b" with generated "c" goes on to the merge.
FileChange changeWithoutMerge(const std::optional<std::string>& current, bool readable,
                              const std::string* base, const std::string& generated) {
  // An unreadable file counts as Replaced, not Created, so the Merge rule leaves it alone.
  if (!current) return readable ? FileChange::Created : FileChange::Replaced;
  if (*current == generated) return FileChange::Identical;
  if (!base) return FileChange::Replaced;
  if (*current == *base) return FileChange::Updated;
  if (generated == *base) return FileChange::Kept;
  return FileChange::Merged;  // to be merged
}

// Whether the rule gives the developer's version of the file up for the generation.
bool developersVersionGoes(const PlannedFile& file, UpdateRule rule) {
  switch (file.change) {
    case FileChange::Conflict:
    case FileChange::Replaced:
      return rule != UpdateRule::Merge;
    case FileChange::Kept:
    case FileChange::Merged:
      return rule == UpdateRule::Replace;
    default:
      return false;
  }
}

}  // namespace

PlannedFile judgeFile(std::string path, std::optional<std::string> current, bool readable,
                      const std::string* base, std::string generated) {
  PlannedFile file;
  file.path = std::move(path);
  file.currentReadable = readable;
  file.change = changeWithoutMerge(current, readable, base, generated);
  if (current) file.current = std::move(*current);
  // Merged is provisional here, and is reached only with a disk text and a non-null base, so
  // dereferencing the base is valid.
  if (file.change == FileChange::Merged) {
    MergeResult merge = mergeGeneratedFile(file.path, *base, file.current, generated);
    file.merged = std::move(merge.merged);
    file.conflicts = std::move(merge.conflicts);
    // Conflicts are tested first; a clean merge equal to the disk text becomes Kept, as there is
    // nothing to write.
    if (!file.conflicts.empty()) file.change = FileChange::Conflict;
    else if (file.merged == file.current) file.change = FileChange::Kept;
  }
  // Moved last, because the judgement and the merge both read it.
  file.generated = std::move(generated);
  return file;
}

std::optional<std::string> bytesToWrite(const PlannedFile& file, UpdateRule rule) {
  if (developersVersionGoes(file, rule)) return file.generated;
  switch (file.change) {
    case FileChange::Created:
    case FileChange::Updated:
      return file.generated;
    case FileChange::Identical:
    case FileChange::Kept:
      return std::nullopt;
    case FileChange::Merged:
      return file.merged;
    // Reached only under Merge; the other rules have already returned the generation.
    case FileChange::Conflict:
      return file.merged;
    case FileChange::Replaced:
      return std::nullopt;
  }
  return std::nullopt;
}

bool keepsDevelopersCopy(const PlannedFile& file, UpdateRule rule) {
  // An unreadable file has an empty `current`, so a copy made from it would hold none of the
  // developer's text.
  return rule != UpdateRule::Overwrite && developersVersionGoes(file, rule) && file.currentReadable;
}

std::string_view fileLogPrefix(const PlannedFile& file, UpdateRule rule) {
  if (developersVersionGoes(file, rule)) {
    return rule == UpdateRule::Overwrite ? kCreatingFilePrefix : kReplacingFilePrefix;
  }
  switch (file.change) {
    case FileChange::Created:
      return kCreatingFilePrefix;
    case FileChange::Updated:
      return kUpdatingFilePrefix;
    case FileChange::Identical:
      return kUpToDatePrefix;
    case FileChange::Kept:
      return kKeepingFilePrefix;
    case FileChange::Merged:
      return kMergingFilePrefix;
    case FileChange::Conflict:
    case FileChange::Replaced:
      break;
  }
  // Only the Merge rule gets here; a Replaced file is logged as kept because bytesToWrite returns
  // nothing for it.
  return file.change == FileChange::Conflict ? kConflictsInFilePrefix : kKeepingFilePrefix;
}

}  // namespace vlm
