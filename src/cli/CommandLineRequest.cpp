/*
 * Layers the sources of a request from weakest to strongest. The order matters: flags applied
 * before the file would be overwritten by its keys.
 */
#include "CommandLineRequest.h"

#include "RequestFile.h"
#include "RequestJson.h"
#include "request/Startup.h"

namespace vlm::cli {

ProjectRequest commandLineRequest(const std::string& requestFile, const RequestFlags& flags,
                                  const Platform& platform) {
  ProjectRequest request = startupRequest(platform);
  if (!requestFile.empty()) applyRequestJson(readRequestText(requestFile), request);
  applyRequestFlags(flags, request);
  return request;
}

}  // namespace vlm::cli
