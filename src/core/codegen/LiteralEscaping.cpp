#include "codegen/LiteralEscaping.h"

namespace vlm {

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

std::string escapeDelphiString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out;
}

std::string escapeResourceString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '"') out += '"';
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string escapeXmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  char previous = 0;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '-': out += previous == '-' ? "&#45;" : "-"; break;
      default: out += c;
    }
    previous = c == '-' && previous == '-' ? 0 : c;
  }
  return out;
}

std::size_t macroLengthAt(std::string_view text, std::size_t pos) {
  if (text.substr(pos, 2) != "$(") return 0;
  std::size_t end = pos + 2;
  auto isNameCharacter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  };
  while (end < text.size() && isNameCharacter(text[end])) ++end;
  if (end == pos + 2 || end >= text.size() || text[end] != ')') return 0;
  return end + 1 - pos;
}

std::string escapeMsBuild(std::string_view text, bool keepMacros) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (keepMacros) {
      if (const std::size_t macro = macroLengthAt(text, pos); macro > 0) {
        out.append(text, pos, macro);
        pos += macro - 1;
        continue;
      }
    }
    if (std::string_view("%$@;'?*").find(c) == std::string_view::npos) {
      out += c;
      continue;
    }
    out += '%';
    out += kHex[static_cast<unsigned char>(c) >> 4];
    out += kHex[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

}  // namespace vlm
