// The identity rules of the project file elements.
#include "merge/XmlIdentity.h"

#include <map>

namespace vlm {

namespace {

struct IdentityRule {
  std::string_view element;    // "*": any element
  std::string_view attribute;  // the attribute whose value names the element
};

constexpr IdentityRule kIdentityRules[] = {
    // Visual C++ projects (.vcproj) and their per-user files
    {"File",               "RelativePath"},
    {"AssemblyReference",  "RelativePath"},
    {"Filter",             "Name"},
    {"Configuration",      "Name"},
    {"FileConfiguration",  "Name"},
    {"Tool",               "Name"},
    {"Platform",           "Name"},
    // Delphi 2006 projects (.bdsproj): File, Option, Compiler, Directories, ... by Name
    {"File",               "Name"},
    // MSBuild projects (.dproj, .cbproj): items by what they include
    {"CppCompile",         "Include"},
    {"DelphiCompile",      "Include"},
    {"DCCReference",       "Include"},
    {"ResourceCompile",    "Include"},
    {"FormResources",      "Include"},
    {"BuildConfiguration", "Include"},
    {"Reference",          "Include"},
    {"None",               "Include"},
    {"PropertyGroup",      "Condition"},
    {"ItemGroup",          "Condition"},
    {"Import",             "Project"},
    // C++Builder 6 projects (.bpr)
    {"FILE",               "FILENAME"},
    // Everything else: any MSBuild item, any element that carries a name
    {"*",                  "Include"},
    {"*",                  "Name"},
};

std::string keyOf(const XmlNode& node, std::map<std::string, int>& positions) {
  std::string base;
  switch (node.kind) {
    case XmlNodeKind::Element:
      if (const XmlAttribute* id = identityAttribute(node.tag)) {
        base = std::string(node.tag.name) + "@" + std::string(id->name) + "=" + decodeXmlText(id->value);
      } else {
        base = std::string(node.tag.name) + "#";
      }
      break;
    case XmlNodeKind::Text:
    case XmlNodeKind::CData: base = "#text"; break;
    case XmlNodeKind::Comment: base = "#comment"; break;
    case XmlNodeKind::Declaration: base = "#declaration"; break;
    case XmlNodeKind::Instruction: base = "#instruction"; break;
    case XmlNodeKind::Doctype: base = "#doctype"; break;
  }
  // The n-th of its kind: position for nodes without identity, a tie-break for duplicates.
  const int n = ++positions[base];
  return n == 1 ? base : base + "\x1f" + std::to_string(n);
}

}  // namespace

const XmlAttribute* identityAttribute(const XmlTag& tag) {
  for (const IdentityRule& rule : kIdentityRules) {
    if (rule.element != "*" && rule.element != tag.name) continue;
    if (const XmlAttribute* found = tag.attribute(rule.attribute)) return found;
  }
  return nullptr;
}

std::vector<std::string> siblingKeys(const std::vector<XmlNode>& siblings) {
  std::vector<std::string> keys;
  keys.reserve(siblings.size());
  std::map<std::string, int> positions;
  for (const XmlNode& node : siblings) keys.push_back(node.isLayout() ? std::string() : keyOf(node, positions));
  return keys;
}

std::string describeElement(const XmlTag& tag) {
  std::string out = "<" + std::string(tag.name);
  if (const XmlAttribute* id = identityAttribute(tag)) {
    out += " " + std::string(id->name) + "=\"" + decodeXmlText(id->value) + "\"";
  }
  return out + ">";
}

}  // namespace vlm
