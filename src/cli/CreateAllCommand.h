#pragma once
// vlm-create createall: the batch mode without a window. The twenty test projects of the window's
// "createall" start, written by the same sequence on a request with the start-up values.
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "CliHost.h"
#include "base/Platform.h"

namespace vlm::cli {

struct CreateAllOptions {
  // Replaces the batch's own test root (below VlmProjects, else below the home directory).
  std::optional<std::string> root;
};

CLI::App* setupCreateAllCommand(CLI::App& parent, CreateAllOptions& options);

// Runs all twenty projects, whatever fails on the way. 0 when no run logged an error line and no
// template directory was missing (as the host records), 1 otherwise. Throws RequestError, before
// anything is written, for an empty --root and when there is no root at all (no --root, and
// neither VlmProjects nor the home directory set).
int runCreateAllCommand(const CreateAllOptions& options, Platform& platform, CliHost& host);

}  // namespace vlm::cli
