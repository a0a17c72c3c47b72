/*
 * Reads request text from a file or stream with a cap on its size, and scans text for size and
 * nesting before a parser sees it. Problems are thrown as RequestError. The file path leads into
 * the stream reader, while the bounds check stands apart and repeats the size test for text that
 * came another way.
 */
#include "RequestText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "RequestError.h"
#include "base/Utf8Path.h"

namespace vlm {
namespace {

[[noreturn]] void cannotRead(const std::string& name, const std::string& reason) {
  throw RequestError("cannot read the request file \"" + name + "\": " + reason);
}

std::string tooLargeReason() {
  return std::string("it is larger than the ") + kLargestRequestTextWords + " a request may hold";
}

}  // namespace

std::string readRequestStream(std::istream& in, const std::string& name) {
  std::string text;
  char buffer[64 * 1024];
  // One byte past the bound tells a text of exactly the bound from a larger one.
  while (text.size() <= kLargestRequestText) {
    // With the text exactly at the bound this asks for 1 byte more; if it arrives, the loop ends
    // and the size test below refuses the text.
    const std::size_t want = std::min(sizeof buffer, kLargestRequestText + 1 - text.size());
    in.read(buffer, static_cast<std::streamsize>(want));
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // A short last read also sets the fail state, so its bytes are appended before this test.
    if (!in) break;
  }
  if (in.bad()) cannotRead(name, "the read failed");
  if (text.size() > kLargestRequestText) cannotRead(name, tooLargeReason());
  return text;
}

std::string readRequestFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(utf8Path(path), error);
  if (error) cannotRead(path, error.message());
  // On some systems a directory opens as a stream and fails at the first read, with a less useful
  // reason.
  if (std::filesystem::is_directory(status)) cannotRead(path, "it is a directory");
  // Cleared so that a value left by an earlier call is not reported as the reason.
  errno = 0;
  std::ifstream in(utf8Path(path), std::ios::binary);
  if (!in) cannotRead(path, errno != 0 ? std::strerror(errno) : "it cannot be opened");
  return readRequestStream(in, path);
}

// Brackets inside strings do not count: {"a":"[["} reaches depth 1.
void checkRequestTextBounds(std::string_view text) {
  if (text.size() > kLargestRequestText) throw RequestError("request is refused: " + tooLargeReason());
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      if (c == '\\') ++at;  // the escaped character cannot end the string
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // A depth equal to the limit passes; the next opening bracket is refused.
      if (++depth > kDeepestRequestNesting) {
        throw RequestError("request nests arrays and objects deeper than " +
                           std::to_string(kDeepestRequestNesting) + " levels (at byte " + std::to_string(at) + ")");
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The depth test above keeps a stray closing bracket from wrapping the unsigned count; the
      // parser reports such text.
      --depth;
    }
  }
}

}  // namespace vlm
