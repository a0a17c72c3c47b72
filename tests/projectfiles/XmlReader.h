#pragma once
// A small XML reader for the project files the IDEs read: it checks that a file is well-formed
// (one root, matching tags, quoted and unique attributes, known entities, nothing after the
// root) and gives its elements. The text is decoded as the file's declaration says: Windows-1252
// when it declares it, UTF-8 otherwise (then a byte that is not UTF-8 makes the file ill-formed).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlm::check {

struct XmlElement {
  std::string name;                               // without a namespace prefix
  std::map<std::string, std::string> attributes;  // values with entities resolved, UTF-8
  std::string text;                               // the element's own character data, UTF-8
  std::vector<std::unique_ptr<XmlElement>> children;

  const std::string* attribute(const std::string& key) const;
  // Every element below this one (itself included) with this name, in document order.
  std::vector<const XmlElement*> descendants(const std::string& elementName) const;
};

struct XmlDocument {
  std::string declaredEncoding;  // empty when the file has no declaration or no encoding in it
  std::unique_ptr<XmlElement> root;
};

// The document, or the reason it is not well-formed (with the line it was found on).
struct XmlResult {
  std::optional<XmlDocument> document;
  std::string error;
};

XmlResult readXml(const std::string& bytes);

}  // namespace vlm::check
