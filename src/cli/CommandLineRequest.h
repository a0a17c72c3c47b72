#pragma once
// The request a command of vlm-create works on, the same for generate and request.
#include <string>

#include "RequestFlags.h"
#include "base/Platform.h"
#include "request/ProjectRequest.h"

namespace vlm::cli {

// The start-up request, the keys of the request file over it (when one is named; "-" for
// standard input), and the flags over those. Throws RequestError for a file that cannot be read
// or parsed and for a flag whose value cannot be taken.
ProjectRequest commandLineRequest(const std::string& requestFile, const RequestFlags& flags,
                                  const Platform& platform);

}  // namespace vlm::cli
