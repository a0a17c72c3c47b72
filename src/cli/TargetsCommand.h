#pragma once
// vlm-create targets: the ten compiler targets, for people or as JSON.
#include <ostream>

#include <CLI/CLI.hpp>

namespace vlm::cli {

struct TargetsOptions {
  bool json = false;
};

CLI::App* setupTargetsCommand(CLI::App& parent, TargetsOptions& options);
int runTargetsCommand(const TargetsOptions& options, std::ostream& out);

}  // namespace vlm::cli
