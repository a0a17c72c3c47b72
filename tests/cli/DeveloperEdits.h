#pragma once
// What a developer and their IDE do to a generated project between two runs, as text edits:
// a line replaced, a text inserted, an XML project file or a [Section] option file saved again in
// the IDE's own layout. Lines keep their own line ends.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace vlm::test {

// The text's lines, each with its line end.
inline std::vector<std::string> linesWithEnds(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// How often the text holds this line (with its line end) as a whole line.
inline int lineCount(const std::string& text, const std::string& line) {
  int count = 0;
  for (const std::string& each : linesWithEnds(text)) count += each == line ? 1 : 0;
  return count;
}

// The lines of `earlier` that `later` no longer holds in the same order (a line not found is
// skipped, the search goes on after the last one found), leaving out blank lines and lines that
// hold `ignored` (the lines the generator changed).
inline std::vector<std::string> lostLines(const std::string& earlier, const std::string& later,
                                          const std::string& ignored) {
  const std::vector<std::string> laterLines = linesWithEnds(later);
  std::vector<std::string> lost;
  std::size_t at = 0;
  for (const std::string& line : linesWithEnds(earlier)) {
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    if (!ignored.empty() && line.find(ignored) != std::string::npos) continue;
    std::size_t found = at;
    while (found < laterLines.size() && laterLines[found] != line) ++found;
    if (found == laterLines.size()) {
      lost.push_back(line);
    } else {
      at = found + 1;
    }
  }
  return lost;
}

// The line that holds `marker`, with its line end; empty when no line does.
inline std::string lineHolding(const std::string& text, const std::string& marker) {
  for (const std::string& line : linesWithEnds(text)) {
    if (line.find(marker) != std::string::npos) return line;
  }
  return "";
}

// The text with its first `find` replaced; unchanged when it has none.
inline std::string replacedOnce(std::string text, const std::string& find, const std::string& replace) {
  const std::size_t at = text.find(find);
  if (at != std::string::npos) text.replace(at, find.size(), replace);
  return text;
}

namespace resave {

// Every line's indentation written otherwise: a tab as three spaces, a space as two.
inline std::string reindented(const std::string& text) {
  std::string out;
  bool indenting = true;
  for (char c : text) {
    if (indenting && (c == '\t' || c == ' ')) {
      out += c == '\t' ? "   " : "  ";
      continue;
    }
    indenting = c == '\n';
    out += c;
  }
  return out;
}

inline std::string currentIndent(const std::string& out) {
  const std::size_t start = out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1;
  std::size_t end = start;
  while (end < out.size() && (out[end] == ' ' || out[end] == '\t')) ++end;
  return out.substr(start, end - start);
}

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One start tag (text[at] is its '<') written with its attributes in the opposite order, one a
// line below the tag's indentation; returns where the tag ends.
inline std::size_t rewriteStartTag(const std::string& text, std::size_t at, const std::string& newline,
                                   std::string& out) {
  std::size_t i = at + 1;
  while (i < text.size() && !isBlank(text[i]) && text[i] != '/' && text[i] != '>') ++i;
  const std::string name = text.substr(at + 1, i - at - 1);
  std::vector<std::pair<std::string, std::string>> attributes;  // name, quoted value
  std::string close;
  while (i < text.size()) {
    while (isBlank(text[i])) ++i;
    if (text[i] == '/' || text[i] == '>') {
      close = text[i] == '/' ? "/>" : ">";
      i += close.size();
      break;
    }
    const std::size_t nameStart = i;
    while (text[i] != '=' && !isBlank(text[i])) ++i;
    const std::string attribute = text.substr(nameStart, i - nameStart);
    while (text[i] != '\'' && text[i] != '"') ++i;
    const std::size_t valueEnd = text.find(text[i], i + 1);
    attributes.emplace_back(attribute, text.substr(i, valueEnd + 1 - i));
    i = valueEnd + 1;
  }
  const std::string indent = currentIndent(out);
  out += "<" + name;
  for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
    out += newline + indent + "    " + it->first + "=" + it->second;
  }
  out += close;
  return i;
}

}  // namespace resave

// An XML file as another IDE saves it again: each start tag's attributes in the opposite order,
// one a line, and every line indented otherwise. Comments, declarations and texts stay.
inline std::string resavedXml(const std::string& original) {
  const std::string text = resave::reindented(original);
  const std::string newline = text.find("\r\n") == std::string::npos ? "\n" : "\r\n";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<' && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
      i = resave::rewriteStartTag(text, i, newline, out);
    } else {
      out += text[i++];
    }
  }
  return out;
}

// A [Section] key=value file as another IDE saves it again: the sections in the opposite order,
// no blank lines between them.
inline std::string resavedSections(const std::string& text) {
  const std::string newline = text.find("\r\n") == std::string::npos ? "\n" : "\r\n";
  std::vector<std::string> sections;
  for (const std::string& line : linesWithEnds(text)) {
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    if (line[0] == '[' || sections.empty()) sections.emplace_back();
    sections.back() += line.ends_with('\n') ? line : line + newline;
  }
  std::string out;
  for (auto it = sections.rbegin(); it != sections.rend(); ++it) out += *it;
  return out;
}

}  // namespace vlm::test
