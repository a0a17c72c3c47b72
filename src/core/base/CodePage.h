#pragma once
// The ANSI code page in which filled template files are read and written: Windows-1252.
// Every byte decodes to one character (the five bytes the code page leaves unassigned decode to
// the control characters of the same number), so decoding and encoding round-trip all 256 bytes.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace vlm {

// Decodes Windows-1252 bytes into UTF-8 text.
std::string decodeAnsi(std::string bytes);

// True when Windows-1252 holds the character.
bool isInAnsiCodePage(char32_t code);

// The first character of the UTF-8 text that Windows-1252 does not hold, if any.
std::optional<char32_t> characterOutsideAnsiCodePage(std::string_view text);

// True when every byte of the text is ASCII: the same in UTF-8 and in the code page.
bool isAsciiText(std::string_view text);

// Encodes UTF-8 text into Windows-1252 bytes; a character the code page cannot represent, and
// any byte that is not part of well-formed UTF-8, becomes "?".
std::string encodeAnsi(std::string text);

// Appends encodeAnsi(text) to `out`.
void appendAnsi(std::string& out, std::string_view text);

// The bytes of encodeAnsi(fillPlaceholders(decodeAnsi(bytes), values)), made without decoding:
// the bytes between the placeholders stay as they are, and each value is encoded in its place.
// The placeholders are ASCII, which reads the same in both encodings, and every byte round-trips.
// Throws GeneratedTextTooLarge when the result would be larger than kLargestGeneratedText.
std::string fillPlaceholdersInAnsi(std::string_view bytes, std::span<const PlaceholderValue> values);

}  // namespace vlm
