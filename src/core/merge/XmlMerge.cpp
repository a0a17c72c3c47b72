// Three-way merge of XML project files as trees (see XmlMerge.h).
#include "merge/XmlMerge.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "merge/LineEnds.h"
#include "merge/MarkedText.h"
#include "merge/SectionMerge.h"
#include "merge/ThreeWay.h"
#include "merge/XmlDocument.h"
#include "merge/XmlIdentity.h"

namespace vlm {

namespace {

using OptionalText = std::optional<std::string>;

// ---- What a node holds, layout left aside ---------------------------------------------------

bool hasElementChildren(const XmlNode& node) {
  return std::any_of(node.children.begin(), node.children.end(), [](const XmlNode& c) { return c.isElement(); });
}

// A missing element counts as a leaf, so that an element both sides added, which has no base, can
// still be merged as text.
bool isLeaf(const XmlNode* element) { return element == nullptr || !hasElementChildren(*element); }

// The bytes between an element's start tag and its end tag.
std::string_view contentOf(const XmlNode& element) {
  if (element.tag.selfClosing) return {};
  return element.bytes.substr(element.tag.bytes.size(),
                              element.bytes.size() - element.tag.bytes.size() - element.endTag.size());
}

// The opening "<![CDATA[" takes 9 bytes and the closing "]]>" 3, so 12 go: a node of 14 bytes
// yields the 2 that start at offset 9.
std::string_view cdataOf(const XmlNode& node) { return node.bytes.substr(9, node.bytes.size() - 12); }

// A leaf element's text with entities resolved. Blanks that run over more than one line are the
// indentation of an empty element, not text.
std::string leafText(const XmlNode& element) {
  std::string text;
  for (const XmlNode& child : element.children) {
    if (child.kind == XmlNodeKind::Text) text += decodeXmlText(child.bytes);
    if (child.kind == XmlNodeKind::CData) text += cdataOf(child);
  }
  // "\r\n  " gives an empty text, the same as an element without content, while two blanks on one
  // line stay text.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos && text.find('\n') != std::string::npos) return {};
  return text;
}

// What a node other than an element says.
std::string valueOf(const XmlNode& node) {
  if (node.kind == XmlNodeKind::Text) return decodeXmlText(node.bytes);
  if (node.kind == XmlNodeKind::CData) return std::string(cdataOf(node));
  return std::string(node.bytes);
}

// A node's content in one spelling: the same for a file the IDE saved again in its own layout.
std::string canonical(const XmlNode& node) {
  // Two nodes are equal when these strings are. Attributes go through a sorted map and are
  // decoded, so their order, quotes and entity spelling do not count, nor does the layout between
  // elements; the order of child nodes does count.
  if (!node.isElement()) return std::to_string(static_cast<int>(node.kind)) + ":" + valueOf(node) + "\x1e";
  std::map<std::string, std::string> attributes;
  for (const XmlAttribute& a : node.tag.attributes) attributes[std::string(a.name)] = decodeXmlText(a.value);
  std::string out = "<" + std::string(node.tag.name);
  for (const auto& [name, value] : attributes) out += "\x1f" + name + "=" + value;
  out += ">";
  if (!hasElementChildren(node)) return out + leafText(node) + "</>";
  for (const XmlNode& child : node.children) {
    if (!child.isLayout()) out += canonical(child);
  }
  return out + "</>";
}

bool sameContent(const XmlNode& a, const XmlNode& b) { return canonical(a) == canonical(b); }

OptionalText attributeValue(const XmlNode* element, std::string_view name) {
  if (element == nullptr) return std::nullopt;
  const XmlAttribute* found = element->tag.attribute(name);
  if (found == nullptr) return std::nullopt;
  return decodeXmlText(found->value);
}

// ---- Layout -------------------------------------------------------------------------------

// The blanks after the last line end of some layout text, or nothing when it has no line end.
std::optional<std::string_view> indentationIn(std::string_view layout) {
  // "\r\n\t\t" gives two tabs. No line end means that the node stands on the same line as what
  // comes before it, so there is no indentation to go by.
  const std::size_t newline = layout.find_last_of('\n');
  if (newline == std::string_view::npos) return std::nullopt;
  return layout.substr(newline + 1);
}

// A node's bytes with its inner lines moved from one indentation to another.
std::string reindented(std::string_view bytes, std::string_view from, std::string_view to) {
  // A line indented deeper than `from` keeps its surplus: going from one tab to two, a line with
  // two tabs gets three. The first line has no line end before it and stays as it is; so does a
  // line with less indentation than `from`.
  std::string out;
  std::size_t pos = 0;
  const std::string oldStart = "\n" + std::string(from);
  for (std::size_t found = bytes.find(oldStart); found != std::string_view::npos;
       found = bytes.find(oldStart, pos)) {
    out += bytes.substr(pos, found - pos);
    out += "\n";
    out += to;
    pos = found + oldStart.size();
  }
  out += bytes.substr(pos);
  return out;
}

// A tag turned from "<Name .../>" into "<Name ...>".
XmlTag openedTag(XmlTag tag, std::deque<std::string>& storage) {
  if (!tag.selfClosing) return tag;
  // The last 2 bytes of the tail are "/>". The new tail lives in the deque because XmlTag holds
  // views: a deque's push_back leaves earlier strings where they are, which a vector's may not.
  storage.push_back(std::string(tag.tail.substr(0, tag.tail.size() - 2)) + ">");
  tag.tail = storage.back();
  tag.selfClosing = false;
  return tag;
}

// ---- Children, matched by key -------------------------------------------------------------

struct Sibling {
  std::string_view leading;  // the layout right before the node
  const XmlNode* node = nullptr;
  std::string key;
};

struct Siblings {
  std::vector<Sibling> entries;
  std::string_view trailing;  // the layout after the last node

