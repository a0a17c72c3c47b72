/*
 * Builds and inspects UTF-8 texts byte by byte: joining lines, trimming, replacing, filling
 * placeholders, comparing without ASCII case and decoding. Placeholder filling goes through one
 * scanner, walkPlaceholders, which hands stretches of text and matches to callbacks in order, so
 * the callers decide what is built. Replacements that can grow a text check the coming size before
 * they append, and throw instead of building past the limit. Validation rests on the decoder,
 * which reports a malformed sequence as length zero. The functions share no state.
 */
#include "base/Text.h"

#include <algorithm>
#include <functional>

namespace vlm {

namespace {

// The size of the lines with a line end after each.
std::size_t joinedSize(const std::vector<std::string_view>& lines) {
  std::size_t size = 0;
  for (std::string_view line : lines) size += line.size() + kCrLf.size();
  return size;
}

}  // namespace

std::string joinCrLf(const std::vector<std::string_view>& lines) {
  std::string out;
  // The exact size, so the text is built in a single allocation.
  out.reserve(joinedSize(lines));
  for (std::string_view line : lines) {
    out += line;
    out += kCrLf;
  }
  return out;
}

std::string joinCrLfOpen(const std::vector<std::string_view>& lines) {
  std::string out;
  // Room for one line end more than is used, since the last line gets none.
  out.reserve(joinedSize(lines));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line end goes before each line but the first: "a" and "b" give "a", CR LF, "b", and a
    // single line stays bare.
    if (i > 0) out += kCrLf;
    out += lines[i];
  }
  return out;
}

// Counts lead bytes and skips the rest, without checking that the text is well-formed. "a" (1
// byte), "é" (2 bytes) and U+1F600 (4 bytes, lead F0) give 1 + 1 + 2 = 4 units.
std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += (c >= 0xF0) ? 2 : 1;      // four-byte sequences need a surrogate pair
  }
  return units;
}

namespace {
// Where char is signed, bytes from 0x80 up are negative; without the cast they would count as
// blank and trimming would eat into UTF-8 characters.
bool isControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string trimControl(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isControlOrBlank(text[begin])) ++begin;
  while (end > begin && isControlOrBlank(text[end - 1])) --end;
  // For a text that is all blank, begin has reached end and the result is empty.
  return std::string(text.substr(begin, end - begin));
}

bool isBlank(std::string_view text) {
  // An empty text is blank, as all_of holds for an empty range.
  return std::all_of(text.begin(), text.end(), isControlOrBlank);
}

void checkGeneratedSize(std::size_t size) {
  // A size of exactly the limit still passes.
  if (size > kLargestGeneratedText) throw GeneratedTextTooLarge();
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position without moving pos forward, and the loop
  // below would not end.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (;;) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    // Copies the untouched stretch before the match. The size check that follows is needed only
    // when the replacement is longer than what it replaces, since otherwise the result cannot
    // outgrow the input.
    out.append(text, pos, hit - pos);
    // What is built so far and what is still to come must fit.
    if (to.size() > from.size()) checkGeneratedSize(out.size() + to.size() + (text.size() - hit - from.size()));
    out += to;
    // The search goes on in the source after the match, so matches do not overlap: "aaa" with "aa"
    // replaced by "b" gives "ba".
    pos = hit + from.size();
  }
  out.append(text, pos, std::string_view::npos);
  return out;
}

void replaceAllIn(std::string& text, std::string_view from, std::string_view to) {
  // With no match the text keeps its buffer and nothing is copied.
  if (from.empty() || text.find(from) == std::string::npos) return;
  text = replaceAll(text, from, to);
}

