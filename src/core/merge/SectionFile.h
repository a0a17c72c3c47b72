#pragma once
// A file of [Section] lines, each followed by key=value lines (the option files of the Borland
// IDEs), read line by line with every line's bytes kept.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

enum class SectionLineKind { Blank, Comment, Header, Entry };

struct SectionLine {
  SectionLineKind kind = SectionLineKind::Blank;
  std::string_view text;  // the whole line, its line end included
  std::string_view body;  // the line without its line end
  std::string key;        // Entry: the key, ASCII lower case; the n-th repetition gets "#n"
  std::size_t valueStart = 0;  // Entry: where the value begins in `body`

  std::string_view value() const { return body.substr(valueStart); }
  std::string_view lineEnd() const { return text.substr(body.size()); }
};

struct Section {
  std::string key;                 // the name in ASCII lower case ("" for the lines before the
                                   // first header); the n-th repetition gets "#n"
  std::vector<SectionLine> lines;  // the header (when it has one) and every line up to the next
};

struct SectionFile {
  std::vector<Section> sections;  // the first holds the lines before the first header
  const Section* find(const std::string& key) const;
};

// The file, or nothing when it is not of that shape: a line that is none of blank, comment
// (";"), "[Name]" and "key=value", anything but blanks and comments before the first header, or
// no header at all.
std::optional<SectionFile> readSectionFile(std::string_view bytes);

}  // namespace vlm
