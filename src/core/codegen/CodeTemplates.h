#pragma once
// The ten C++ code templates of the media data loop, embedded into the program at build time.
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace vlm {

// The names of the ten templates, in the order in which LoadCodeTemplates loads them.
inline constexpr std::array<std::string_view, 10> kCodeTemplateNames = {
    "CPPVIDEOACTIONS",
    "CPPSETTINGSANDVIDEO",
    "CPPSETTINGSVIDEOACTIONS",
    "CPPVIDEO",
    "CPPSETTINGSANDVIDEODUAL",
    "CPPSETTINGSVIDEOACTIONSDUAL",
    "CPPVIDEOACTIONSDUAL",
    "CPPVIDEODUAL",
    "CPPCALLBACKMULTIPLEDUALSTREAMDEVICES",
    "CPPCALLBACKMULTIPLESINGLESTREAMDEVICES",
};

// The loop template that the request's choices select.
std::string_view SelectLoopTemplate(bool hasActions, bool hasSettings, bool dualStream);

// The callback template of a plugin that allows multiple instances.
std::string_view SelectCallbackTemplate(bool dualStream);

// The text of one embedded template, decoded from the ANSI code page. A name that is not embedded
// is a programming error: the program stops with a message that names it.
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
