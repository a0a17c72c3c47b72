#pragma once
// A UTF-8 path text as a std::filesystem::path. Built from a std::string, a path reads the bytes
// in the system's narrow encoding, which on Windows is the ANSI code page, not UTF-8.
#include <filesystem>
#include <string_view>

namespace vlm {

inline std::filesystem::path utf8Path(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace vlm
