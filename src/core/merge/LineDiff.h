#pragma once
// Texts as lines for the three-way merge, and the changes that turn the base's lines into another
// text's. Bytes are opaque: a line is compared byte for byte, its line end included.
#include <cstddef>
#include <string_view>
#include <vector>

namespace vlm {

// The lines of a text, each with its own line end (LF or CR LF); the last line may have none.
// A CR not followed by LF belongs to its line. An empty text has no lines.
std::vector<std::string_view> splitLines(std::string_view text);

// The bytes of lines [begin, end) of `lines`, which all point into one text, as one view.
std::string_view joinedLines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end);

// The base's lines [baseBegin, baseEnd) replaced by the other text's lines [sideBegin, sideEnd).
// An insertion has baseBegin == baseEnd (before base line baseBegin), a deletion
// sideBegin == sideEnd.
struct LineChange {
  std::size_t baseBegin = 0;
  std::size_t baseEnd = 0;
  std::size_t sideBegin = 0;
  std::size_t sideEnd = 0;

  bool isInsertion() const { return baseBegin == baseEnd; }
  bool isDeletion() const { return sideBegin == sideEnd; }
  bool operator==(const LineChange&) const = default;
};

// The changes from `base` to `side`, in order, each apart from the next by at least one unchanged
// line: a shortest edit script. Of the equally short scripts, each run of deleted base lines and
// each run of inserted lines is placed as late as the repeated lines after it allow. So a handler
// added after another that ends with the same lines comes after that handler's lines, a deleted
// handler is the one that is gone rather than its neighbour's closing lines, and a line inserted
// next to a deleted handler stays a change of its own.
std::vector<LineChange> diffLines(const std::vector<std::string_view>& base,
                                  const std::vector<std::string_view>& side);

}  // namespace vlm
