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

// True when the text reads as a decimal number (the empty text counts as one). The decimal
// separator is always the point.
bool IsFloatValue(std::string_view text);

// A setting name or string value as a string literal of the target language. A text that already
// holds the language's quote mark is taken as quoted by the developer and left unchanged; the
// other language's quote marks are turned into this language's.
std::string GetDelphiStringLiteral(std::string_view text);
std::string GetCppStringLiteral(std::string_view text);

// One write call per row whose name is not blank, each line ending with CR LF.
std::string GetSettingsAssignCode(const std::vector<GridRow>& rows, bool isDelphi,
                                  std::string_view variableName);

// One AddDefaultResolution call per row whose width and height are both not blank.
std::string GetResolutionsAssignCode(const std::vector<GridRow>& rows, bool isDelphi,
                                     std::string_view variableName);

}  // namespace vlm
