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

}  // namespace vlm