void walkPlaceholders(std::string_view text, std::span<const std::string_view> placeholders,
                      const std::function<void(std::string_view)>& onText,
                      const std::function<void(std::size_t, std::size_t)>& onPlaceholder) {
  // Matches are tried at "{" alone, so a placeholder must begin with one to be found.
  std::size_t longest = 0;
  for (const std::string_view placeholder : placeholders) longest = std::max(longest, placeholder.size());
  // The placeholder that matches at `at`, if any. Only the text up to the longest placeholder is
  // looked at, so that a text full of "{" stays linear.
  auto placeholderAt = [&](std::size_t at) -> std::size_t {
    const std::string_view rest = text.substr(at, longest);
    // The first match in list order wins, so when one placeholder is the beginning of another,
    // their order decides.
    for (std::size_t index = 0; index < placeholders.size(); ++index) {
      const std::string_view placeholder = placeholders[index];
      // The character after the brace decides most comparisons without a call.
      if (placeholder.empty() || (rest.size() > 1 && placeholder.size() > 1 && rest[1] != placeholder[1])) continue;
      if (rest.starts_with(placeholder)) return index;
    }
    return placeholders.size();
  };
  // pos is where the text not yet handed out begins, at where the search stands. With the
  // placeholder "{n}", the text "a{b}{n}" fails at 1, matches at 4, hands out "a{b}", then index 0
  // with a rest of 0.
  std::size_t pos = 0;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at)) {
    const std::size_t index = placeholderAt(at);
    if (index == placeholders.size()) {
      // Only the search moves on; the brace stays in the stretch that starts at pos.
      ++at;
      continue;
    }
    if (at > pos) onText(text.substr(pos, at - pos));
    at += placeholders[index].size();
    onPlaceholder(index, text.size() - at);
    pos = at;
  }
  if (pos < text.size()) onText(text.substr(pos));
}

std::string fillPlaceholders(std::string_view text, std::span<const PlaceholderValue> values) {
  return fillPlaceholdersWith(text, values, [](std::string& out, std::string_view value) { out += value; });
}

std::string fillPlaceholdersWith(std::string_view text, std::span<const PlaceholderValue> values,
                                 void (*appendValue)(std::string& out, std::string_view value)) {
  std::vector<std::string_view> placeholders;
  placeholders.reserve(values.size());
  // Room for every value once: a value of a few hundred kilobytes then goes in without the text
  // being moved to a larger buffer half-way.
  std::size_t valuesSize = 0;
  for (const PlaceholderValue& row : values) {
    // Kept in the order of `values`, so that the index from the walk finds the value as well.
    placeholders.push_back(row.placeholder);
    valuesSize += row.value.size();
  }
  std::string out;
  out.reserve(text.size() + valuesSize);
  walkPlaceholders(
      text, placeholders, [&](std::string_view part) { out += part; },
      [&](std::size_t index, std::size_t restSize) {
        // Adds up what is built, this value and the source text still to come, before anything is
        // appended.
        checkGeneratedSize(out.size() + values[index].value.size() + restSize);
        appendValue(out, values[index].value);
      });
  return out;
}

std::string fillPlaceholders(std::string_view text, std::initializer_list<PlaceholderValue> values) {
  return fillPlaceholders(text, std::span<const PlaceholderValue>(values.begin(), values.size()));
}

namespace {
// Unlike std::tolower this depends on no locale and leaves the bytes of multi-byte characters
// alone.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string toUpperAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), upperAscii);
  return out;
}

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string toLowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

bool containsIgnoreAsciiCase(std::string_view text, std::string_view part) {
  const auto same = [](char x, char y) { return lowerAscii(x) == lowerAscii(y); };
  // In an empty text, an empty part is found at begin, which is also end, so it needs the test of
  // its own.
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end() || part.empty();
}

// `pos` must lie inside the text, as it is read unchecked. `code` may have been changed even when
// the result is 0.
std::size_t decodeUtf8At(std::string_view text, std::size_t pos, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  // 80 to BF are continuation bytes, C0 and C1 could only begin overlong forms, and F5 and up lie
  // beyond U+10FFFF.
  const std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || pos + length > text.size()) return 0;
  // Takes the payload bits of the lead byte; each continuation byte then adds six. E2 82 AC gives
  // 2, then 0x82, then 0x20AC.
  code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[pos + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // The smallest code that needs this length; anything below is overlong, as E0 80 80, which
  // decodes to 0.
  const char32_t minimum = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool isValidUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length) {
    length = decodeUtf8At(text, pos, code);
    // Leaving here also keeps the loop from standing still on a length of zero.
    if (length == 0) return false;
  }
  return true;
}

}  // namespace vlm
