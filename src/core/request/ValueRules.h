#pragma once
// Values that the main source writes into code: setting names and values, resolutions and
// channel counts. Each check returns why the generated code would not take the value, or
// nothing when it would. A reason reads on after the value, e.g. "is empty: ...".
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

// Whether the text is one string literal of the language (C++: "..." pieces with backslash
// escapes, blanks between pieces; Delphi: '...' pieces with doubled apostrophes and #n codes).
std::optional<std::string> stringLiteralProblem(std::string_view literal, bool isDelphi);

// A setting name: it is written as a string literal.
std::optional<std::string> settingNameProblem(std::string_view name, bool isDelphi);

// A setting value: written as a number literal of the language when it looks like a number (only a
// number without a clear value is refused, see codegen/NumberLiterals.h), else as a string literal.
std::optional<std::string> settingValueProblem(std::string_view value, bool isDelphi);

// A width or height in pixels: a whole number from 1 to kLargestResolution.
inline constexpr long kLargestResolution = 65535;
std::optional<std::string> resolutionProblem(std::string_view text);

// A number of channels: a whole number from 0 to kLargestChannelCount, without leading zeros
// (the window's spinner range; the field holds two characters).
inline constexpr long kLargestChannelCount = 99;
std::optional<std::string> channelCountProblem(std::string_view text);

}  // namespace vlm
