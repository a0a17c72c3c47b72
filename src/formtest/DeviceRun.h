#pragma once
// Runs the media data loop of one registered device in a thread of its own, through the
// scripted series of events, and waits until the loop returns.
#include <vector>

#include "ActionScript.h"
#include "PluginHost.h"

namespace vlm::formtest {

// False when a multiple-instance callback registered nothing. A loop that does not end within
// the time limit ends the process with status 1.
bool runDevice(RegisteredDevice& device, const std::vector<ScriptAction>& actions);

}  // namespace vlm::formtest
