// Reads [Section] key=value files line by line.
#include "merge/SectionFile.h"

#include <algorithm>
#include <map>

#include "base/Text.h"

namespace vlm {

// The key must be spelled as stored: lower case, with "#2" and so on for a repeated header. The
// pointer goes into `sections` and holds only while that vector is unchanged.
const Section* SectionFile::find(const std::string& key) const {
  auto found = std::find_if(sections.begin(), sections.end(), [&](const Section& s) { return s.key == key; });
  return found == sections.end() ? nullptr : &*found;
}

namespace {

// Keeps repeated names apart by order of appearance: the first "name" stays as it is, the second
// becomes "name#2".
std::string numbered(const std::string& key, std::map<std::string, int>& seen) {
  const int n = ++seen[key];
  return n == 1 ? key : key + "#" + std::to_string(n);
}

// The line's kind and key; false when it is none of the known kinds.
bool classify(SectionLine& line) {
  const std::string_view body = line.body;
  const std::size_t first = body.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    line.kind = SectionLineKind::Blank;
    return true;
  }
  if (body[first] == ';') {
    line.kind = SectionLineKind::Comment;
    return true;
  }
  const std::size_t last = body.find_last_not_of(" \t");
  // Blanks around the brackets are allowed, but text after the closing one makes this fail. A lone
  // "[" fails too, as its last character is no "]".
  if (body[first] == '[' && body[last] == ']') {
    line.kind = SectionLineKind::Header;
    line.key = toLowerAscii(body.substr(first + 1, last - first - 1));
    return true;
  }
  const std::size_t equals = body.find('=');
  if (equals == std::string_view::npos || isBlank(body.substr(0, equals))) return false;
  line.kind = SectionLineKind::Entry;
  line.key = toLowerAscii(trimControl(body.substr(0, equals)));
  // An offset into `body`: for "Name=App" it is 5, and blanks after the equals sign stay in the
  // value.
  line.valueStart = equals + 1;
  return true;
}

}  // namespace

std::optional<SectionFile> readSectionFile(std::string_view bytes) {
  SectionFile file;
  // The first section has no header; it takes the blank and comment lines before the first one.
  file.sections.emplace_back();
  std::map<std::string, int> sectionsSeen;
  std::map<std::string, int> keysSeen;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t newline = bytes.find('\n', pos);
    const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
    SectionLine line;
    line.text = bytes.substr(pos, end - pos);
    line.body = line.text.substr(0, line.text.size() - (line.text.ends_with("\r\n") ? 2 : line.text.ends_with('\n') ? 1 : 0));
    pos = end;
    if (!classify(line)) return std::nullopt;
    if (line.kind == SectionLineKind::Header) {
      file.sections.push_back(Section{numbered(line.key, sectionsSeen), {}});
      // Keys are counted per section, so the same key in two sections gets no number.
      keysSeen.clear();
    } else if (line.kind == SectionLineKind::Entry) {
      // A size of 1 means no header has been read yet, and an entry there rejects the whole file.
      if (file.sections.size() == 1) return std::nullopt;
      line.key = numbered(line.key, keysSeen);
    }
    file.sections.back().lines.push_back(std::move(line));
  }
  // Empty input and files of only blanks and comments end here.
  if (file.sections.size() == 1) return std::nullopt;
  return file;
}

}  // namespace vlm
