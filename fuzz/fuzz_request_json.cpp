// The request reader of vlm-create: any text is either a request or refused with a RequestError
// (exit status 2); no other exception, no crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RequestError.h"
#include "RequestJson.h"
#include "RequestValidation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vlm::ProjectRequest request;
  try {
    vlm::applyRequestJson(text, request);
    vlm::cli::validateRequest(request);
  } catch (const vlm::cli::RequestError&) {
    // refused, as a bad request must be
  }
  return 0;
}
