// The ANSI code page conversion: any bytes decode to well-formed text that encodes back to the
// same bytes, and any text (well-formed or not) encodes to one byte per character.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "base/CodePage.h"
#include "base/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // Bytes as a template file holds them.
  const std::string text = vlm::decodeAnsi(bytes);
  VLM_FUZZ_CHECK(vlm::isValidUtf8(text));
  VLM_FUZZ_CHECK(vlm::utf16Length(text) == bytes.size());
  VLM_FUZZ_CHECK(vlm::encodeAnsi(text) == bytes);

  // The same bytes as text a developer typed: never longer once encoded, and encoding is stable.
  const std::string encoded = vlm::encodeAnsi(bytes);
  VLM_FUZZ_CHECK(encoded.size() <= bytes.size());
  VLM_FUZZ_CHECK(vlm::encodeAnsi(vlm::decodeAnsi(encoded)) == encoded);
  if (vlm::isValidUtf8(bytes)) {
    VLM_FUZZ_CHECK(encoded.size() <= vlm::utf16Length(bytes));
    // A text without "?" that encodes without "?" held only characters of the code page.
    if (bytes.find('?') == std::string::npos && encoded.find('?') == std::string::npos) {
      VLM_FUZZ_CHECK(vlm::decodeAnsi(encoded) == bytes);
    }
  }
  return 0;
}
