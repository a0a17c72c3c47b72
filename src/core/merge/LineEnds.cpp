/*
 * Tells a text's line ends apart by the byte before each line feed, and rewrites them all to one
 * style.
 */
#include "merge/LineEnds.h"

namespace vlm {

LineEndStyle lineEndStyleOf(std::string_view text) {
  bool lf = false;
  bool crLf = false;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
    (at > 0 && text[at - 1] == '\r' ? crLf : lf) = true;
    if (lf && crLf) return LineEndStyle::Mixed;
  }
  if (crLf) return LineEndStyle::CrLf;
  return lf ? LineEndStyle::Lf : LineEndStyle::None;
}

std::string lineEndOf(std::string_view text) { return lineEndStyleOf(text) == LineEndStyle::Lf ? "\n" : "\r\n"; }

std::string withLineEnds(std::string_view text, LineEndStyle style) {
  // Any style other than CrLf, None and Mixed included, writes LF.
  const std::string_view end = style == LineEndStyle::CrLf ? "\r\n" : "\n";
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  std::size_t lineBegin = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', lineBegin)) {
    // The test against lineBegin keeps `at - 1` from wrapping when the text starts with a line
    // feed. Only one CR is dropped: "a\r\r\n" keeps its first.
    const std::size_t lineEnd = at > lineBegin && text[at - 1] == '\r' ? at - 1 : at;
    out.append(text.substr(lineBegin, lineEnd - lineBegin));
    out.append(end);
    lineBegin = at + 1;
  }
  out.append(text.substr(lineBegin));
  return out;
}

}  // namespace vlm