  const Sibling* find(const std::string& key) const {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Sibling& s) { return s.key == key; });
    return found == entries.end() ? nullptr : &*found;
  }
};

// Layout nodes have empty keys and become the `leading` of the next node, or `trailing` after the
// last. The entries hold pointers into `nodes`, so the document must outlive them.
Siblings siblingsOf(const std::vector<XmlNode>& nodes) {
  Siblings siblings;
  const std::vector<std::string> keys = siblingKeys(nodes);
  std::string_view pending;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (keys[i].empty()) {
      pending = nodes[i].bytes;
      continue;
    }
    siblings.entries.push_back(Sibling{pending, &nodes[i], keys[i]});
    pending = {};
  }
  siblings.trailing = pending;
  return siblings;
}

enum class SlotAction {
  Merge,          // on both sides: merged node by node
  Keep,           // only the developer has it (added, or the generator's base had it too)
  Drop,           // the generator removed it and the developer left it as it was
  Insert,         // the generator added it
  RemovedEdited,  // the generator removed it, the developer changed it: conflict
  RestoredEdited  // the developer removed it, the generator changed it: conflict
};

// Which pointers are set follows from the action: Merge has dev and gen, and base if there was
// one; Keep has dev; Insert has gen; Drop and RemovedEdited have base and dev; RestoredEdited has
// base and gen.
struct Slot {
  SlotAction action = SlotAction::Keep;
  std::string key;
  std::string_view leading;     // the layout written before the node
  std::string_view genLeading;  // the layout before the node in the generated file
  const XmlNode* base = nullptr;
  const XmlNode* dev = nullptr;
  const XmlNode* gen = nullptr;
  std::size_t devOffset = 0;  // where the slot is, in the developer's file
};

std::optional<std::size_t> slotIndex(const std::vector<Slot>& plan, const std::string& key) {
  auto found = std::find_if(plan.begin(), plan.end(), [&](const Slot& s) { return s.key == key; });
  if (found == plan.end()) return std::nullopt;
  return static_cast<std::size_t>(found - plan.begin());
}

// Places a node of the generated file after its nearest preceding sibling there that the plan
// holds, else before its nearest following one, else at the end.
void placeGenerated(std::vector<Slot>& plan, Slot slot, const Siblings& gen, std::size_t genIndex,
                    std::size_t devEnd) {
  // Earlier generated nodes are already in the plan, so additions keep their order: with a, n1,
  // n2, b generated and a, b in the plan, n1 goes after a, and n2 then finds n1. Dropped slots
  // serve as anchors too.
  for (std::size_t k = genIndex; k-- > 0;) {
    if (auto at = slotIndex(plan, gen.entries[k].key)) {
      const Slot& anchor = plan[*at];
      // The new node copies the anchor's layout and so starts on its own line, at the developer's
      // indentation, if the anchor does. The anchor is read before the insert, which can move the
      // plan's slots and leave the reference dangling.
      slot.leading = anchor.leading;
      slot.devOffset = anchor.dev != nullptr ? anchor.dev->offset + anchor.dev->bytes.size() : anchor.devOffset;
      plan.insert(plan.begin() + static_cast<std::ptrdiff_t>(*at + 1), std::move(slot));
      return;
    }
  }
  for (std::size_t k = genIndex + 1; k < gen.entries.size(); ++k) {
    if (auto at = slotIndex(plan, gen.entries[k].key)) {
      slot.leading = plan[*at].leading;
      slot.devOffset = plan[*at].devOffset;
      plan.insert(plan.begin() + static_cast<std::ptrdiff_t>(*at), std::move(slot));
      return;
    }
  }
  // In an empty plan there is no developer layout to copy; the generator's is used, and
  // mergeElement may shift it with indentIntoEmptyElement.
  slot.leading = plan.empty() ? slot.genLeading : plan.back().leading;
  slot.devOffset = devEnd;
  plan.push_back(std::move(slot));
}

