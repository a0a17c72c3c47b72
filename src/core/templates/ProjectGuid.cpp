/*
 * Recovers a project file's GUID by using the template's text before the placeholder as a search
 * anchor.
 */
#include "templates/ProjectGuid.h"

#include "base/Guid.h"
#include "templates/FileSubstitution.h"

namespace vlm {

std::optional<std::string> guidHeldAtPlaceholder(std::string_view templateText, std::string_view existingFile) {
  const std::size_t placeholder = templateText.find(kProjectGuidPlaceholder);
  if (placeholder == std::string_view::npos) return std::nullopt;
  std::size_t lineStart = templateText.rfind('\n', placeholder);
  lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
  while (lineStart < placeholder && (templateText[lineStart] == ' ' || templateText[lineStart] == '\t')) ++lineStart;
  const std::string_view anchor = templateText.substr(lineStart, placeholder - lineStart);
  // An empty anchor would match at the start of any file.
  if (anchor.empty()) return std::nullopt;
  const std::size_t hit = existingFile.find(anchor);
  if (hit == std::string_view::npos) return std::nullopt;
  // 38 characters are two braces around the 36 of a hyphenated GUID; near the file's end substr
  // returns fewer, which the size check rejects.
  const std::string_view candidate = existingFile.substr(hit + anchor.size(), 38);
  if (candidate.size() != 38 || candidate.front() != '{' || !parseGuid(candidate)) return std::nullopt;
  return std::string(candidate);
}

}  // namespace vlm
