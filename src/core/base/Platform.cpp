// What the Platform interface does by default for a new directory made whole: the files of its
// staging directory written and copied one by one at their paths.
#include "base/Platform.h"

#include "base/Paths.h"

namespace vlm {

bool Platform::writeNewFile(const StagingDirectory& staging, const std::string& name,
                            std::span<const std::string_view> pieces) {
  return writeFile(joinPath(staging.path(), name), joinPieces(pieces));
}

bool Platform::copyNewFile(const std::string& from, const StagingDirectory& staging, const std::string& name) {
  return copyFile(from, joinPath(staging.path(), name));
}

bool Platform::fileHolds(const std::string& path, std::span<const std::string_view> pieces) const {
  const std::optional<std::string> bytes = readFile(path);
  return bytes && holdsPieces(*bytes, pieces);
}

std::optional<FileToCopy> Platform::readFileToCopy(const std::string& path) const {
  std::optional<std::string> bytes = readFile(path);
  if (!bytes) return std::nullopt;
  return FileToCopy{std::move(*bytes)};
}

bool Platform::writeNewCopy(const StagingDirectory& staging, const std::string& name, const FileToCopy& file) {
  const std::string_view bytes = file.bytes;
  return writeNewFile(staging, name, std::span(&bytes, 1));
}

}  // namespace vlm