// The developer's nodes come first and fix the order; the generator's extra nodes are then placed
// among them in ascending order. The slots take views and node pointers from the documents and
// copy the keys, so the Siblings passed in may be temporaries.
std::vector<Slot> planChildren(const Siblings& base, const Siblings& dev, const Siblings& gen,
                               std::size_t devEnd) {
  std::vector<Slot> plan;
  for (const Sibling& d : dev.entries) {
    Slot slot{SlotAction::Keep, d.key, d.leading, {}, nullptr, d.node, nullptr, d.node->offset};
    if (const Sibling* b = base.find(d.key)) slot.base = b->node;
    if (const Sibling* g = gen.find(d.key)) {
      slot.gen = g->node;
      slot.genLeading = g->leading;
      slot.action = SlotAction::Merge;
    } else if (slot.base != nullptr) {
      // Content is compared in canonical form, so an element that was merely laid out anew counts
      // as untouched and is dropped.
      slot.action = sameContent(*d.node, *slot.base) ? SlotAction::Drop : SlotAction::RemovedEdited;
    }
    plan.push_back(std::move(slot));
  }
  for (std::size_t j = 0; j < gen.entries.size(); ++j) {
    const Sibling& g = gen.entries[j];
    if (dev.find(g.key) != nullptr) continue;
    const Sibling* b = base.find(g.key);
    if (b != nullptr && sameContent(*b->node, *g.node)) continue;  // the developer removed it
    Slot slot{b != nullptr ? SlotAction::RestoredEdited : SlotAction::Insert,
              g.key, {}, g.leading, b != nullptr ? b->node : nullptr, nullptr, g.node, 0};
    placeGenerated(plan, std::move(slot), gen, j, devEnd);
  }
  return plan;
}

// ---- Attributes ---------------------------------------------------------------------------

// The start tag as each side would have it: the same where the merge is clean.
struct AttributeMerge {
  XmlTag developerSide;
  XmlTag generatedSide;
  std::vector<std::string> conflicting;
  bool changed = false;  // the merged tag differs from the developer's
};

std::string joinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// ---- The merge ----------------------------------------------------------------------------

class XmlMerger {
 public:
  XmlMerger(std::string_view developerBytes, std::string lineEnd)
      : developerBytes_(developerBytes), out_(std::move(lineEnd)) {}

  // The top level is merged like the children of an element, with an empty path. The root names
  // are compared before anything is written, so a false result leaves no partial output. Each
  // document must have a root, which readXml demands.
  bool mergeDocument(const XmlDocument& base, const XmlDocument& dev, const XmlDocument& gen) {
    const XmlNode* root = dev.root();
    if (base.root()->tag.name != root->tag.name || gen.root()->tag.name != root->tag.name) return false;
    const Siblings devSiblings = documentSiblings(dev);
    writeSlots(planChildren(documentSiblings(base), devSiblings, documentSiblings(gen), developerBytes_.size()), "");
    out_.append(devSiblings.trailing);
    return true;
  }

  MergeResult finish() && { return std::move(out_).finish(); }

 private:
  // The root element matches the other root whatever its identity says.
  static Siblings documentSiblings(const XmlDocument& document) {
    Siblings siblings = siblingsOf(document.nodes);
    // A document has one root element, so the fixed key stays unique, and a project whose Name
    // attribute changed is merged with its old root instead of being seen as removed and added.
    for (Sibling& s : siblings.entries) {
      if (s.node->isElement()) s.key = "#root";
    }
    return siblings;
  }

