// The value-type test and the string literals of the default settings code, on any text.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "codegen/DefaultSettings.h"
#include "codegen/NumberLiterals.h"
#include "request/ValueRules.h"

namespace {

bool onlyCharactersOf(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

bool isEnclosedIn(std::string_view text, char quote) {
  return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

// The developer's own literal (enclosed in quote marks) stays as typed, only the enclosing marks
// follow the language; any other text is escaped into a literal the language reads.
void checkLiteral(std::string_view text, const std::string& literal, char quote, char otherQuote,
                  bool isDelphi) {
  if (isEnclosedIn(text, quote)) {
    VLM_FUZZ_CHECK(literal == text);
  } else if (isEnclosedIn(text, otherQuote)) {
    VLM_FUZZ_CHECK(literal == quote + std::string(text.substr(1, text.size() - 2)) + quote);
  } else if (!isDelphi && literal.starts_with("L\"")) {
    // A text with characters outside Windows-1252 becomes a wide literal of \x escapes.
    VLM_FUZZ_CHECK(literal.ends_with('"'));
  } else {
    VLM_FUZZ_CHECK(isEnclosedIn(literal, quote));
    VLM_FUZZ_CHECK(!vlm::stringLiteralProblem(literal, isDelphi));
  }
}

// A number's literal: no leading blank, the language's hexadecimal prefix only, a digit on both sides of
// every point; a double is the same literal in both languages and always a floating one.
void checkNumberLiterals(std::string_view text, const std::string& type) {
  const std::string cpp = vlm::numberLiteral(text, false);
  const std::string delphi = vlm::numberLiteral(text, true);
  for (const std::string& literal : {cpp, delphi}) {
    VLM_FUZZ_CHECK(!literal.empty() && literal.front() != ' ');
    for (std::size_t point = literal.find('.'); point != std::string::npos; point = literal.find('.', point + 1)) {
      VLM_FUZZ_CHECK(point > 0 && point + 1 < literal.size());
      VLM_FUZZ_CHECK(std::isdigit(static_cast<unsigned char>(literal[point - 1])) &&
                     std::isdigit(static_cast<unsigned char>(literal[point + 1])));
    }
  }
  VLM_FUZZ_CHECK(cpp.find_first_of("$X") == std::string::npos);
  VLM_FUZZ_CHECK(delphi.find_first_of("xX") == std::string::npos);
  // a double without a clear value (no digit, refused by the validation) is written 0
  if (type == "double" && !vlm::numberLiteralProblem(text)) {
    VLM_FUZZ_CHECK(cpp == delphi && cpp.find_first_of(".eE") != std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string type = vlm::GetValueType(text);
  VLM_FUZZ_CHECK(type == "integer" || type == "double" || type == "string");
  // Numbers are made of digits, signs, blanks, a point, an exponent or a hexadecimal prefix;
  // anything else, a quote mark above all, makes a string.
  if (type == "integer") VLM_FUZZ_CHECK(onlyCharactersOf(text, " +-$xX0123456789abcdefABCDEF"));
  if (type == "double") VLM_FUZZ_CHECK(onlyCharactersOf(text, " +-.eE0123456789"));
  if (type == "double") VLM_FUZZ_CHECK(vlm::IsFloatValue(text));
  if (text.find_first_of("'\"") != std::string_view::npos) VLM_FUZZ_CHECK(type == "string");
  if (type != "string") checkNumberLiterals(text, type);

  checkLiteral(text, vlm::GetDelphiStringLiteral(text), '\'', '"', true);
  checkLiteral(text, vlm::GetCppStringLiteral(text), '"', '\'', false);

  // One row: one line when the name counts, none otherwise; each line a complete write call.
  const std::size_t half = size / 2;
  const std::vector<vlm::GridRow> rows = {{std::string(text.substr(0, half)), std::string(text.substr(half))}};
  for (const bool isDelphi : {false, true}) {
    const std::string code = vlm::GetSettingsAssignCode(rows, isDelphi, "deviceSettings");
    if (code.empty()) continue;
    VLM_FUZZ_CHECK(code.starts_with(isDelphi ? "  deviceSettings.Write" : "    deviceSettings.Write"));
    VLM_FUZZ_CHECK(code.ends_with(");\r\n"));
    const std::string resolutions = vlm::GetResolutionsAssignCode(rows, isDelphi, "settings");
    VLM_FUZZ_CHECK(resolutions.empty() || resolutions.ends_with(" Pixel\r\n"));
  }
  return 0;
}
