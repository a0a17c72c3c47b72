#pragma once
// The ten C++ code templates of the media data loop, embedded into the program at build time.
#include <map>
#include <string>
#include <string_view>

namespace vlm {

// The text of one embedded template, decoded from the ANSI code page.
std::string LoadCodeTemplate(std::string_view name);

// The templates the program holds for its whole run. A template not loaded is the empty text.
class CodeTemplates {
 public:
  void LoadCodeTemplates();
  const std::string& get(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace vlm
