/*
 * Derives what the window shows from one request, keeping nothing between calls. The create
 * button's caption is worked out first, because whether the button is enabled is read from it.
 */
#include "request/ControlState.h"

namespace vlm {

std::string createCaptionFor(bool createPluginProject, bool createDialogProject) {
  if (createPluginProject && createDialogProject) return "Create Plugin and Dialog";
  if (createPluginProject) return "Create Plugin";
  if (createDialogProject) return "Create Dialog Project Only";
  return "-";
}

// With no project kind chosen the caption is "-", so the button is disabled; another text for that
// case must change in both functions.
ControlState computeControlState(const ProjectRequest& request) {
  ControlState state;
  state.compilerReadout = request.compiler;
  state.pathReadout = request.projectDirectory;
  state.pluginProjectCaption = "Create: \"" + request.projectName + "\"";
  state.dialogProjectCaption = "Create: \"" + request.projectName + "Dialog\"";
  state.createCaption = createCaptionFor(request.createPluginProject, request.createDialogProject);
  state.createEnabled = state.createCaption != "-";
  state.frameworkVisible = request.createDialogProject;
  return state;
}

std::string serialNumberForPluginName(std::string_view pluginName) {
  return std::string(pluginName) + "Serial";
}

}  // namespace vlm
