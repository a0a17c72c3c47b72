// The request reader of vlm-create: any text is either a request or refused with a RequestError
// (exit status 2); no other exception, no crash. The bounds hold whatever the text: nothing larger
// than a request may be, and nothing nested deeper than a request may nest, is ever accepted, and
// a stream is never read past the bound.
//
// Inputs are small (libFuzzer's default length), so the first byte may ask for the rest to be
// repeated past the bound of a request: "R" repeats it as it is, "N" nests it one level deeper
// per repetition.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "RequestError.h"
#include "RequestJson.h"
#include "RequestText.h"
#include "RequestValidation.h"

namespace {

// A system without environment, files or names: the validation asks it where the SDK is.
class EmptyPlatform final : public vlm::Platform {
 public:
  std::optional<std::string> environmentVariable(const std::string&) const override { return std::nullopt; }
  std::string programDirectory() const override { return "/opt/Velmorand/VlmRecPluginSDK/Bin"; }
  std::optional<std::string> computerName() const override { return "PC1"; }
  std::optional<std::string> userName() const override { return "alice"; }
  std::vector<std::string> listDirectory(const std::string&) const override { return {}; }
  bool directoryExists(const std::string&) const override { return false; }
  bool fileExists(const std::string&) const override { return false; }
  bool createDirectory(const std::string&) override { return false; }
  std::optional<std::string> readFile(const std::string&) const override { return std::nullopt; }
  bool writeFile(const std::string&, std::string_view) override { return false; }
  bool copyFile(const std::string&, const std::string&) override { return false; }
  bool removeLeftoverFile(const std::string&) override { return false; }
};

// The deepest nesting of arrays and objects outside strings, as the bound counts it.
std::size_t nestingOf(const std::string& text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      if (c == '\\') ++at;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::string inputText(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (text.empty() || (text[0] != 'R' && text[0] != 'N')) return text;
  const std::string piece = text.substr(1);
  if (piece.empty()) return text;
  std::string out;
  const std::size_t target = vlm::kLargestRequestText + 2 * piece.size();
  if (text[0] == 'R') {
    while (out.size() < target) out += piece;
    return out;
  }
  std::string opening, closing;
  while (opening.size() + closing.size() < target) {
    opening += '[' + piece;
    closing += ']';
  }
  return "{\"localActions\": " + opening + closing + "}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = inputText(data, size);

  std::istringstream stream(text);
  try {
    const std::string read = vlm::readRequestStream(stream, "fuzz");
    VLM_FUZZ_CHECK(read == text && read.size() <= vlm::kLargestRequestText);
  } catch (const vlm::RequestError&) {
    VLM_FUZZ_CHECK(text.size() > vlm::kLargestRequestText);
    VLM_FUZZ_CHECK(stream.tellg() == static_cast<std::streamoff>(vlm::kLargestRequestText + 1));
  }

  vlm::ProjectRequest request;
  static EmptyPlatform platform;
  bool parsed = false;
  try {
    vlm::applyRequestJson(text, request);
    parsed = true;
    vlm::cli::validateRequest(request, platform);
  } catch (const vlm::cli::RequestError&) {
    // refused, as a bad request must be
  }
  if (parsed) VLM_FUZZ_CHECK(text.size() <= vlm::kLargestRequestText && nestingOf(text) <= vlm::kDeepestRequestNesting);
  return 0;
}
