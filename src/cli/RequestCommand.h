#pragma once
// vlm-create request: the start-up request as JSON, to edit and pass back with
// vlm-create generate --request FILE. A request file and the request field flags of generate
// apply to it as they do there, so a request can be made, changed and printed again.
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "RequestFlags.h"
#include "base/Platform.h"

namespace vlm::cli {

struct RequestOptions {
  std::string requestFile;  // "-" for standard input
  RequestFlags fields;
};

CLI::App* setupRequestCommand(CLI::App& parent, RequestOptions& options, bool withOptions);
int runRequestCommand(const RequestOptions& options, const Platform& platform, std::ostream& out);

}  // namespace vlm::cli