  std::size_t lineOf(std::size_t devOffset) const { return lineOfOffset(developerBytes_, devOffset); }

  // Gives built text an owner, so that views of it can stand in attributes and slots for as long
  // as the merger lives.
  std::string_view keep(std::string text) {
    storage_.push_back(std::move(text));
    return storage_.back();
  }

  static std::string describeNode(const XmlNode& node, const std::string& parentPath) {
    if (node.isElement()) return parentPath + (parentPath.empty() ? "" : "/") + describeElement(node.tag);
    // Indexed by XmlNodeKind, so the names must stay in the order of that enum.
    static constexpr const char* kKindNames[] = {"element", "text", "CDATA section", "comment",
                                                 "declaration", "processing instruction", "document type"};
    const std::string kind = kKindNames[static_cast<int>(node.kind)];
    return parentPath.empty() ? kind : kind + " in " + parentPath;
  }

  // A node of the generated file at the indentation of the developer's slot.
  std::string generatedAtIndent(const Slot& slot) const {
    const auto from = indentationIn(slot.genLeading);
    const auto to = indentationIn(slot.leading);
    // If either node shares a line with what precedes it, there is no shift to work out and the
    // bytes are used as they are.
    if (!from || !to) return std::string(slot.gen->bytes);
    return reindented(slot.gen->bytes, *from, *to);
  }

  void writeSlots(const std::vector<Slot>& plan, const std::string& path) {
    for (const Slot& slot : plan) {
      // Skipped before its leading layout is written, so that a removed node leaves no blank line
      // behind.
      if (slot.action == SlotAction::Drop) continue;
      out_.append(slot.leading);
      switch (slot.action) {
        case SlotAction::Keep: out_.append(slot.dev->bytes); break;
        case SlotAction::Merge: mergeNode(slot, path); break;
        case SlotAction::Insert: out_.append(generatedAtIndent(slot)); break;
        case SlotAction::RemovedEdited:
          out_.conflictAtIndent(lineOf(slot.devOffset),
                                describeNode(*slot.dev, path) + ": the generator removes it, the developer changed it",
                                slot.dev->bytes, {});
          break;
        case SlotAction::RestoredEdited:
          out_.conflictAtIndent(lineOf(slot.devOffset),
                                describeNode(*slot.gen, path) + ": the developer removed it, the generator changed it",
                                {}, generatedAtIndent(slot));
          break;
        case SlotAction::Drop: break;
      }
    }
  }

  void mergeNode(const Slot& slot, const std::string& path) {
    const XmlNode* base = slot.base;
    const XmlNode& dev = *slot.dev;
    const XmlNode& gen = *slot.gen;
    if (dev.isElement()) {
      mergeElement(slot, path);
      return;
    }
    // Values are compared decoded but written as bytes: where both sides say the same in different
    // spelling, or the developer has text and the generator CDATA with the same content, the
    // developer's bytes stay.
    const OptionalText baseValue = base != nullptr ? OptionalText(valueOf(*base)) : std::nullopt;
    switch (pickThreeWay(baseValue, OptionalText(valueOf(dev)), OptionalText(valueOf(gen)))) {
      case ThreeWayPick::Developer: out_.append(dev.bytes); break;
      case ThreeWayPick::Generated: out_.append(gen.bytes); break;
      case ThreeWayPick::Conflict:
        out_.conflictAtIndent(lineOf(dev.offset), describeNode(dev, path), dev.bytes, gen.bytes);
        break;
    }
  }

  XmlAttribute withValueOf(XmlAttribute attribute, const XmlAttribute& source) {
    // The value alone changes; blanks, name and quote stay the developer's. A value a"b taken from
    // between single quotes must become a&quot;b between double quotes, or it would end early.
    attribute.value = source.quote == attribute.quote ? source.value : keep(requoteXmlValue(source.value, attribute.quote));
    return attribute;
  }

