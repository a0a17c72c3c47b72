/*
 * Turns the bytes of an XML file into a tree of elements or one error text. readXml picks the
 * decoding from the file's declaration and hands the decoded text to a Parser, which walks it once
 * by recursive descent. The parse and skip methods share one cursor, pos_: each starts with it on
 * its construct and leaves it just past that construct. A breach of the rules ends the walk
 * through fail, whose exception readXml turns into the error of the result.
 */
#include "XmlReader.h"

#include <cctype>

#include "base/CodePage.h"
#include "base/Text.h"

namespace vlm::check {

// Null means the attribute is absent, while one written as "" gives a pointer to an empty string.
// The pointer leads into the map, so it must not outlive the element.
const std::string* XmlElement::attribute(const std::string& key) const {
  auto it = attributes.find(key);
  return it == attributes.end() ? nullptr : &it->second;
}

std::vector<const XmlElement*> XmlElement::descendants(const std::string& elementName) const {
  std::vector<const XmlElement*> found;
  // Adding this element before descending is what gives document order. The pointers are borrowed
  // from the tree, which must outlive the list.
  if (name == elementName) found.push_back(this);
  for (const auto& child : children) {
    std::vector<const XmlElement*> below = child->descendants(elementName);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

namespace {

// Picks the UTF-8 length by range. For 0xE9 the two-byte branch gives 0xC0 | 3 = 0xC3 and 0x80 |
// 0x29 = 0xA9.
std::string utf8Of(unsigned long code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// Does not derive from std::exception, so only a handler that names this type, like the one in
// readXml, catches it.
struct Failure {
  std::string message;
};

class Parser {
 public:
  explicit Parser(std::string text) : text_(std::move(text)) {}

  XmlDocument parseDocument(std::string declaredEncoding) {
    XmlDocument document;
    document.declaredEncoding = std::move(declaredEncoding);
    skipDeclaration();
    skipMisc();
    // An empty text, or one with only comments, ends here.
    if (!startsWith("<")) fail("no root element");
    document.root = parseElement();
    skipMisc();
    if (pos_ != text_.size()) fail("content after the root element");
    return document;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) line += text_[i] == '\n';
    throw Failure{"line " + std::to_string(line) + ": " + what};
  }
  // compare cuts the range at the end of the text, so a prefix longer than the rest gives false.
  // It throws std::out_of_range once pos_ exceeds the size, so the cursor may reach the end but
  // not pass it.
  bool startsWith(const std::string& prefix) const { return text_.compare(pos_, prefix.size(), prefix) == 0; }
  void expect(const std::string& token) {
    if (!startsWith(token)) fail("expected \"" + token + "\"");
    pos_ += token.size();
  }
  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' ||
                                   text_[pos_] == '\n')) {
      ++pos_;
    }
  }
  void skipUntil(const std::string& end, const char* what) {
    // The cursor stays put when the search misses, so the error names the line where the construct
    // opened.
    const std::size_t at = text_.find(end, pos_);
    if (at == std::string::npos) fail(std::string("unterminated ") + what);
    pos_ = at + end.size();
  }
  void skipDeclaration() {
    // The blank after "<?xml" sets the declaration apart from an instruction such as
    // "<?xml-stylesheet", which is left to skipMisc.
    if (startsWith("<?xml") && pos_ + 5 < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_ + 5]))) {
      skipUntil("?>", "XML declaration");
    }
  }
  // Comments, processing instructions and blanks outside the root element.
  void skipMisc() {
    for (;;) {
      skipBlanks();
      if (startsWith("<!--")) {
        skipComment();
      } else if (startsWith("<?")) {
        skipUntil("?>", "processing instruction");
      } else {
        return;
      }
    }
  }
  void skipComment() {
    // Steps over "<!--" first; otherwise the opener's own dashes would let "<!-->" pass as a whole
    // comment.
    pos_ += 4;
    const std::size_t at = text_.find("--", pos_);
    if (at == std::string::npos) fail("unterminated comment");
    // The first "--" must belong to the closing "-->", so "<!-- a -- b -->" is refused, and so is
    // an ending of "--->".
    if (text_.compare(at, 3, "-->") != 0) fail("\"--\" inside a comment");
    pos_ = at + 3;
  }
  static bool isNameChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are parts of multi-byte UTF-8 characters and pass undecoded, so names may
    // hold non-ASCII letters.
    if (std::isalpha(u) || c == '_' || c == ':' || u >= 0x80) return true;
    return !first && (std::isdigit(u) || c == '-' || c == '.');
  }
  std::string parseName() {
    const std::size_t start = pos_;
    if (pos_ >= text_.size() || !isNameChar(text_[pos_], true)) fail("expected a name");
    while (pos_ < text_.size() && isNameChar(text_[pos_], false)) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  static std::string localName(const std::string& name) {
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
  }
  // Resolves one reference starting at "&"; appends its text.
  void parseReference(std::string& out) {
    const std::size_t end = text_.find(';', pos_);
    // At most 11 characters may stand between "&" and ";". A stray "&" is thus not paired with a
    // semicolon far along in the text.
    if (end == std::string::npos || end - pos_ > 12) fail("\"&\" that starts no entity reference");
    const std::string name = text_.substr(pos_ + 1, end - pos_ - 1);
    static const std::map<std::string, std::string> kEntities = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}};
    if (auto it = kEntities.find(name); it != kEntities.end()) {
      out += it->second;
    } else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const std::string digits = name.substr(hex ? 2 : 1);
      // Checked before std::stoul, which would accept a sign or leading blanks and throw its own
      // exception type on an empty string.
      if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                                std::string::npos) {
        fail("bad character reference &" + name + ";");
      }
      // "&#xE9;" has the digits "E9", read in base 16 as 233 and appended as the two bytes C3 A9.
      out += utf8Of(std::stoul(digits, nullptr, hex ? 16 : 10));
    } else {
      fail("unknown entity &" + name + ";");
    }
    pos_ = end + 1;
  }
  std::unique_ptr<XmlElement> parseElement() {
    expect("<");
    auto element = std::make_unique<XmlElement>();
    // The prefix is dropped from the stored name but kept here, because the end tag must repeat
    // the name in full.
    const std::string qualified = parseName();
    element->name = localName(qualified);
    for (;;) {
      const std::size_t before = pos_;
      skipBlanks();
      if (startsWith("/>")) {
        pos_ += 2;
        return element;
      }
      if (startsWith(">")) {
        ++pos_;
        break;
      }
      // No movement since the last name or value means no blank was there, so a="1"b="2" is
      // refused. Before ">" and "/>" the blank is optional, which is why those are tested first.
      if (pos_ == before) fail("expected a blank between attributes");
      const std::string key = parseName();
      skipBlanks();
      expect("=");
      skipBlanks();
      if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) fail("unquoted attribute " + key);
      const char quote = text_[pos_++];
      std::string value;
      while (pos_ < text_.size() && text_[pos_] != quote) {
        if (text_[pos_] == '<') fail("\"<\" in the value of attribute " + key);
        if (text_[pos_] == '&') {
          parseReference(value);
        } else {
          value += text_[pos_++];
        }
      }
      if (pos_ >= text_.size()) fail("unterminated value of attribute " + key);
      ++pos_;
      // emplace keeps the first value and reports false for a key already held. Prefixes are cut,
      // so a:x and b:x clash. A key starting with xmlns is let through, since xmlns:x is stored
      // under x, which another attribute may already hold.
      if (!element->attributes.emplace(localName(key), value).second && key.rfind("xmlns", 0) != 0) {
        fail("attribute " + key + " given twice");
      }
    }
    for (;;) {
      if (pos_ >= text_.size()) fail("element " + qualified + " not closed");
      if (startsWith("</")) {
        pos_ += 2;
        if (parseName() != qualified) fail("end tag does not match <" + qualified + ">");
        skipBlanks();
        expect(">");
        return element;
      }
      // Longer openers are tested before the shorter ones they begin with: "<!" would otherwise
      // catch comments and CDATA, and "<" would catch them all.
      if (startsWith("<!--")) {
        skipComment();
      } else if (startsWith("<![CDATA[")) {
        const std::size_t start = pos_ + 9;
        skipUntil("]]>", "CDATA section");
        // The cursor is already past "]]>", hence the 3. For "<![CDATA[a<b]]>" at offset 0, start
        // is 9 and pos_ is 15, which leaves the 3 characters "a<b", taken without resolving
        // references.
        element->text += text_.substr(start, pos_ - 3 - start);
      } else if (startsWith("<?")) {
        skipUntil("?>", "processing instruction");
      } else if (startsWith("<!")) {
        fail("markup declaration inside an element");
      } else if (startsWith("<")) {
        element->children.push_back(parseElement());
      } else if (text_[pos_] == '&') {
        parseReference(element->text);
      } else {
        if (startsWith("]]>")) fail("\"]]>\" in character data");
        // Text on both sides of a child is joined: "<a>x<b/>y</a>" gives a the text "xy".
        element->text += text_[pos_++];
      }
    }
  }

  std::string text_;
  std::size_t pos_ = 0;
};

