#pragma once
// The flags for the request's fields, one per field, shared by the generate and request
// commands. They apply over the request file: a given flag replaces its field, the action and
// grid flags add to the file's lists.
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "request/ProjectRequest.h"

namespace vlm::cli {

struct RequestFlags {
  std::optional<std::string> compiler;  // display name, key or batch key, any letter case
  std::optional<std::string> framework;
  std::optional<std::string> projectName;
  std::optional<std::string> projectDirectory;
  std::optional<std::string> dllDirectory;
  std::optional<std::string> pluginName;
  std::optional<std::string> serialNumber;
  std::optional<std::string> category;
  std::optional<std::string> description;
  std::optional<std::string> videoChannels;
  std::optional<std::string> inputChannels;
  std::optional<std::string> outputChannels;
  std::optional<int> instanceMode;
  // Each on/off pair: the later flag of the command line wins; neither keeps the request's value.
  std::optional<bool> dialog;
  std::optional<bool> plugin;
  std::optional<bool> dualStream;
  // Added to the request file's lists; a clear flag empties the file's list first.
  std::vector<std::string> localActions;
  std::vector<std::string> hookedActions;
  bool clearLocalActions = false;
  bool clearHookedActions = false;
  std::vector<std::string> deviceSettings;   // NAME=VALUE
  std::vector<std::string> channelSettings;  // NAME=VALUE
  std::vector<std::string> resolutions;      // WIDTHxHEIGHT
};

// Adds the flags, and the list of request file keys at the end of the command's help.
void addRequestFlags(CLI::App& command, RequestFlags& flags);

// Puts the flags' values into the request. Throws RequestError for a compiler that names no row
// and for a setting or resolution not of its NAME=VALUE or WIDTHxHEIGHT form or with a half
// blank.
void applyRequestFlags(const RequestFlags& flags, ProjectRequest& request);

}  // namespace vlm::cli
