#pragma once
// Text helpers shared by the whole core. Texts are UTF-8 encoded std::string; lengths that the
// generated code counts (alignment, padding) are counts of UTF-16 code units.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// Carriage return and line feed: the line end of everything the tool generates.
inline constexpr std::string_view kCrLf = "\r\n";

// Joins lines, each followed by CR LF.
std::string joinCrLf(const std::vector<std::string_view>& lines);

// Joins lines with CR LF between them; the last line gets none (the text it lands in has it).
std::string joinCrLfOpen(const std::vector<std::string_view>& lines);

// Number of UTF-16 code units the UTF-8 text occupies (a character outside the BMP counts two).
std::size_t utf16Length(std::string_view text);

// Removes leading and trailing characters whose code is 32 or less.
std::string trimControl(std::string_view text);

// True when nothing is left after trimControl.
bool isBlank(std::string_view text);

// The largest text a replacement may build: one generated file is at most 64 MiB. A large value
// named in many places of a template could otherwise make a file of gigabytes.
inline constexpr std::size_t kLargestGeneratedText = std::size_t{64} << 20;

// Thrown by a replacement whose result would be larger than kLargestGeneratedText.
class GeneratedTextTooLarge : public std::length_error {
 public:
  GeneratedTextTooLarge() : std::length_error("the generated file would be larger than 64 MiB") {}
};

// Throws GeneratedTextTooLarge when a text of `size` bytes is larger than kLargestGeneratedText.
void checkGeneratedSize(std::size_t size);

// Replaces every occurrence of `from` by `to`, left to right, without re-scanning inserted text.
// An empty `from` changes nothing. Linear in the size of the text. Throws GeneratedTextTooLarge
// when the result would be larger than kLargestGeneratedText.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// In-place form of replaceAll.
void replaceAllIn(std::string& text, std::string_view from, std::string_view to);

// One placeholder ("{name}", braces included) and the text that takes its place.
struct PlaceholderValue {
  std::string_view placeholder;
  std::string_view value;
};

// Fills every placeholder of the list in one pass over the text, left to right: each occurrence
// is replaced by its value, matching letter case exactly, and an inserted value is never scanned
// again, so a value that holds the text of a placeholder arrives as typed. Text in braces that is
// no placeholder of the list stays as it is. Linear in the size of the text and of the result.
// Throws GeneratedTextTooLarge when the result would be larger than kLargestGeneratedText.
std::string fillPlaceholders(std::string_view text, std::span<const PlaceholderValue> values);
std::string fillPlaceholders(std::string_view text, std::initializer_list<PlaceholderValue> values);

// fillPlaceholders with each value put in its place by `appendValue` (in an encoding of its own,
// say), which appends it to the text made so far.
std::string fillPlaceholdersWith(std::string_view text, std::span<const PlaceholderValue> values,
                                 void (*appendValue)(std::string& out, std::string_view value));

// The one pass under fillPlaceholders: onText(part) for each stretch of text between
// placeholders, onPlaceholder(index, restSize) for each placeholder found (its index in
// `placeholders`, and the size of the text after it), left to right.
void walkPlaceholders(std::string_view text, std::span<const std::string_view> placeholders,
                      const std::function<void(std::string_view)>& onText,
                      const std::function<void(std::size_t, std::size_t)>& onPlaceholder);

// An ASCII decimal digit (0-9).
inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// An ASCII hexadecimal digit (0-9, a-f, A-F).
inline bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The value of an ASCII hexadecimal digit, or -1 for any other character.
inline int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Comparison of ASCII letters without regard to case; other bytes compare exactly.
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);

// ASCII lower-case copy; other bytes stay as they are.
std::string toLowerAscii(std::string_view text);

// An ASCII letter in upper case, and an upper-case copy of a text; other bytes stay as they are.
char upperAscii(char c);
std::string toUpperAscii(std::string_view text);

bool containsIgnoreAsciiCase(std::string_view text, std::string_view part);

// Decodes the UTF-8 sequence that starts at `pos` into `code`; returns its length in bytes, or 0
// when it is malformed (overlong, a surrogate, beyond U+10FFFF, cut short).
std::size_t decodeUtf8At(std::string_view text, std::size_t pos, char32_t& code);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

}  // namespace vlm