  AttributeMerge mergeAttributes(const XmlNode* base, const XmlNode& dev, const XmlNode& gen) {
    // Both sides start as the developer's tag, for its name and tail, and get their attribute
    // lists rebuilt. An attribute that merged goes into both lists; after a conflict the lists
    // differ in that attribute.
    AttributeMerge merge{dev.tag, dev.tag, {}, false};
    merge.developerSide.attributes.clear();
    merge.generatedSide.attributes.clear();
    auto both = [&](const XmlAttribute& a) {
      merge.developerSide.attributes.push_back(a);
      merge.generatedSide.attributes.push_back(a);
    };
    for (const XmlAttribute& d : dev.tag.attributes) {
      const XmlAttribute* g = gen.tag.attribute(d.name);
      const OptionalText genValue = g != nullptr ? OptionalText(decodeXmlText(g->value)) : std::nullopt;
      switch (pickThreeWay(attributeValue(base, d.name), OptionalText(decodeXmlText(d.value)), genValue)) {
        case ThreeWayPick::Developer: both(d); break;
        case ThreeWayPick::Generated:
          merge.changed = true;
          if (g != nullptr) both(withValueOf(d, *g));
          break;
        case ThreeWayPick::Conflict:
          merge.conflicting.emplace_back(d.name);
          merge.developerSide.attributes.push_back(d);
          if (g != nullptr) merge.generatedSide.attributes.push_back(withValueOf(d, *g));
          break;
      }
    }
    for (const XmlAttribute& g : gen.tag.attributes) {
      if (dev.tag.attribute(g.name) != nullptr) continue;
      XmlAttribute added = g;
      // Copying the layout of the developer's last attribute puts the new one on its own line
      // where the developer's attributes are written one to a line.
      if (!dev.tag.attributes.empty()) added.leading = dev.tag.attributes.back().leading;
      // The developer's value is absent here. With no value in the base the attribute is an
      // addition; with the generator's own value in the base it is the developer's removal; with
      // another value both sides changed it.
      switch (pickThreeWay(attributeValue(base, g.name), OptionalText(), OptionalText(decodeXmlText(g.value)))) {
        case ThreeWayPick::Developer: break;  // the developer removed it, the generator left it alone
        case ThreeWayPick::Generated:
          merge.changed = true;
          both(added);
          break;
        case ThreeWayPick::Conflict:
          merge.conflicting.emplace_back(g.name);
          merge.generatedSide.attributes.push_back(added);
          break;
      }
    }
    return merge;
  }

  // An element spelled with its start tag, content and end tag, opened when it gains content.
  std::string spelled(const XmlNode& dev, const XmlTag& tag, std::string_view content) {
    // Without content the developer's form stays, be it "<A/>" or "<A></A>". When "<A/>" gains the
    // content x, it is opened and becomes "<A>x</A>".
    if (content.empty()) return writeTag(tag) + std::string(dev.endTag);
    if (!tag.selfClosing) return writeTag(tag) + std::string(content) + std::string(dev.endTag);
    return writeTag(openedTag(tag, storage_)) + std::string(content) + "</" + std::string(tag.name) + ">";
  }

  // Children the generator puts into an element where the developer has none: their layout is
  // the generator's, moved from the generated element's indentation to the developer's.
  void indentIntoEmptyElement(std::vector<Slot>& plan, std::string_view& trailing, const Slot& element) {
    const auto from = indentationIn(element.genLeading);
    const auto to = indentationIn(element.leading);
    if (!from || !to || *from == *to) return;
    // genLeading is left as it was, so generatedAtIndent later sees the difference and shifts the
    // inner lines of each node by the same amount.
    for (Slot& slot : plan) slot.leading = keep(reindented(slot.leading, *from, *to));
    trailing = keep(reindented(trailing, *from, *to));
  }

