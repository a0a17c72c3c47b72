// Writes the source file of the built-in action texts (BuiltActionTexts.h): every catalog action's
// texts, each a string literal, made by makeActionText. Called at build time with the path of the
// file to write; an unchanged text leaves the file as it is, so nothing is rebuilt for it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "actions/ActionCatalog.h"
#include "actions/ActionTexts.h"

namespace {

constexpr vlm::ActionTextKind kKinds[] = {vlm::ActionTextKind::CppMethod, vlm::ActionTextKind::DelphiDeclaration,
                                          vlm::ActionTextKind::DelphiMethod};
static_assert(std::size(kKinds) == vlm::kActionTextKinds);

// A C++ string literal of the bytes: every byte that is not a printable ASCII character, and the
// quote, backslash and question mark, as a three-digit octal escape.
std::string literalOf(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\%03o", byte);
    out += escape;
  }
  return out + "\"";
}

bool isAscii(std::string_view bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The texts block by block (a kind and a list, in the order of kKinds, the local list first),
// each block entry by entry in catalog order: the texts of entries that follow each other in the
// catalog follow each other here too, so that any run of them is one view.
std::string sourceText() {
  std::string texts;
  std::string starts = "    0,\n";
  std::size_t size = 0;
  bool ascii = true;
  for (const vlm::ActionTextKind kind : kKinds) {
    for (const bool hooked : {false, true}) {
      for (const vlm::ActionEntry& entry : vlm::actionEntries()) {
        const std::string text = vlm::makeActionText(entry.name, &entry, kind, hooked);
        ascii = ascii && isAscii(text);
        size += text.size();
        texts += "    " + literalOf(text) + "\n";
        starts += "    " + std::to_string(size) + ",\n";
      }
    }
  }
  return "// Generated at build time by WriteBuiltActionTexts from the action catalog. Do not edit.\n"
         "#include \"actions/BuiltActionTexts.h\"\n"
         "\n"
         "#include <cstdint>\n"
         "#include <iterator>\n"
         "\n"
         "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n"
         "\n"
         "namespace vlm {\n"
         "namespace {\n"
         "\n"
         "constexpr std::size_t kEntryCount = " +
         std::to_string(vlm::actionEntries().size()) +
         ";\n"
         "\n"
         "// Block by block (kind, then local and hooked), entry by entry in catalog order.\n"
         "constexpr char kTexts[] =\n" +
         texts +
         "    \"\";\n"
         "\n"
         "// Where each text starts in kTexts, and at the end where the last one ends.\n"
         "constexpr std::uint32_t kStarts[] = {\n" +
         starts +
         "};\n"
         "static_assert(std::size(kStarts) == kActionTextKinds * 2 * kEntryCount + 1);\n"
         "\n"
         "}  // namespace\n"
         "\n"
         "std::string_view builtActionTexts(ActionTextKind kind, bool hooked, std::size_t first, std::size_t end) {\n"
         "  const std::size_t block = (static_cast<std::size_t>(kind) * 2 + (hooked ? 1 : 0)) * kEntryCount;\n"
         "  return {kTexts + kStarts[block + first], kStarts[block + end] - kStarts[block + first]};\n"
         "}\n"
         "\n"
         "bool builtActionTextsAreAscii() { return " +
         (ascii ? "true" : "false") +
         "; }\n"
         "\n"
         "}  // namespace vlm\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const std::string text = sourceText();
  std::ifstream previous(argv[1], std::ios::binary);
  if (previous && std::string(std::istreambuf_iterator<char>(previous), {}) == text) return 0;
  previous.close();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
