#pragma once
// Which GUID a generated project carries in its project files.
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

// The GUID of one run: the one its project record names, else the one an existing project file
// already holds (made by an earlier version, or by hand), else the fallback.
struct ProjectGuidChoice {
  std::optional<std::string> recorded;
  std::string fallback;
};

// The GUID that an existing project file holds where its template has the GUID placeholder: the
// template's text before the placeholder on its line (blanks at the line's start left out) is
// looked for in the file, and a GUID in braces right after it is taken. Nothing when the template
// has no placeholder or the file no such GUID.
std::optional<std::string> guidHeldAtPlaceholder(std::string_view templateText, std::string_view existingFile);

}  // namespace vlm
