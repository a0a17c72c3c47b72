#pragma once
// Texts of the test host: the SDK's UTF-16 texts to UTF-8 for printing and back.
#include <string>
#include <string_view>

#include "SdkInterfaces.h"

namespace vlm::formtest {

using WideText = std::basic_string<VlmChar>;

std::string toUtf8(const VlmChar* text);
WideText fromUtf8(std::string_view text);
// A copy of a text of the plugin; empty for a null pointer.
inline WideText textOf(const VlmChar* text) { return text == nullptr ? WideText() : WideText(text); }

}  // namespace vlm::formtest
