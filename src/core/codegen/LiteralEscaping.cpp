/*
 * Turns text into the contents of literals and markup for C++, Delphi, resource scripts, XML and
 * MSBuild files. The functions for wide and coded literals share splitByEscapes, which cuts the
 * UTF-8 input into runs that can stay and characters that need code units; callbacks then apply
 * the target language's own quoting to the runs. The plain C++, resource, XML and MSBuild
 * functions work byte by byte, which keeps multi-byte characters whole because they look for ASCII
 * characters only. No state outlives a call, and escaping a text twice changes its value.
 */
#include "codegen/LiteralEscaping.h"

#include <vector>

#include "base/CodePage.h"
#include "base/Text.h"

namespace vlm {
namespace {

// The UTF-16 code units of a character, as four hexadecimal digits each.
std::vector<std::string> utf16Units(char32_t code) {
  auto hex = [](unsigned unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return std::string{kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
  };
  // One unit up to U+FFFF, otherwise a surrogate pair. U+1F600 leaves 0xF600 after the
  // subtraction: the upper ten bits 0x3D give D83D, the lower ten 0x200 give DE00.
  if (code < 0x10000) return {hex(static_cast<unsigned>(code))};
  const unsigned rest = static_cast<unsigned>(code) - 0x10000;
  return {hex(0xD800 + (rest >> 10)), hex(0xDC00 + (rest & 0x3FF))};
}

bool isWrittenAsItIs(char32_t code, std::size_t length, EscapedCharacters escaped) {
  if (code < 0x80) return true;
  // From 0x80 up, a length of 1 can only mean a malformed byte, which is therefore escaped in both
  // modes.
  return escaped == EscapedCharacters::OutsideCodePage && length > 1 && isInAnsiCodePage(code);
}

// Calls `plain` with each run of characters written as they are and `outside` with each character
// that is escaped (a malformed byte counts as U+FFFD).
template <typename Plain, typename Outside>
void splitByEscapes(std::string_view text, EscapedCharacters escaped, Plain plain, Outside outside) {
  std::size_t runStart = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t code = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (code >= 0x80) {
      length = decodeUtf8At(text, pos, code);
      // A malformed byte is consumed alone, so the scan moves on and decoding starts afresh at the
      // next byte.
      if (length == 0) {
        length = 1;
        code = U'\uFFFD';
      }
    }
    if (isWrittenAsItIs(code, length, escaped)) {
      pos += length;
      continue;
    }
    // The run is handed over before its escape to keep the order of the text. It is empty when the
    // text starts with an escaped character or two follow each other, so `plain` has to accept an
    // empty run.
    plain(text.substr(runStart, pos - runStart));
    outside(code, pos + length);
    pos += length;
    runStart = pos;
  }
  plain(text.substr(runStart));
}

// Inside '...': the apostrophe doubled.
std::string doubledApostrophes(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out;
}

}  // namespace

std::string escapeCppString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  char previous = 0;
  for (char c : text) {
    if (c == '\\' || c == '"' || (c == '?' && previous == '?')) out += '\\';
    out += c;
    previous = c;
  }
  return out;
}

std::string escapeCppWideString(std::string_view text, EscapedCharacters escaped) {
  std::string out;
  out.reserve(text.size() + 2);
  splitByEscapes(
      text, escaped, [&out](std::string_view run) { out += escapeCppString(run); },
      [&out, text](char32_t code, std::size_t next) {
        for (const std::string& unit : utf16Units(code)) out += "\\x" + unit;
        // C++ reads as many hexadecimal digits after \x as follow. U+4E2D before "a" thus becomes
        // \x4E2D" L"a; a following escape starts with a backslash and needs no break.
        if (next < text.size() && isHexDigit(text[next])) out += "\" L\"";
      });
  return out;
}

std::string escapeDelphiString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  splitByEscapes(
      text, EscapedCharacters::OutsideCodePage, [&out](std::string_view run) { out += doubledApostrophes(run); },
      [&out](char32_t code, std::size_t) {
        // Closes the caller's quoted part and opens it again after the codes, so the result is
        // valid only between apostrophes.
        out += '\'';
        for (const std::string& unit : utf16Units(code)) out += "#$" + unit;
        out += '\'';
      });
  return out;
}

