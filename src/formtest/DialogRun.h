#pragma once
// The dialog mode of the test host: loads a plugin's settings dialog library as the server's
// setup does, asks it which device it configures (GetPluginDialogInfo) and shows it
// (ShowPluginSettingsDialog) on the default settings of that device, which the plugin library,
// when given, registers; prints the settings before and after.
#include <string>

namespace vlm::formtest {

// Exit status: 0 when the dialog was shown (confirmed or cancelled), 1 when the dialog or the
// plugin library failed.
int runDialog(const std::string& dialogPath, const std::string& pluginPath);

}  // namespace vlm::formtest
