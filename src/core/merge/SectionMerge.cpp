// Three-way merge of [Section] key=value files (see SectionMerge.h).
#include "merge/SectionMerge.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Text.h"
#include "merge/LineEnds.h"
#include "merge/MarkedText.h"
#include "merge/SectionFile.h"
#include "merge/ThreeWay.h"

namespace vlm {

namespace {

using OptionalText = std::optional<std::string>;

// The key is matched as SectionLine stores it, in lower case and with any "#n" suffix. A null
// section finds nothing, so callers can pass a section that one of the files lacks without testing
// for it.
const SectionLine* findEntry(const Section* section, const std::string& key) {
  if (section == nullptr) return nullptr;
  auto found = std::find_if(section->lines.begin(), section->lines.end(), [&](const SectionLine& l) {
    return l.kind == SectionLineKind::Entry && l.key == key;
  });
  return found == section->lines.end() ? nullptr : &*found;
}

// A missing section and a missing key both give nullopt, which the three-way rule takes as a
// removed or not yet added value; a key with nothing after its "=" gives an empty string and so
// still counts as present.
OptionalText entryValue(const Section* section, const std::string& key) {
  const SectionLine* entry = findEntry(section, key);
  return entry != nullptr ? OptionalText(entry->value()) : std::nullopt;
}

std::map<std::string, std::string> entriesOf(const Section& section) {
  std::map<std::string, std::string> entries;
  for (const SectionLine& line : section.lines) {
    if (line.kind == SectionLineKind::Entry) entries[line.key] = std::string(line.value());
  }
  return entries;
}

// Order, comments and blank lines play no part, because the entries are compared as sorted maps: a
// section that was merely rearranged counts as left alone.
bool sameEntries(const Section& a, const Section& b) { return entriesOf(a) == entriesOf(b); }

bool endsWithBlankLine(const Section& section) {
  return !section.lines.empty() && section.lines.back().kind == SectionLineKind::Blank;
}

std::string sectionName(const Section& section) {
  if (section.lines.empty() || section.lines.front().kind != SectionLineKind::Header) {
    return "the lines before the first section";
  }
  return "[" + trimControl(section.lines.front().body).substr(1);
}

// One line of a merged section, or a conflict standing for one.
struct Piece {
  SectionLineKind kind = SectionLineKind::Entry;
  std::string key;  // the entry's key; empty for other lines
  bool present = true;
  bool conflict = false;
  std::string text;       // the line, or the developer's side of a conflict
  std::string generated;  // the generator's side of a conflict
  std::string where;
  std::size_t offset = 0;  // where the line is in the developer's file
};

std::optional<std::size_t> pieceIndex(const std::vector<Piece>& pieces, const std::string& key) {
  auto found = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.key == key; });
  if (found == pieces.end()) return std::nullopt;
  return static_cast<std::size_t>(found - pieces.begin());
}

class SectionMerger {
 public:
  SectionMerger(std::string_view developerBytes, std::string lineEnd)
      : developerBytes_(developerBytes), out_(std::move(lineEnd)) {}

  // The generator's extra sections are first assigned to the developer section they follow, then
  // the developer's sections are taken in order, each with its assigned ones behind it. Counting
  // starts at 1 because section 0, the lines before the first header, has the key "" in both files
  // and so has its match.
  void mergeFile(const SectionFile& base, const SectionFile& dev, const SectionFile& gen) {
    std::vector<std::vector<std::size_t>> generatedAfter(dev.sections.size());
    for (std::size_t j = 1; j < gen.sections.size(); ++j) {
      const Section& g = gen.sections[j];
      if (dev.find(g.key) != nullptr) continue;
      const Section* b = base.find(g.key);
      if (b != nullptr && sameEntries(*b, g)) continue;  // the developer removed it
      generatedAfter[anchorOf(dev, gen, j)].push_back(j);
    }
    for (std::size_t i = 0; i < dev.sections.size(); ++i) {
      const Section& d = dev.sections[i];
      const Section* b = base.find(d.key);
      const Section* g = gen.find(d.key);
      // When g is null, an untouched section vanishes here, header included. An edited one is
      // still merged key by key: with A=1, B=2 in the base and A=1, B=3 from the developer, the
      // header stays, A goes and B becomes a conflict.
      if (g != nullptr || b == nullptr || !sameEntries(*b, d)) mergeSection(b, d, g);
      for (std::size_t j : generatedAfter[i]) writeGeneratedSection(base, gen, j, d);
    }
  }

