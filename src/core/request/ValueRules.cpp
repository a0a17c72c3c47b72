/*
 * Checks setting names, setting values, resolutions and channel counts as typed text, before they
 * become source code or numbers. Each check returns nothing when the text is fine, else a phrase
 * without a subject, such as "is not a whole number from 0 to ...", so that it can follow the
 * value it is about. Names and non-numeric values are first turned into the literal the generator
 * would write, and that literal is scanned by the C++ or Delphi rules. The scanners stop at the
 * first problem and share a moving position with their helpers. No state is kept between calls.
 */
#include "request/ValueRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/CodePage.h"
#include "base/Text.h"
#include "codegen/DefaultSettings.h"
#include "codegen/NumberLiterals.h"

namespace vlm {
namespace {

std::string_view languageName(bool isDelphi) { return isDelphi ? "Delphi" : "C++"; }

bool allDigits(std::string_view text) {
  // Empty text counts as no number, which lets a caller read the first character once wholeNumber
  // has returned a value.
  if (text.empty()) return false;
  for (char c : text) {
    if (!isAsciiDigit(c)) return false;
  }
  return true;
}

// A whole number written only with digits, without blanks or sign, as a value, if it fits in 64
// bits: the value is compared, not the count of digits.
std::optional<std::uint64_t> wholeNumber(std::string_view digits) {
  if (!allDigits(digits)) return std::nullopt;
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (char c : digits) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, since unsigned arithmetic would wrap silently. With
    // 1844674407370955161 read so far, a next digit 5 gives exactly the largest 64-bit value and
    // passes, while a 6 lowers the limit to 1844674407370955160 and is refused.
    if (value > (kLargest - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// The escape that starts after the backslash at `pos` inside a C++ literal; moves `pos` to its
// last character. `wide`: an L"..." literal, whose characters are 16-bit on Windows.
std::optional<std::string> cppEscapeProblem(std::string_view literal, std::size_t& pos, bool wide) {
  const char kind = literal[pos];
  const std::uint32_t largest = wide ? 0xFFFF : 0xFF;
  if (kind == 'x') {
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (pos + 1 < literal.size() && hexDigitValue(literal[pos + 1]) >= 0) {
      // C++ puts no limit on the digits of \x, so all that follow are consumed: \x41BC is one
      // escape, too large for a narrow literal. The cap keeps a long run from overflowing, and as
      // it lies above both limits, a capped value is still reported.
      value = std::min<std::uint64_t>(value * 16 + static_cast<std::uint64_t>(hexDigitValue(literal[++pos])), 1u << 24);
      ++digits;
    }
    if (digits == 0) return "has \\x without a hexadecimal digit after it";
    if (value > largest) return "has a \\x escape larger than a character of the literal";
    return std::nullopt;
  }
  if (kind >= '0' && kind <= '7') {
    std::uint32_t value = static_cast<std::uint32_t>(kind - '0');
    // An octal escape takes at most three digits, the first already read. In a narrow literal \377
    // is 255 and passes, \400 is 256 and is refused; in a wide one even \777 fits.
    for (int more = 0; more < 2 && pos + 1 < literal.size() && literal[pos + 1] >= '0' && literal[pos + 1] <= '7'; ++more) {
      value = value * 8 + static_cast<std::uint32_t>(literal[++pos] - '0');
    }
    if (value > largest) return "has an octal escape larger than a character of the literal";
    return std::nullopt;
  }
  if (kind == 'u' || kind == 'U') {
    const std::size_t count = kind == 'u' ? 4 : 8;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // Unlike \x, these escapes need an exact count of digits; a further hexadecimal digit is
      // ordinary text. Eight digits just fill the 32-bit value.
      if (pos + 1 >= literal.size() || hexDigitValue(literal[pos + 1]) < 0) {
        return std::string("has \\") + kind + " without the " + std::to_string(count) + " hexadecimal digits after it";
      }
      value = value * 16 + static_cast<std::uint32_t>(hexDigitValue(literal[++pos]));
    }
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
      return std::string("has \\") + kind + " naming no character (a surrogate or beyond U+10FFFF)";
    }
    return std::nullopt;
  }
  if (std::string_view("'\"?\\abfnrtv").find(kind) == std::string_view::npos) {
    return std::string("has the unknown escape \\") + kind;
  }
  return std::nullopt;
}

// A trigraph: "??" and one of = / ' ( ) ! < > -, which older compilers read as another character.
bool isTrigraphAt(std::string_view literal, std::size_t pos) {
  return literal.substr(pos, 2) == "??" && pos + 2 < literal.size() &&
         std::string_view("=/'()!<>-").find(literal[pos + 2]) != std::string_view::npos;
}

// Accepts one or more quoted pieces, each with its own optional L and with or without blanks
// between them, as C++ joins neighbouring literals. Splitting ends an escape: "\x41" "BC" is fine
// where "\x41BC" is not.
std::optional<std::string> cppLiteralProblem(std::string_view literal) {
  std::size_t pos = 0;
  bool anyPiece = false;
  while (true) {
    while (pos < literal.size() && literal[pos] == ' ') ++pos;
    if (pos == literal.size()) break;
    const bool wide = literal[pos] == 'L';
    if (wide) ++pos;
    if (pos >= literal.size() || literal[pos] != '"') return "has text outside the quotation marks";
    for (++pos;; ++pos) {
      if (pos >= literal.size()) return "has a quotation mark that is never closed";
      if (literal[pos] == '"') break;
      if (isTrigraphAt(literal, pos)) {
        return "has the trigraph " + std::string(literal.substr(pos, 3)) +
               ", which older compilers read as another character: write ?\\? in place of ??";
      }
      if (literal[pos] != '\\') continue;
      // Stepping past the backslash gives cppEscapeProblem a character to read. The escape is
      // consumed as a whole, so the quotation mark in \" does not end the piece.
      if (++pos >= literal.size()) return "ends inside an escape";
      if (auto problem = cppEscapeProblem(literal, pos, wide)) return problem;
    }
    ++pos;
    anyPiece = true;
  }
  // Reached with no piece only when the text is empty or all blanks.
  if (!anyPiece) return "is no string literal";
  return std::nullopt;
}

// Scans quoted parts and # codes, which may touch, as in 'a'#13#10'b' (four characters), and may
// be joined by " + ". The length limit holds for each stretch between joins, not for the whole
// text.
std::optional<std::string> delphiLiteralProblem(std::string_view literal) {
  constexpr std::size_t kLongestLiteral = 255;
  std::size_t pos = 0;
  std::size_t characters = 0;  // of the literal since the last "+"
  if (literal.empty()) return "is no string literal";
  while (pos < literal.size()) {
    // Must come before the join below, which sets the count back to 0 and would otherwise hide a
    // stretch that is too long. The last stretch has no join after it and is tested after the
    // loop.
    if (characters > kLongestLiteral) {
      return "is longer than the 255 characters of one Delphi literal: join parts with +, or leave the "
             "apostrophes off to have it written so";
    }
    // A " + " at the very start or end is not taken as a join and falls through to the text
    // outside the apostrophes.
    if (literal.substr(pos).starts_with(" + ") && pos > 0 && pos + 3 < literal.size()) {
      pos += 3;
      characters = 0;
      continue;
    }
    if (literal[pos] == '#') {
      std::size_t start = ++pos;
      const bool hex = pos < literal.size() && literal[pos] == '$';
      if (hex) start = ++pos;
      while (pos < literal.size() && (hex ? isHexDigit(literal[pos]) : isAsciiDigit(literal[pos]))) ++pos;
      if (pos == start) return "has a # without a character code after it";
      ++characters;
      continue;
    }
    if (literal[pos] != '\'') return "has text outside the apostrophes";
    for (++pos;; ++pos) {
      if (pos >= literal.size()) return "has an apostrophe that is never closed";
      // Skips UTF-8 continuation bytes, so a character of several bytes counts once. Apostrophes
      // are counted too: 'it''s' reaches 5 with the closing one, which is then taken off again,
      // leaving the 4 characters of it's.
      if ((static_cast<unsigned char>(literal[pos]) & 0xC0) != 0x80) ++characters;
      if (literal[pos] != '\'') continue;
      if (pos + 1 < literal.size() && literal[pos + 1] == '\'') {
        ++pos;  // a doubled apostrophe inside the string
        continue;
      }
      --characters;  // the closing apostrophe
      break;
    }
    ++pos;
  }
  if (characters > kLongestLiteral) {
    return "is longer than the 255 characters of one Delphi literal: join parts with +, or leave the "
           "apostrophes off to have it written so";
  }
  return std::nullopt;
}

// Judges the literal as it would be written, not the typed text, and quotes it in the message so
// the user sees what the phrase refers to. Syntax comes first; the code page is looked at only for
// a well-formed literal.
std::optional<std::string> literalProblem(std::string_view text, bool isDelphi) {
  const std::string literal = isDelphi ? GetDelphiStringLiteral(text) : GetCppStringLiteral(text);
  if (auto problem = stringLiteralProblem(literal, isDelphi)) {
    return "would be written as " + literal + ", which " + *problem;
  }
  // Only a literal written as typed can hold such a character; the tool writes it as an escape.
  if (auto code = characterOutsideAnsiCodePage(literal)) {
    return "is written as typed and holds a character that the Windows-1252 main source cannot hold: "
           "write it as an escape (" + std::string(isDelphi ? "#$ code" : "\\x or \\u") +
           "), or leave the quote marks off to have it written so";
  }
  return std::nullopt;
}

}  // namespace

// Puts the language before the scanner's phrase: "has the unknown escape \q" becomes "as a C++
// string has the unknown escape \q".
std::optional<std::string> stringLiteralProblem(std::string_view literal, bool isDelphi) {
  auto problem = isDelphi ? delphiLiteralProblem(literal) : cppLiteralProblem(literal);
  if (problem) *problem = "as a " + std::string(languageName(isDelphi)) + " string " + *problem;
  return problem;
}

std::optional<std::string> settingNameProblem(std::string_view name, bool isDelphi) {
  return literalProblem(name, isDelphi);
}

// Numbers are written without quotes and so follow the number rules, the same for both languages;
// a value of any other type is checked as a string.
std::optional<std::string> settingValueProblem(std::string_view value, bool isDelphi) {
  const std::string type = GetValueType(value);
  if (type == "integer" || type == "double") return numberLiteralProblem(value);
  return literalProblem(value, isDelphi);
}

std::optional<std::string> resolutionProblem(std::string_view text) {
  const std::string digits = trimControl(text);
  const auto value = wholeNumber(digits);
  // The order matters: an empty text has no value, so digits[0] is read only when there is one.
  // The leading-zero test refuses 0 itself as well as 0640.
  if (!value || digits[0] == '0' || *value > static_cast<std::uint64_t>(kLargestResolution)) {
    return "is not a whole number of pixels from 1 to " + std::to_string(kLargestResolution);
  }
  return std::nullopt;
}

// Differs from resolutionProblem in two ways: the text is not trimmed, so a blank around the
// number is refused, and a single 0 is allowed while 08 is not. A number too big for 64 bits gets
// the same message as one above the limit.
std::optional<std::string> channelCountProblem(std::string_view text) {
  const auto value = wholeNumber(text);
  if (!value || (text.size() > 1 && text[0] == '0') ||
      *value > static_cast<std::uint64_t>(kLargestChannelCount)) {
    return "is not a whole number from 0 to " + std::to_string(kLargestChannelCount);
  }
  return std::nullopt;
}

}  // namespace vlm
