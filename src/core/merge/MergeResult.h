#pragma once
// The result of merging one file three ways: the base (what the last run generated), the
// developer's file on disk, and what this run generates.
#include <cstddef>
#include <string>
#include <vector>

namespace vlm {

// One place where the developer and the generator changed the same part differently.
struct MergeConflict {
  std::size_t line = 0;   // 1-based line of the developer's file where the conflict starts
  std::string where;      // what the conflict is about, for a person: "lines 12-14",
                          // "attribute Name of <Configuration Name=\"Debug|Win32\">"
  std::string developer;  // the developer's side, as text (lines with their own line ends)
  std::string generated;  // the generator's side, as text
};

// Labels of the two sides in conflict markers.
inline constexpr const char* kDeveloperSideLabel = "developer";
inline constexpr const char* kGeneratorSideLabel = "generator";

struct MergeResult {
  // The merged bytes. Where there are conflicts, each is written with standard conflict markers:
  // "<<<<<<< developer", the developer's side, "=======", the generator's side, ">>>>>>> generator",
  // each marker line ending with the line end the file uses (CR LF when the file has CR LF).
  std::string merged;
  std::vector<MergeConflict> conflicts;  // in the order they appear in the file
  bool clean() const { return conflicts.empty(); }
};

}  // namespace vlm
