#pragma once
// Default settings and resolutions: one typed write call per setting row and one call per
// resolution row, for the function that supplies the plugin's default settings.
#include <string>
#include <string_view>
#include <vector>

#include "request/ProjectRequest.h"

namespace vlm {

// "integer", "double" or "string": the type a setting value gets from its look.
std::string GetValueType(std::string_view text);

// Length of the hexadecimal prefix GetValueType reads at the start of the text ($, x, X, 0x, 0X),
// or 0.
std::size_t hexPrefixLength(std::string_view text);

// True when the text reads as a decimal number (the empty text counts as one). The decimal
// separator is always the point.
bool IsFloatValue(std::string_view text);

// A setting name or string value as a string literal of the target language. A text enclosed in
// the language's quote marks is the developer's own literal and stays as typed; one enclosed in
// the other language's quote marks gets this language's marks in their place, its inside as
// typed. Every other text is a value: escaped for the language and put between its quote marks
// (an apostrophe inside a C++ value, or a quotation mark inside a Delphi value, is a character of
// the value). This mends the older rule that took any text holding a quote mark as quoted, which
// wrote Bob's camera as Bob"s camera and C:\cams with a stray escape. A value longer than the 255
// characters of a Delphi literal is written as literals joined by " + "; a character outside
// Windows-1252 is written as a #$ code in Delphi and as a \x escape of a wide literal L"..." in C++.
std::string GetDelphiStringLiteral(std::string_view text);
std::string GetCppStringLiteral(std::string_view text);

// GetCppStringLiteral as a wide literal L"...", for code that hands strings on as wide ones (a
// literal that is wide already stays as it is).
std::string GetCppWideStringLiteral(std::string_view text);

// One write call per row whose name is not blank, each line ending with CR LF; an integer or
// double value as numberLiteral writes it (codegen/NumberLiterals.h).
std::string GetSettingsAssignCode(const std::vector<GridRow>& rows, bool isDelphi,
                                  std::string_view variableName);

// One AddDefaultResolution call per row whose width and height are both not blank.
std::string GetResolutionsAssignCode(const std::vector<GridRow>& rows, bool isDelphi,
                                     std::string_view variableName);

}  // namespace vlm
