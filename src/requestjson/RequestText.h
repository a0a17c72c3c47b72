#pragma once
// The text of a request, read with bounds: a request is small, and a source without end (standard
// input that never closes, a device, a named pipe) or a text built to exhaust the reader is refused
// with a RequestError instead of taking the memory of the machine.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace vlm {

// The most bytes a request text may hold. Every field of a request with every action ticked is a
// few tens of kilobytes; the bound leaves room beyond any real request and keeps the memory the
// reader needs small (it needs at most a small multiple of the text).
inline constexpr std::size_t kLargestRequestText = std::size_t{1} << 20;  // 1 MiB
inline constexpr const char* kLargestRequestTextWords = "1 MiB";

// The most arrays and objects a request may nest one in another; a request needs three (the
// object, a list of rows, a row).
inline constexpr std::size_t kDeepestRequestNesting = 16;

// Reads the stream to its end, but never more than kLargestRequestText and one byte. Throws
// RequestError naming `name` when the text is larger or the read fails.
std::string readRequestStream(std::istream& in, const std::string& name);

// The request file at `path` (UTF-8): refused when it cannot be opened, is a directory, or is
// larger than the bound (a device or a named pipe is read up to the bound).
std::string readRequestFile(const std::string& path);

// Throws RequestError when the text is larger than kLargestRequestText, or nests arrays and
// objects deeper than kDeepestRequestNesting (strings are skipped; the text is not parsed).
void checkRequestTextBounds(std::string_view text);

}  // namespace vlm
