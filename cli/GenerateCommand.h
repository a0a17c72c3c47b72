#pragma once
// vlm-create generate: one create command, as the window's create button runs it.
#include <string>

#include <CLI/CLI.hpp>

#include "RequestFlags.h"
#include "base/Platform.h"

namespace vlm::cli {

struct GenerateOptions {
  std::string requestFile;  // "-" for standard input
  RequestFlags fields;      // applied over the request file
  bool dryRun = false;
};

// The text of the request file, "-" for standard input. Throws RequestError when it cannot be read.
std::string readRequestText(const std::string& file);

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& options);

// 0 when every run completed without an error line, 1 otherwise; throws RequestError for a bad
// request before anything is written.
int runGenerateCommand(const GenerateOptions& options, Platform& platform);

}  // namespace vlm::cli