  MergeResult finish() && { return std::move(out_).finish(); }

 private:
  // The developer's section after which the generator's j-th goes: the one that precedes it there.
  static std::size_t anchorOf(const SectionFile& dev, const SectionFile& gen, std::size_t j) {
    // Generated sections that the developer lacks are passed over. With [A] [N] [M] generated and
    // [A] [B] in the developer's file, N and M both land on A and come out as [A] [N] [M] [B],
    // since mergeFile collects them in ascending order.
    for (std::size_t k = j; k-- > 0;) {
      for (std::size_t i = 0; i < dev.sections.size(); ++i) {
        if (dev.sections[i].key == gen.sections[k].key) return i;
      }
    }
    return dev.sections.size() - 1;
  }

  // The subtraction has a meaning solely for views into developerBytes_; a view into the base or
  // the generated file would give a senseless number.
  std::size_t offsetOf(std::string_view developerPart) const {
    return static_cast<std::size_t>(developerPart.data() - developerBytes_.data());
  }

  // Where the section ends in the developer's file.
  std::size_t endOf(const Section& section) const {
    if (section.lines.empty()) return 0;
    return offsetOf(section.lines.back().text) + section.lines.back().text.size();
  }

  std::string wholeLine(std::string_view line) const {
    std::string text(line);
    if (text.empty() || text.back() != '\n') text += out_.lineEnd();
    return text;
  }

  // Keeps the developer's spelling of the key and the line end and swaps the value alone:
  // "Width=80" has valueStart 6, so with the value 100 it becomes "Width=100".
  std::string withValue(const SectionLine& line, std::string_view value) const {
    return std::string(line.body.substr(0, line.valueStart)) + std::string(value) + wholeLine(line.lineEnd());
  }

  void writeGeneratedSection(const SectionFile& base, const SectionFile& gen, std::size_t j, const Section& after) {
    const Section& g = gen.sections[j];
    std::string lines;
    for (const SectionLine& line : g.lines) lines += wholeLine(line.text);
    if (!out_.atLineStart()) out_.append(out_.lineEnd());
    // The blank line between two sections belongs to the earlier one. If the developer's section
    // lacks it but the section before this one in the generated file has it, it is added here so
    // that the new header stands apart.
    if (!endsWithBlankLine(after) && endsWithBlankLine(gen.sections[j - 1])) out_.append(out_.lineEnd());
    if (base.find(g.key) == nullptr) {
      out_.append(lines);
      return;
    }
    // mergeFile has already passed over sections equal to the base, so a section that the base
    // knows has been changed by the generator. The developer's side is empty.
    out_.conflictLines(lineOfOffset(developerBytes_, endOf(after)),
                       "section " + sectionName(g) + ": the developer removed it, the generator changed it", {}, lines);
  }

  Piece developerLine(const Section* b, const Section& d, const SectionLine& line, const Section* g) const {
    Piece piece{line.kind, {}, true, false, std::string(line.text), {}, {}, offsetOf(line.text)};
    if (line.kind != SectionLineKind::Entry) return piece;
    piece.key = line.key;
    const OptionalText genValue = entryValue(g, line.key);
    switch (pickThreeWay(entryValue(b, line.key), OptionalText(line.value()), genValue)) {
      case ThreeWayPick::Developer: break;
      case ThreeWayPick::Generated:
        // No generated value means that the generator removed the key. The piece is kept with
        // present false instead of being left out, because insertionPoint can still use it as an
        // anchor.
        piece.present = genValue.has_value();
        if (genValue) piece.text = withValue(line, *genValue);
        break;
      case ThreeWayPick::Conflict:
        piece.conflict = true;
        piece.text = wholeLine(line.text);
        piece.generated = genValue ? withValue(line, *genValue) : std::string();
        piece.where = "key " + trimControl(line.body.substr(0, line.valueStart - 1)) + " in " + sectionName(d);
        break;
    }
    return piece;
  }

