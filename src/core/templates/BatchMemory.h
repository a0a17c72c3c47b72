#pragma once
// What the runs of one batch share: the template directories and files they read, each read once
// however many of the batch's projects take it, and the directories cleared of staging leftovers.
// The templates are taken to stay as they are while a batch runs. The template reads are made on
// the thread that plans the projects; what is read stays where it is until the batch ends, for the
// threads that write it. The cleared directories are named by those threads.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Platform.h"
#include "templates/NewProjectDirectory.h"

namespace vlm {

class TemplateCache {
 public:
  // Platform::listDirectory, the first time for each directory.
  const std::vector<std::string>& listDirectory(const Platform& platform, const std::string& path);
  // Platform::readFile, the first time it succeeds for each file: the bytes, which the cache
  // keeps, or nothing.
  const std::string* readFile(const Platform& platform, const std::string& path);
  // Platform::readFileToCopy, the first time it succeeds for each file; nothing when it fails.
  std::shared_ptr<const FileToCopy> readFileToCopy(const Platform& platform, const std::string& path);

 private:
  std::map<std::string, std::vector<std::string>> listings_;
  std::map<std::string, std::string> files_;
  std::map<std::string, std::shared_ptr<const FileToCopy>> filesToCopy_;
};

struct BatchMemory {
  TemplateCache templates;
  ClearedDirectories clearedDirectories;
};

}  // namespace vlm