std::string delphiCodedLiteral(std::string_view text) {
  std::string out;
  splitByEscapes(
      text, EscapedCharacters::OutsideAscii,
      [&out](std::string_view run) {
        // Quote marks are written per run here, and skipping empty runs avoids a stray '' between
        // codes, which Delphi could read as part of a neighbouring literal.
        if (!run.empty()) out += "'" + doubledApostrophes(run) + "'";
      },
      [&out](char32_t code, std::size_t) {
        for (const std::string& unit : utf16Units(code)) out += "#$" + unit;
      });
  return out.empty() ? "''" : out;
}

std::string delphiStringLiteral(std::string_view text) {
  constexpr std::size_t kLongestLiteral = 255;
  std::string out;
  std::size_t pieceStart = 0;
  std::size_t units = 0;
  // Appends the text from pieceStart up to `end` as one quoted literal and starts the next piece
  // there.
  auto closePiece = [&](std::size_t end) {
    if (!out.empty()) out += " + ";
    out += "'" + escapeDelphiString(text.substr(pieceStart, end - pieceStart)) + "'";
    pieceStart = end;
    units = 0;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t code = 0;
    std::size_t length = decodeUtf8At(text, pos, code);
    if (length == 0) length = 1;
    // Length is counted in UTF-16 units before escaping, so a doubled apostrophe counts once. A
    // surrogate pair is never split: with 254 units in the piece, a character of two units opens
    // the next one.
    const std::size_t width = code >= 0x10000 ? 2 : 1;
    if (units + width > kLongestLiteral) closePiece(pos);
    units += width;
    pos += length;
  }
  // Runs for an empty text too, which gives ''. For any other text the last piece holds at least
  // one character, because pieces are closed before a character is counted.
  closePiece(text.size());
  return out;
}

std::string escapeResourceString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  char previous = 0;
  for (char c : text) {
    if (c == '"') out += '"';
    if (c == '\\') out += '\\';
    if (c == '?' && previous == '?') {
      out += "\\077";
    } else {
      out += c;
    }
    previous = c;
  }
  return out;
}

std::string escapeResourceWideString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  splitByEscapes(
      text, EscapedCharacters::OutsideCodePage, [&out](std::string_view run) { out += escapeResourceString(run); },
      [&out](char32_t code, std::size_t) {
        for (const std::string& unit : utf16Units(code)) out += "\\x" + unit;
      });
  return out;
}

std::string escapeXmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  char previous = 0;
  std::size_t plainFrom = 0;  // the characters from here on that go out as they are
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    std::string_view escaped;
    switch (c) {
      case '&': escaped = "&amp;"; break;
      case '<': escaped = "&lt;"; break;
      case '>': escaped = "&gt;"; break;
      case '"': escaped = "&quot;"; break;
      case '\'': escaped = "&apos;"; break;
      case '-': escaped = previous == '-' ? "&#45;" : ""; break;
      default: break;
    }
    // An escaped hyphen counts as no hyphen for the next one, so --- becomes -&#45;- and no two
    // hyphens stay adjacent.
    previous = c == '-' && previous == '-' ? 0 : c;
    if (escaped.empty()) continue;
    // Copies the pending run in one go, then skips the character just replaced; the append after
    // the loop writes what remains.
    out.append(text, plainFrom, pos - plainFrom);
    out += escaped;
    plainFrom = pos + 1;
  }
  out.append(text, plainFrom);
  return out;
}

std::size_t macroLengthAt(std::string_view text, std::size_t pos) {
  if (text.substr(pos, 2) != "$(") return 0;
  std::size_t end = pos + 2;
  auto isNameCharacter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  };
  while (end < text.size() && isNameCharacter(text[end])) ++end;
  // An empty name, a missing parenthesis or a foreign character in the name means no macro. For
  // "$(Dir)" the scan stops at index 5 and the length is 6.
  if (end == pos + 2 || end >= text.size() || text[end] != ')') return 0;
  return end + 1 - pos;
}

std::string escapeMsBuild(std::string_view text, bool keepMacros) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (keepMacros && c == '$') {
      if (const std::size_t macro = macroLengthAt(text, pos); macro > 0) {
        out.append(text, pos, macro);
        // One less than the macro's length, since the loop's own increment steps over its last
        // character.
        pos += macro - 1;
        continue;
      }
    }
    switch (c) {
      // A percent sign is escaped even where it already starts an escape, so %20 becomes %2520 and
      // is read back as the text %20.
      case '%': case '$': case '@': case ';': case '\'': case '?': case '*':
        out += '%';
        out += kHex[static_cast<unsigned char>(c) >> 4];
        out += kHex[static_cast<unsigned char>(c) & 0xF];
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace vlm