  void mergeSection(const Section* b, const Section& d, const Section* g) {
    std::vector<Piece> pieces;
    for (const SectionLine& line : d.lines) pieces.push_back(developerLine(b, d, line, g));
    if (g != nullptr) {
      for (std::size_t j = 0; j < g->lines.size(); ++j) addGeneratedLine(pieces, b, d, *g, j);
    }
    for (const Piece& piece : pieces) {
      if (!piece.present) continue;
      if (!piece.conflict) {
        // The developer's last line may lack a line end; a key placed after it would otherwise be
        // joined to it, as in "B=2C=3".
        if (!out_.atLineStart()) out_.append(out_.lineEnd());
        out_.append(piece.text);
      } else {
        out_.conflictLines(lineOfOffset(developerBytes_, piece.offset), piece.where, piece.text, piece.generated);
      }
    }
  }

  // A key the generator has and the developer has not: added, or removed by the developer.
  void addGeneratedLine(std::vector<Piece>& pieces, const Section* b, const Section& d, const Section& g,
                        std::size_t j) const {
    const SectionLine& line = g.lines[j];
    if (line.kind != SectionLineKind::Entry || findEntry(&d, line.key) != nullptr) return;
    const OptionalText baseValue = entryValue(b, line.key);
    if (baseValue && *baseValue == line.value()) return;  // the developer removed it
    // A key that the base has, with another value, was removed on one side and changed on the
    // other, hence a conflict; without a base value it is a plain addition.
    Piece piece{line.kind, line.key, true, baseValue.has_value(), wholeLine(line.text), {}, {}, 0};
    if (piece.conflict) {
      piece.generated = std::move(piece.text);
      piece.text.clear();
      piece.where = "key " + trimControl(line.body.substr(0, line.valueStart - 1)) + " in " + sectionName(d) +
                    ": the developer removed it, the generator changed it";
    }
    std::size_t at = insertionPoint(pieces, g, j);
    piece.offset = at < pieces.size() ? pieces[at].offset : endOf(d);
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at), std::move(piece));
  }

  // After the entry that precedes it in the generated section, else before the one that follows
  // it, else after the section's last entry.
  static std::size_t insertionPoint(const std::vector<Piece>& pieces, const Section& g, std::size_t j) {
    for (std::size_t k = j; k-- > 0;) {
      if (g.lines[k].kind != SectionLineKind::Entry) continue;
      if (auto at = pieceIndex(pieces, g.lines[k].key)) return *at + 1;
    }
    for (std::size_t k = j + 1; k < g.lines.size(); ++k) {
      if (g.lines[k].kind != SectionLineKind::Entry) continue;
      if (auto at = pieceIndex(pieces, g.lines[k].key)) return *at;
    }
    // No other entry of the generated section is in the list. Stepping back over trailing blanks
    // and comments puts the key above the blank line that separates the sections; in a section
    // with just a header the result is 1, right below it.
    std::size_t at = pieces.size();
    while (at > 0 && (pieces[at - 1].kind == SectionLineKind::Blank || pieces[at - 1].kind == SectionLineKind::Comment)) {
      --at;
    }
    return at;
  }

  std::string_view developerBytes_;
  MarkedText out_;
};

}  // namespace

std::optional<MergeResult> mergeSections(std::string_view base, std::string_view developer,
                                         std::string_view generated) {
  const std::optional<SectionFile> baseFile = readSectionFile(base);
  const std::optional<SectionFile> developerFile = readSectionFile(developer);
  const std::optional<SectionFile> generatedFile = readSectionFile(generated);
  if (!baseFile || !developerFile || !generatedFile) return std::nullopt;
  SectionMerger merger(developer, lineEndOf(developer));
  merger.mergeFile(*baseFile, *developerFile, *generatedFile);
  return std::move(merger).finish();
}

}  // namespace vlm
