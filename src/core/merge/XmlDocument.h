#pragma once
// An XML document read with its layout: every node keeps the bytes it was read from, and every
// tag keeps each attribute's spelling and the blanks around it, so that a document written back
// unchanged is byte for byte the file it was read from. Project files are Windows-1252 with
// CR LF; bytes beyond ASCII are taken as they are, never decoded.
//
// The views point into the bytes given to readXml: they live as long as those bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// One attribute as written: `leading` name `equals` quote value quote.
struct XmlAttribute {
  std::string_view leading;  // the blanks and line ends before the name
  std::string_view name;
  std::string_view equals;   // "=" with any blanks around it
  char quote = '"';
  std::string_view value;    // between the quotes, entities as written
};

// A start tag or an empty-element tag.
struct XmlTag {
  std::string_view name;
  std::vector<XmlAttribute> attributes;
  std::string_view tail;  // from the end of the last attribute through ">" or "/>"
  bool selfClosing = false;
  std::string_view bytes;  // the whole tag

  const XmlAttribute* attribute(std::string_view attributeName) const;
};

enum class XmlNodeKind { Element, Text, CData, Comment, Declaration, Instruction, Doctype };

struct XmlNode {
  XmlNodeKind kind = XmlNodeKind::Text;
  std::size_t offset = 0;   // where the node starts in the document's bytes
  std::string_view bytes;   // the whole node; an element from its start tag through its end tag
  // An element's parts:
  XmlTag tag;
  std::string_view endTag;  // "</Name>" as written; empty after an empty-element tag
  std::vector<XmlNode> children;

  bool isElement() const { return kind == XmlNodeKind::Element; }
  // Text made only of blanks and line ends: the indentation between elements.
  bool isLayout() const;
};

// The nodes outside the root (declaration, comments, blanks) and the root element, in order.
struct XmlDocument {
  std::vector<XmlNode> nodes;
  const XmlNode* root() const;
};

// The document, or nothing when the bytes are not well-formed XML: one root element, tags that
// match, attributes quoted and unique, only the five predefined and numeric entities, nothing but
// comments, instructions and blanks outside the root. A document type with an internal subset is
// not read.
std::optional<XmlDocument> readXml(std::string_view bytes);

// The tag spelled from its parts (the same bytes as it was read when nothing was changed).
std::string writeTag(const XmlTag& tag);

// Character data or an attribute value with its entities replaced by the characters they stand
// for. Numeric references beyond ASCII stay as a reference in one canonical spelling, since the
// file's code page decides what they mean.
std::string decodeXmlText(std::string_view raw);

// An attribute value as written between one kind of quote, made fit to stand between `quote`
// characters: that quote is written as its entity.
std::string requoteXmlValue(std::string_view raw, char quote);

}  // namespace vlm
