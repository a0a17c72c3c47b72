// Writes tags back from their parts, and the entity rules shared by reading and writing.
#include <cstdlib>

#include "merge/XmlDocument.h"

namespace vlm {

namespace {

struct NamedEntity {
  std::string_view name;
  char character;
};

constexpr NamedEntity kNamedEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

// The character a reference (without "&" and ";") stands for, or the reference in one spelling
// ("&#NNN;") when it names a character beyond ASCII.
std::string resolveReference(std::string_view name) {
  for (const NamedEntity& entity : kNamedEntities) {
    if (entity.name == name) return std::string(1, entity.character);
  }
  if (name.size() < 2 || name[0] != '#') return "&" + std::string(name) + ";";
  const bool hex = name[1] == 'x';
  const unsigned long code = std::strtoul(std::string(name.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10);
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return "&#" + std::to_string(code) + ";";
}

}  // namespace

std::string writeTag(const XmlTag& tag) {
  std::string out = "<" + std::string(tag.name);
  for (const XmlAttribute& a : tag.attributes) {
    out += a.leading;
    out += a.name;
    out += a.equals;
    out += a.quote;
    out += a.value;
    out += a.quote;
  }
  out += tag.tail;
  return out;
}

std::string decodeXmlText(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  std::size_t pos = 0;
  while (pos < raw.size()) {
    const std::size_t amp = raw.find('&', pos);
    const std::size_t semicolon = amp == std::string_view::npos ? amp : raw.find(';', amp);
    if (semicolon == std::string_view::npos) {
      out += raw.substr(pos);
      break;
    }
    out += raw.substr(pos, amp - pos);
    out += resolveReference(raw.substr(amp + 1, semicolon - amp - 1));
    pos = semicolon + 1;
  }
  return out;
}

std::string requoteXmlValue(std::string_view raw, char quote) {
  std::string out;
  out.reserve(raw.size());
  for (char c : raw) {
    if (c == quote) {
      out += quote == '"' ? "&quot;" : "&apos;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace vlm
