/*
 * Picks the name of a code template by the request's flags and turns a template's embedded bytes
 * into text. Every name the two selectors can return is in kCodeTemplateNames, so it finds its
 * text in CodeTemplates once LoadCodeTemplates has run. Until then get answers with an empty text,
 * while LoadCodeTemplate searches the embedded table on each call and ends the program for an
 * unknown name.
 */
#include "codegen/CodeTemplates.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/CodePage.h"
#include "codegen/EmbeddedCodeTemplates.h"

namespace vlm {

namespace {

// The loader's buffer holds at most this many bytes of a template before its terminating zero.
constexpr std::size_t kMaxTemplateBytes = 165535;

struct LoopTemplateChoice {
  bool hasActions;
  bool hasSettings;
  bool dualStream;
  std::string_view name;
};

// SelectLoopTemplate dereferences its search result without a test for the end, so the rows must
// cover all eight combinations of the three flags. The assertion below counts rows only; a
// repeated combination would pass it.
constexpr LoopTemplateChoice kLoopTemplates[] = {
    // actions  settings  dual
    {false, false, false, "CPPVIDEO"},
    {false, false, true,  "CPPVIDEODUAL"},
    {true,  false, false, "CPPVIDEOACTIONS"},
    {true,  false, true,  "CPPVIDEOACTIONSDUAL"},
    {false, true,  false, "CPPSETTINGSANDVIDEO"},
    {false, true,  true,  "CPPSETTINGSANDVIDEODUAL"},
    {true,  true,  false, "CPPSETTINGSVIDEOACTIONS"},
    {true,  true,  true,  "CPPSETTINGSVIDEOACTIONSDUAL"},
};
static_assert(std::size(kLoopTemplates) == 8);

}  // namespace

std::string_view SelectLoopTemplate(bool hasActions, bool hasSettings, bool dualStream) {
  const auto* row = std::find_if(std::begin(kLoopTemplates), std::end(kLoopTemplates),
                                 [&](const LoopTemplateChoice& choice) {
                                   return choice.hasActions == hasActions &&
                                          choice.hasSettings == hasSettings &&
                                          choice.dualStream == dualStream;
                                 });
  return row->name;
}

std::string_view SelectCallbackTemplate(bool dualStream) {
  return dualStream ? "CPPCALLBACKMULTIPLEDUALSTREAMDEVICES"
                    : "CPPCALLBACKMULTIPLESINGLESTREAMDEVICES";
}

std::string LoadCodeTemplate(std::string_view name) {
  const EmbeddedCodeTemplate* begin = kEmbeddedCodeTemplates;
  const EmbeddedCodeTemplate* end = begin + kEmbeddedCodeTemplateCount;
  const EmbeddedCodeTemplate* found = std::find_if(
      begin, end, [name](const EmbeddedCodeTemplate& entry) { return name == entry.name; });
  if (found == end) {
    std::fprintf(stderr, "Assertion failure: the code template \"%.*s\" is not embedded in the program\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
  }
  std::string_view bytes(reinterpret_cast<const char*>(found->bytes),
                         std::min(found->size, kMaxTemplateBytes));
  // Without a zero byte find gives npos and substr keeps the whole view; with one, the text ends
  // just before it.
  bytes = bytes.substr(0, bytes.find('\0'));
  return decodeAnsi(std::string(bytes));
}

void CodeTemplates::LoadCodeTemplates() {
  for (std::string_view name : kCodeTemplateNames) texts_[std::string(name)] = LoadCodeTemplate(name);
}

const std::string& CodeTemplates::get(std::string_view name) const {
  // Static, so that the reference returned for a missing name outlives the call.
  static const std::string kEmpty;
  auto it = texts_.find(name);
  return it == texts_.end() ? kEmpty : it->second;
}

}  // namespace vlm