  void mergeElement(const Slot& slot, const std::string& parentPath) {
    const XmlNode* base = slot.base;
    const XmlNode& dev = *slot.dev;
    const XmlNode& gen = *slot.gen;
    const std::string path = describeNode(dev, parentPath);
    const AttributeMerge attributes = mergeAttributes(base, dev, gen);
    // Text is merged as a whole if none of the three has child elements; if one has, the children
    // are matched node by node, text between them included.
    if (isLeaf(base) && isLeaf(&dev) && isLeaf(&gen)) {
      mergeLeaf(base, dev, gen, attributes, path);
      return;
    }
    const Siblings devChildren = siblingsOf(dev.children);
    const Siblings genChildren = siblingsOf(gen.children);
    std::vector<Slot> plan = planChildren(base != nullptr ? siblingsOf(base->children) : Siblings{}, devChildren,
                                          genChildren, dev.offset + dev.bytes.size());
    std::string_view genTrailing = genChildren.trailing;
    if (devChildren.entries.empty()) indentIntoEmptyElement(plan, genTrailing, slot);
    // An element written "<A/>" by the developer has to be opened as soon as a slot will write
    // something inside it, a conflict included.
    const bool opens = dev.tag.selfClosing &&
                       std::any_of(plan.begin(), plan.end(), [](const Slot& s) { return s.action != SlotAction::Drop; });
    auto startTag = [&](const XmlTag& tag) { return writeTag(opens ? openedTag(tag, storage_) : tag); };
    // A conflict here covers the start tag alone; the children are written after it and merged on
    // their own, so that a clash in one attribute does not double the whole element.
    if (!attributes.conflicting.empty()) {
      out_.conflictAtIndent(lineOf(dev.offset), attributeWhere(attributes.conflicting, path),
                            startTag(attributes.developerSide), startTag(attributes.generatedSide));
    } else if (attributes.changed || opens) {
      out_.append(startTag(attributes.developerSide));
    } else {
      out_.append(dev.tag.bytes);
    }
    writeSlots(plan, path);
    // An element that stays "<A/>" is complete after its tag and gets neither layout nor end tag.
    // An opened one has no closing layout of its own and takes the generator's.
    if (!dev.tag.selfClosing) {
      out_.append(devChildren.trailing);
      out_.append(dev.endTag);
    } else if (opens) {
      out_.append(genTrailing);
      out_.append("</" + std::string(dev.tag.name) + ">");
    }
  }

  static std::string attributeWhere(const std::vector<std::string>& names, const std::string& path) {
    return (names.size() == 1 ? "attribute " : "attributes ") + joinNames(names) + " of " + path;
  }

  void mergeLeaf(const XmlNode* base, const XmlNode& dev, const XmlNode& gen, const AttributeMerge& attributes,
                 const std::string& path) {
    const OptionalText baseText = base != nullptr ? OptionalText(leafText(*base)) : std::nullopt;
    // The choice rests on decoded text, while the content written is taken from the raw bytes, so
    // entities and CDATA stay as spelled.
    const ThreeWayPick pick = pickThreeWay(baseText, OptionalText(leafText(dev)), OptionalText(leafText(gen)));
    std::string_view content = pick == ThreeWayPick::Generated ? contentOf(gen) : contentOf(dev);
    bool textConflict = pick == ThreeWayPick::Conflict;
    if (textConflict && base != nullptr) {
      // Text made of [Section] and key=value lines (the IDE options of a C++Builder 6 project)
      // merges key by key.
      std::optional<MergeResult> sections = mergeSections(contentOf(*base), contentOf(dev), contentOf(gen));
      // A merge with conflicts of its own is thrown away, and the element as a whole becomes the
      // conflict.
      if (sections && sections->clean()) {
        content = keep(std::move(sections->merged));
        textConflict = false;
      }
    }
    if (!textConflict && attributes.conflicting.empty()) {
      // Nothing came from the generator, so the developer's bytes are repeated as they are.
      if (!attributes.changed && pick == ThreeWayPick::Developer) {
        out_.append(dev.bytes);
      } else {
        out_.append(spelled(dev, attributes.developerSide, content));
      }
      return;
    }
    std::string where = textConflict ? "text of " + path : attributeWhere(attributes.conflicting, path);
    if (textConflict && !attributes.conflicting.empty()) {
      where = attributeWhere(attributes.conflicting, path) + ", and its text";
    }
    // One conflict takes in the whole element. If the attributes alone clash, both sides carry the
    // same merged content; if the text alone clashes, both carry the same start tag.
    out_.conflictAtIndent(lineOf(dev.offset), std::move(where),
                          spelled(dev, attributes.developerSide, textConflict ? contentOf(dev) : content),
                          spelled(dev, attributes.generatedSide, textConflict ? contentOf(gen) : content));
  }

  std::string_view developerBytes_;
  MarkedText out_;
  std::deque<std::string> storage_;
};

}  // namespace

std::optional<MergeResult> mergeXml(std::string_view base, std::string_view developer, std::string_view generated) {
  const std::optional<XmlDocument> baseDocument = readXml(base);
  const std::optional<XmlDocument> developerDocument = readXml(developer);
  const std::optional<XmlDocument> generatedDocument = readXml(generated);
  if (!baseDocument || !developerDocument || !generatedDocument) return std::nullopt;
  XmlMerger merger(developer, lineEndOf(developer));
  if (!merger.mergeDocument(*baseDocument, *developerDocument, *generatedDocument)) return std::nullopt;
  return std::move(merger).finish();
}

}  // namespace vlm
