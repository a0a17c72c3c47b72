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
  bool force = false;  // replace files the user changed
};

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& options);

// 0 when every run completed without an error line, 1 otherwise, 3 when the run would replace
// files the user changed and --force was not given (nothing written); throws RequestError for a
// bad request before anything is written.
int runGenerateCommand(const GenerateOptions& options, Platform& platform);

}  // namespace vlm::cli
