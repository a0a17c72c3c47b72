#pragma once
// vlm-create generate: one create command, as the window's create button runs it.
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/Platform.h"

namespace vlm::cli {

struct GenerateOptions {
  std::string requestFile;  // "-" for standard input
  std::optional<std::string> compiler;
  std::optional<std::string> projectName;
  std::optional<std::string> projectDirectory;
  std::optional<std::string> pluginName;
  std::optional<std::string> serialNumber;
  // Each on/off pair: the later flag of the command line wins; neither keeps the request's value.
  std::optional<bool> dialog;
  std::optional<bool> plugin;
  std::optional<bool> dualStream;
  std::vector<std::string> localActions;
  std::vector<std::string> hookedActions;
  std::vector<std::string> deviceSettings;   // NAME=VALUE
  std::vector<std::string> channelSettings;  // NAME=VALUE
  std::vector<std::string> resolutions;      // WIDTHxHEIGHT
  bool dryRun = false;
  bool force = false;  // replace files the user changed
};

CLI::App* setupGenerateCommand(CLI::App& parent, GenerateOptions& options);

// 0 when every run completed without an error line, 1 otherwise, 3 when the run would replace
// files the user changed and --force was not given (nothing written); throws RequestError for a
// bad request before anything is written.
int runGenerateCommand(const GenerateOptions& options, Platform& platform);

}  // namespace vlm::cli
