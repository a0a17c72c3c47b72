#pragma once
// What a run does to one file it generates, judged from three texts: what is on disk now, what
// the last run generated (the base, from the project record) and what this run generates.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "merge/MergeResult.h"

namespace vlm {

enum class FileChange {
  Created,    // nothing there yet (or something that is not a file, which the write will fail on)
  Updated,    // the developer left the file as the last run generated it: it takes the new generation
  Identical,  // the file already holds exactly what the run generates: it is left alone
  Kept,       // the developer changed it and the generation did not change: it stays as it is
  Merged,     // both changed it, in different places: the merge of both
  Conflict,   // both changed the same place differently
  Replaced,   // no record of what was generated, and the file differs: the developer's changes would go
};

struct PlannedFile {
  std::string path;
  FileChange change = FileChange::Created;
  bool currentReadable = true;  // false when a file is there but could not be read
  std::string current;          // the file on disk now; empty when there is none
  std::string generated;        // what this run generates
  bool generatedKnown = true;   // false when the template to copy could not be read
  std::string merged;           // Merged: the merge; Conflict: the merge with conflict markers
  std::vector<MergeConflict> conflicts;
};

// Judges one file. `current`: the file on disk (nothing when there is none, or something else
// than a file); `readable`: false when a file is there that could not be read; `base`: what the
// last run generated (null when the record does not know the file).
PlannedFile judgeFile(std::string path, std::optional<std::string> current, bool readable,
                      const std::string* base, std::string generated);

// How a run treats the files the developer changed.
enum class UpdateRule {
  Merge,          // takes updates and merges; conflicts are written with conflict markers; a file
                  // without a record that differs stays as the developer has it
  TakeGenerated,  // the generation where the developer's changes cannot be merged (conflicts, files
                  // without a record); the developer's file is kept beside it as NAME.orig
  Replace,        // the generation in every file the developer changed, merged and kept ones too;
                  // each of the developer's files is kept beside it as NAME.orig
  Overwrite,      // the generation wherever a file differs, nothing kept (the batch mode)
};

// The bytes the file holds after a run under the rule; nothing when the run leaves it alone.
std::optional<std::string> bytesToWrite(const PlannedFile& file, UpdateRule rule);

// True when the run keeps the developer's file beside the new one before replacing it.
bool keepsDevelopersCopy(const PlannedFile& file, UpdateRule rule);

// The start of the log line that names the file: "Creating file ", "Updating file ", ...
std::string_view fileLogPrefix(const PlannedFile& file, UpdateRule rule);

}  // namespace vlm
