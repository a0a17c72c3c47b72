/*
 * Remembers what Platform returned for each path, so that a repeated request is answered from a
 * map. References and pointers handed out stay valid while the cache lives, because std::map does
 * not move its entries and none are erased here.
 */
#include "templates/BatchMemory.h"

namespace vlm {

const std::vector<std::string>& TemplateCache::listDirectory(const Platform& platform, const std::string& path) {
  auto listing = listings_.find(path);
  if (listing == listings_.end()) listing = listings_.emplace(path, platform.listDirectory(path)).first;
  return listing->second;
}

const std::string* TemplateCache::readFile(const Platform& platform, const std::string& path) {
  if (const auto file = files_.find(path); file != files_.end()) return &file->second;
  std::optional<std::string> bytes = platform.readFile(path);
  // A failure is not stored, so the next request for the path reads it again.
  if (!bytes) return nullptr;
  return &files_.emplace(path, std::move(*bytes)).first->second;
}

std::shared_ptr<const FileToCopy> TemplateCache::readFileToCopy(const Platform& platform, const std::string& path) {
  if (const auto file = filesToCopy_.find(path); file != filesToCopy_.end()) return file->second;
  std::optional<FileToCopy> read = platform.readFileToCopy(path);
  if (!read) return nullptr;
  auto file = std::make_shared<const FileToCopy>(std::move(*read));
  // The map and the caller share ownership of the one object.
  filesToCopy_.emplace(path, file);
  return file;
}

}  // namespace vlm
