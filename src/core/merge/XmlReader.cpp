// Reads an XML document into nodes that keep their bytes (see XmlDocument.h).
#include <algorithm>

#include "merge/XmlDocument.h"

namespace vlm {

// Matches the name byte for byte, case included. The result points into this tag's attributes, and
// is null when there is no such attribute; tag() uses that to refuse duplicates.
const XmlAttribute* XmlTag::attribute(std::string_view attributeName) const {
  auto found = std::find_if(attributes.begin(), attributes.end(),
                            [&](const XmlAttribute& a) { return a.name == attributeName; });
  return found == attributes.end() ? nullptr : &*found;
}

// Empty text counts as layout too. A CDATA section never does, even when it holds only blanks,
// because the kind is tested first.
bool XmlNode::isLayout() const {
  return kind == XmlNodeKind::Text &&
         bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The first element is the only one in a document from readXml, since document() refuses a second
// root and a missing one.
const XmlNode* XmlDocument::root() const {
  auto found = std::find_if(nodes.begin(), nodes.end(), [](const XmlNode& n) { return n.isElement(); });
  return found == nodes.end() ? nullptr : &*found;
}

namespace {

// Deeper nesting than any project file has; it keeps a hostile file from exhausting the stack.
constexpr int kDeepestNesting = 200;

// Thrown from any depth of the recursion to give up the whole read; readXml catches it, so it
// never reaches a caller.
struct NotWellFormed {};

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Name bytes: ASCII letters, digits and the punctuation XML allows, and any byte beyond ASCII.
bool isNameByte(char c) {
  // Where char is signed, a byte such as 0xC3 is negative and would fail the test for 0x80 without
  // this cast.
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_' || c == ':' || c == '-' || c == '.';
}

bool isNameStart(char c) {
  return isNameByte(c) && c != '-' && c != '.' && !(c >= '0' && c <= '9');
}

// True when the `&` at `pos` starts a reference this reader knows; `length` is then its length.
bool referenceAt(std::string_view text, std::size_t pos, std::size_t& length) {
  const std::size_t semicolon = text.find(';', pos);
  // The limit stops a bare `&` from pairing with a semicolon far behind it. The longest valid
  // hexadecimal form without leading zeros, `&#x10FFFF;`, has a distance of 9.
  if (semicolon == std::string_view::npos || semicolon - pos > 12) return false;
  const std::string_view name = text.substr(pos + 1, semicolon - pos - 1);
  length = semicolon - pos + 1;
  if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") return true;
  if (name.size() < 2 || name[0] != '#') return false;
  // Only a small x marks hexadecimal, as in resolveReference. In `&#X41;` the X is taken for a
  // decimal digit and refused below.
  const bool hex = name[1] == 'x';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  // `&#x;` gets this far, its name `#x` being two bytes long, and all_of would accept an empty
  // range.
  if (digits.empty()) return false;
  return std::all_of(digits.begin(), digits.end(), [hex](char c) {
    return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
  });
}

// Called for text and attribute values only: in comments, CDATA sections and instructions an `&`
// is an ordinary byte.
void checkReferences(std::string_view text) {
  for (std::size_t pos = text.find('&'); pos != std::string_view::npos; pos = text.find('&', pos + 1)) {
    std::size_t length = 0;
    if (!referenceAt(text, pos, length)) throw NotWellFormed{};
  }
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Each pass consumes at least one byte or throws, since text() is called only when the next byte
  // is not `<`; that is what ends the loop. Comments, instructions and a doctype may stand before
  // or after the root.
  XmlDocument document() {
    XmlDocument doc;
    bool sawRoot = false;
    while (pos_ < text_.size()) {
      XmlNode node = at("<") ? markup(0) : text();
      if (node.isElement()) {
        if (sawRoot) throw NotWellFormed{};
        sawRoot = true;
      } else if (node.kind == XmlNodeKind::Text || node.kind == XmlNodeKind::CData) {
        // Outside the root only blanks may stand, so a CDATA section here always fails.
        if (!node.isLayout()) throw NotWellFormed{};
      } else if (node.kind == XmlNodeKind::Declaration && node.offset != 0) {
        throw NotWellFormed{};
      }
      doc.nodes.push_back(std::move(node));
    }
    if (!sawRoot) throw NotWellFormed{};
    return doc;
  }

 private:
  // Needs pos_ to be at most the text's size, or substr throws. At the very end the view is empty
  // and the answer is false.
  bool at(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

  // Moves past the next `terminator`, returning the offset just after it.
  std::size_t through(std::string_view terminator) {
    const std::size_t found = text_.find(terminator, pos_);
    if (found == std::string_view::npos) throw NotWellFormed{};
    pos_ = found + terminator.size();
    return pos_;
  }

  // Takes everything from `start` up to pos_ as the node's bytes, so it must be called after the
  // node's last byte has been consumed.
  XmlNode finish(XmlNodeKind kind, std::size_t start) const {
    XmlNode node;
    node.kind = kind;
    node.offset = start;
    node.bytes = text_.substr(start, pos_ - start);
    return node;
  }

  XmlNode text() {
    const std::size_t start = pos_;
    // Without a further `<`, find returns npos, and min turns that into the end of the text.
    pos_ = std::min(text_.find('<', pos_), text_.size());
    XmlNode node = finish(XmlNodeKind::Text, start);
    checkReferences(node.bytes);
    return node;
  }

  // Reads whatever begins with `<` at pos_. `depth` is 0 for the root and matters only to
  // element(), which calls back here for its children.
  XmlNode markup(int depth) {
    const std::size_t start = pos_;
    if (at("<!--")) {
      through("-->");
      return finish(XmlNodeKind::Comment, start);
    }
    if (at("<![CDATA[")) {
      through("]]>");
      return finish(XmlNodeKind::CData, start);
    }
    if (at("<?")) {
      through("?>");
      // The blank tells `<?xml version=...` from an instruction such as `<?xml-stylesheet ...`,
      // whose sixth byte is a hyphen.
      const bool declaration = startsAt(start, "<?xml") && isBlankByte(byteAt(start + 5));
      return finish(declaration ? XmlNodeKind::Declaration : XmlNodeKind::Instruction, start);
    }
    if (at("<!DOCTYPE")) {
      const std::size_t end = through(">");
      // An internal subset in brackets may hold `>` itself, so the first `>` need not end the
      // doctype, and it may define entities that referenceAt does not know. Such a file is
      // refused.
      if (text_.substr(start, end - start).find('[') != std::string_view::npos) throw NotWellFormed{};
      return finish(XmlNodeKind::Doctype, start);
    }
    // element() stops at `</` before it calls markup(), so an end tag seen here has no open
    // element.
    if (at("</")) throw NotWellFormed{};
    return element(depth);
  }

  bool startsAt(std::size_t offset, std::string_view s) const { return text_.substr(offset, s.size()) == s; }
  // The zero byte past the end matches none of the characters callers look for, so a text that is
  // cut off fails as malformed without a separate length test.
  char byteAt(std::size_t offset) const { return offset < text_.size() ? text_[offset] : '\0'; }

  std::string_view name() {
    const std::size_t start = pos_;
    if (!isNameStart(byteAt(pos_))) throw NotWellFormed{};
    while (pos_ < text_.size() && isNameByte(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  std::string_view blanks() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isBlankByte(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // Splits an attribute so that writeTag can put the same bytes together again. For ` a = "1"` the
  // leading part is the blank already read by tag(), the name `a`, equals ` = ` with its blanks,
  // and the value `1` without quotes, its references still undecoded.
  XmlAttribute attribute(std::string_view leading) {
    XmlAttribute attribute;
    attribute.leading = leading;
    attribute.name = name();
    const std::size_t equalsStart = pos_;
    blanks();
    if (byteAt(pos_) != '=') throw NotWellFormed{};
    ++pos_;
    blanks();
    attribute.equals = text_.substr(equalsStart, pos_ - equalsStart);
    attribute.quote = byteAt(pos_);
    if (attribute.quote != '"' && attribute.quote != '\'') throw NotWellFormed{};
    const std::size_t valueStart = ++pos_;
    const std::size_t close = text_.find(attribute.quote, pos_);
    if (close == std::string_view::npos) throw NotWellFormed{};
    attribute.value = text_.substr(valueStart, close - valueStart);
    if (attribute.value.find('<') != std::string_view::npos) throw NotWellFormed{};
    checkReferences(attribute.value);
    pos_ = close + 1;
    return attribute;
  }

  XmlTag tag() {
    XmlTag tag;
    const std::size_t start = pos_++;
    tag.name = name();
    for (;;) {
      // Taken before the blanks are read, so that for `<a b="1" />` the tail is ` />`, blank
      // included.
      const std::size_t tailStart = pos_;
      const std::string_view leading = blanks();
      if (at(">") || at("/>")) {
        tag.selfClosing = at("/>");
        pos_ += tag.selfClosing ? 2 : 1;
        tag.tail = text_.substr(tailStart, pos_ - tailStart);
        break;
      }
      // Attributes need a blank between them: `a="1"b="2"` is refused.
      if (leading.empty()) throw NotWellFormed{};
      XmlAttribute next = attribute(leading);
      if (tag.attribute(next.name) != nullptr) throw NotWellFormed{};
      tag.attributes.push_back(next);
    }
    tag.bytes = text_.substr(start, pos_ - start);
    return tag;
  }

  XmlNode element(int depth) {
    // The root has depth 0, so 201 nested elements are accepted and the next one is refused.
    if (depth > kDeepestNesting) throw NotWellFormed{};
    const std::size_t start = pos_;
    XmlNode node;
    node.tag = tag();
    if (!node.tag.selfClosing) {
      while (!at("</")) {
        // At the end of the text text() would return an empty node without moving, and the loop
        // would never finish.
        if (pos_ >= text_.size()) throw NotWellFormed{};
        node.children.push_back(at("<") ? markup(depth + 1) : text());
        if (node.children.back().kind == XmlNodeKind::Declaration) throw NotWellFormed{};
      }
      const std::size_t endStart = pos_;
      pos_ += 2;
      if (name() != node.tag.name) throw NotWellFormed{};
      blanks();
      if (byteAt(pos_) != '>') throw NotWellFormed{};
      ++pos_;
      node.endTag = text_.substr(endStart, pos_ - endStart);
    }
    // The bytes must reach to the end tag, so the node is made only now and the collected parts
    // are moved into it. A self-closing element keeps an empty endTag and no children.
    XmlNode finished = finish(XmlNodeKind::Element, start);
    finished.tag = std::move(node.tag);
    finished.endTag = node.endTag;
    finished.children = std::move(node.children);
    return finished;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

// Gives a whole document or nothing, never the part read before the error.
std::optional<XmlDocument> readXml(std::string_view bytes) {
  try {
    return Reader(bytes).document();
  } catch (const NotWellFormed&) {
    return std::nullopt;
  }
}

}  // namespace vlm
