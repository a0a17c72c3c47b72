#pragma once
// What the window shows as a consequence of the request's values: the read-outs below the tabs, the
// captions of the project check boxes and of the create button, whether the button is offered and
// whether the GUI framework choice is shown. Computed from the request alone, so that the window
// only applies it.
#include <string>
#include <string_view>

#include "request/ProjectRequest.h"

namespace vlm {

struct ControlState {
  std::string compilerReadout;       // right of "COMPILER:"
  std::string pathReadout;           // right of "PATH:"
  std::string pluginProjectCaption;  // Create: "<project name>"
  std::string dialogProjectCaption;  // Create: "<project name>Dialog"
  std::string createCaption;
  bool createEnabled = false;
  bool frameworkVisible = false;

  friend bool operator==(const ControlState&, const ControlState&) = default;
};

// What the read-outs and the create button show before the first update.
inline constexpr std::string_view kReadoutBeforeUpdate = "#####";
inline constexpr std::string_view kCreateCaptionBeforeUpdate = "Create project";

// The create button's caption for the chosen project kinds; "-" when none is chosen.
std::string createCaptionFor(bool createPluginProject, bool createDialogProject);

ControlState computeControlState(const ProjectRequest& request);

// The serial number the plugin name field proposes when a key is released in it.
std::string serialNumberForPluginName(std::string_view pluginName);

}  // namespace vlm
