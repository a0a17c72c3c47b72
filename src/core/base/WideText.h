#pragma once
// UTF-8, the text of the whole tool, and UTF-16, the text of the Windows API: converted at the
// edge, where a path, a variable or a name crosses to the system. Windows only.
#if defined(_WIN32)
#include <string>
#include <string_view>

namespace vlm {

// UTF-16 of a UTF-8 text; a malformed sequence becomes U+FFFD.
std::wstring widen(std::string_view utf8);

// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

// The path as the wide file calls take it. A path too long for the classic limit of 260 code
// units is given the "\\?\" form of its full path, which the system takes up to 32767 long.
std::wstring widePath(std::string_view utf8);

}  // namespace vlm
#endif  // _WIN32