// The encoding named in the XML declaration, if there is one.
std::string declaredEncodingOf(const std::string& bytes) {
  if (bytes.rfind("<?xml", 0) != 0) return "";
  const std::size_t end = bytes.find("?>");
  const std::string declaration = bytes.substr(0, end);
  const std::size_t key = declaration.find("encoding");
  if (key == std::string::npos) return "";
  const std::size_t quote = declaration.find_first_of("\"'", key);
  if (quote == std::string::npos) return "";
  // The value must close with the same quote character that opened it.
  const std::size_t close = declaration.find(declaration[quote], quote + 1);
  return declaration.substr(quote + 1, close - quote - 1);
}

}  // namespace

XmlResult readXml(const std::string& bytes) {
  XmlResult result;
  // Tested first, since these three bytes would keep declaredEncodingOf from finding "<?xml" at
  // the start.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
    result.error = "starts with a UTF-8 byte-order mark";
    return result;
  }
  const std::string encoding = declaredEncodingOf(bytes);
  const std::string lower = toLowerAscii(encoding);
  std::string text;
  if (lower == "windows-1252") {
    text = decodeAnsi(bytes);
  } else if (lower.empty() || lower == "utf-8") {
    if (!isValidUtf8(bytes)) {
      result.error = "holds bytes that are not UTF-8, and declares no other encoding";
      return result;
    }
    text = bytes;
  } else {
    result.error = "declares the encoding " + encoding + ", which the project files do not use";
    return result;
  }
  try {
    // The document is set only when parsing returns. After a Failure it stays empty and error
    // holds the message.
    result.document = Parser(std::move(text)).parseDocument(encoding);
  } catch (const Failure& failure) {
    result.error = failure.message;
  }
  return result;
}

}  // namespace vlm::check
