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

std::string sourceText() {
  std::string texts;
  bool ascii = true;
  for (const vlm::ActionEntry& entry : vlm::actionEntries()) {
    for (const vlm::ActionTextKind kind : kKinds) {
      for (const bool hooked : {false, true}) {
        const std::string text = vlm::makeActionText(entry.name, &entry, kind, hooked);
        ascii = ascii && isAscii(text);
        texts += "    {" + literalOf(text) + ", " + std::to_string(text.size()) + "},\n";
      }
    }
  }
  return "// Generated at build time by WriteBuiltActionTexts from the action catalog. Do not edit.\n"
         "#include \"actions/BuiltActionTexts.h\"\n"
         "\n"
         "#include <iterator>\n"
         "\n"
         "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n"
         "\n"
         "namespace vlm {\n"
         "namespace {\n"
         "\n"
         "// Entry by entry, kind by kind: the local text, then the hooked one.\n"
         "constexpr std::string_view kTexts[] = {\n" +
         texts +
         "};\n"
         "static_assert(std::size(kTexts) == " +
         std::to_string(vlm::actionEntries().size()) +
         " * kActionTextKinds * 2);\n"
         "\n"
         "}  // namespace\n"
         "\n"
         "std::string_view builtActionText(std::size_t entryIndex, ActionTextKind kind, bool hooked) {\n"
         "  return kTexts[(entryIndex * kActionTextKinds + static_cast<std::size_t>(kind)) * 2 + (hooked ? 1 : 0)];\n"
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
