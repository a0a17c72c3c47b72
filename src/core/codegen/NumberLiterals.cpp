#include "codegen/NumberLiterals.h"

#include <cstdint>

#include "base/Text.h"
#include "codegen/DefaultSettings.h"

namespace vlm {
namespace {

// A number value as typed, without its leading blanks, cut into its parts.
struct NumberParts {
  std::string_view sign;      // "+", "-" or empty
  bool isHex = false;
  std::string_view whole;     // the hexadecimal digits, or the decimal digits before the point
  bool hasPoint = false;
  std::string_view fraction;  // the digits after the point
  std::string_view exponent;  // "e" or "E", its sign and digits, as typed; empty without one
};

std::string_view digitsAt(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && isAsciiDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

NumberParts partsOf(std::string_view value) {
  NumberParts parts;
  std::size_t pos = value.find_first_not_of(' ');
  if (pos == std::string_view::npos) return parts;
  if (value[pos] == '+' || value[pos] == '-') parts.sign = value.substr(pos++, 1);
  const std::string_view rest = value.substr(pos);
  // A hexadecimal prefix is followed by digits only in an integer: a double holds no letter but E
  if (const std::size_t prefix = hexPrefixLength(rest); prefix > 0 && GetValueType(value) == "integer") {
    parts.isHex = true;
    parts.whole = rest.substr(prefix);
    return parts;
  }
  pos = 0;
  parts.whole = digitsAt(rest, pos);
  if (pos < rest.size() && rest[pos] == '.') {
    parts.hasPoint = true;
    parts.fraction = digitsAt(rest, ++pos);
  }
  parts.exponent = rest.substr(pos);
  return parts;
}

// The value of up to eight hexadecimal digits.
std::uint32_t hexValue(std::string_view digits) {
  std::uint32_t value = 0;
  for (char c : digits) value = value * 16 + static_cast<std::uint32_t>(hexDigitValue(c));
  return value;
}

// Past 7FFFFFFF the digits are a negative 32-bit value: the cast makes the literal that value.
bool isNegativeBitPattern(const NumberParts& parts) { return parts.isHex && hexValue(parts.whole) > 0x7FFFFFFFu; }

std::string hexLiteral(const NumberParts& parts, bool isDelphi) {
  const std::string digits = (isDelphi ? "$" : "0x") + std::string(parts.whole);
  if (!isNegativeBitPattern(parts)) return std::string(parts.sign) + digits;
  return std::string(parts.sign) + (isDelphi ? "Integer(" + digits + ")" : "(__int32)" + digits);
}

std::string decimalIntegerLiteral(const NumberParts& parts, bool isDelphi) {
  if (isDelphi) return std::string(parts.sign) + std::string(parts.whole);
  std::string_view digits = parts.whole;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (parts.sign == "-" && digits == "2147483648") return "(-2147483647 - 1)";
  return std::string(parts.sign) + std::string(digits);
}

std::string doubleLiteral(const NumberParts& parts) {
  std::string out(parts.sign);
  out += parts.whole.empty() ? "0" : parts.whole;
  if (parts.hasPoint) {
    out += ".";
    out += parts.fraction.empty() ? "0" : parts.fraction;
  } else if (parts.exponent.empty()) {
    out += ".0";
  }
  out += parts.exponent;
  return out;
}

bool hasNoDigit(const NumberParts& parts) { return parts.whole.empty() && parts.fraction.empty(); }

}  // namespace

std::optional<std::string> numberLiteralProblem(std::string_view value) {
  if (value.empty()) return "is empty: write a number, or quote the value to make it a string";
  const NumberParts parts = partsOf(value);
  if (hasNoDigit(parts)) {
    return "has no digit (only a point, a sign or an exponent), so it is no number: write its digits "
           "(0.5, 1E5), or quote the value to make it a string";
  }
  if (parts.sign == "-" && isNegativeBitPattern(parts)) {
    return "has a minus before a hexadecimal number past 7FFFFFFF, which is a negative 32-bit value "
           "already: write the number without the minus, or in decimal";
  }
  return std::nullopt;
}

std::string numberLiteral(std::string_view value, bool isDelphi) {
  const NumberParts parts = partsOf(value);
  if (hasNoDigit(parts)) return "0";
  if (parts.isHex) return hexLiteral(parts, isDelphi);
  if (GetValueType(value) == "integer") return decimalIntegerLiteral(parts, isDelphi);
  return doubleLiteral(parts);
}

}  // namespace vlm
