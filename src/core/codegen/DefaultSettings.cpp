#include "codegen/DefaultSettings.h"

#include <cstdint>

#include "base/CodePage.h"
#include "base/Text.h"
#include "codegen/LiteralEscaping.h"
#include "codegen/NumberLiterals.h"

namespace vlm {

std::size_t hexPrefixLength(std::string_view text) {
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  return 0;
}

namespace {

// Leading blanks (code 32 only) and an optional sign; returns the position after them.
std::size_t skipBlanksAndSign(std::string_view text, bool& negative) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  return pos;
}

// The whole text reads as a 32-bit signed integer, decimal or hexadecimal.
bool isIntegerValue(std::string_view text) {
  bool negative = false;
  std::string_view rest = text.substr(skipBlanksAndSign(text, negative));
  if (std::size_t prefix = hexPrefixLength(rest); prefix > 0) {
    std::string_view digits = rest.substr(prefix);
    if (digits.empty() || digits.size() > 8) return false;
    for (char c : digits) {
      if (hexDigitValue(c) < 0) return false;
    }
    return true;  // any bit pattern of 32 bits is a valid signed value
  }
  if (rest.empty()) return false;
  const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
  std::uint64_t value = 0;
  for (char c : rest) {
    if (!isAsciiDigit(c)) return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return false;
  }
  return true;
}

}  // namespace

bool IsFloatValue(std::string_view text) {
  if (text.empty()) return true;
  bool negative = false;
  std::size_t pos = skipBlanksAndSign(text, negative);
  if (pos >= text.size()) return false;
  auto skipDigits = [&] {
    while (pos < text.size() && isAsciiDigit(text[pos])) ++pos;
  };
  skipDigits();
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    skipDigits();
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t firstDigit = pos;
    skipDigits();
    if (pos == firstDigit) return false;
  }
  return pos == text.size();
}

std::string GetValueType(std::string_view text) {
  if (isIntegerValue(text)) return "integer";
  if (IsFloatValue(text)) return "double";
  return "string";
}

namespace {

bool isEnclosedIn(std::string_view text, char quote) {
  return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

// The developer's own literal stays as typed: a text enclosed in `quote`s is returned unchanged,
// one enclosed in `otherQuote`s gets `quote`s in their place. Any other text is a value, escaped
// and put between `quote`s; quote marks inside it are characters of the value.
std::string quoteAs(std::string_view text, char quote, char otherQuote,
                    std::string (*escape)(std::string_view)) {
  if (isEnclosedIn(text, quote)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 2);
  out += quote;
  out += isEnclosedIn(text, otherQuote) ? text.substr(1, text.size() - 2) : escape(text);
  out += quote;
  return out;
}

}  // namespace

std::string GetCppWideStringLiteral(std::string_view text) {
  std::string literal = GetCppStringLiteral(text);
  return literal.starts_with('L') ? literal : "L" + literal;
}

std::string GetDelphiStringLiteral(std::string_view text) {
  if (!isEnclosedIn(text, '\'') && !isEnclosedIn(text, '"')) return delphiStringLiteral(text);
  return quoteAs(text, '\'', '"', escapeDelphiString);
}

// A value with a character that Windows-1252 does not hold becomes a wide literal, in which the
// character is written as an escape.
std::string GetCppStringLiteral(std::string_view text) {
  if (!isEnclosedIn(text, '"') && !isEnclosedIn(text, '\'') && characterOutsideAnsiCodePage(text)) {
    return "L\"" + escapeCppWideString(text) + "\"";
  }
  return quoteAs(text, '"', '\'', escapeCppString);
}

std::string GetSettingsAssignCode(const std::vector<GridRow>& rows, bool isDelphi,
                                  std::string_view variableName) {
  const std::string indent = isDelphi ? "  " : "    ";
  auto literal = [isDelphi](std::string_view text) {
    return isDelphi ? GetDelphiStringLiteral(text) : GetCppStringLiteral(text);
  };
  std::string out;
  for (const GridRow& row : rows) {
    if (isBlank(row.first)) continue;
    const std::string type = GetValueType(row.second);
    std::string call;
    std::string value;
    if (type == "string") {
      call = ".WriteString(";
      value = literal(row.second);
    } else if (type == "integer") {
      call = ".WriteInt   (";
      value = numberLiteral(row.second, isDelphi);
    } else {
      call = ".WriteDouble(";
      value = numberLiteral(row.second, isDelphi);
    }
    out += indent;
    out += variableName;
    out += call + literal(row.first) + ", " + value + ");\r\n";
  }
  return out;
}

std::string GetResolutionsAssignCode(const std::vector<GridRow>& rows, bool isDelphi,
                                     std::string_view variableName) {
  const std::string indent = isDelphi ? "  " : "    ";
  std::string out;
  for (const GridRow& row : rows) {
    const std::string& width = row.first;
    const std::string& height = row.second;
    if (isBlank(width) || isBlank(height)) continue;
    out += indent;
    out += variableName;
    out += ".AddDefaultResolution(" + width + ", " + height + ");" + " // Width = " + width +
           " Pixel , Height = " + height + " Pixel\r\n";
  }
  return out;
}

}  // namespace vlm
