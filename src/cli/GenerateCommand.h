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
  bool force = false;               // take the generator's side, keeping the developer's files as NAME.orig
  std::string conflicts = "refuse"; // "refuse" or "markers"
  bool diff = false;                // a unified diff of every file the run would change, on stdout
};

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& options, bool withOptions);

// 0 when every run completed without an error line, 1 otherwise, 3 when the run found files it
// would not merge or replace on its own (nothing written) or wrote conflict markers; 2 for a
// project record that cannot be read. Throws RequestError for a bad request before anything is
// written.
int runGenerateCommand(const GenerateOptions& options, Platform& platform);

}  // namespace vlm::cli
