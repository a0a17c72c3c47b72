/*
 * Shows a plugin's settings dialog on a HostSettings object and prints the values before and
 * after. When a plugin path is given, that library is first loaded, made to register its devices
 * and unloaded again, and the first device's default settings seed the object. Without the path
 * the dialog starts from an empty set.
 */
#include "DialogRun.h"

#include <cstdio>

#include "HostSettings.h"
#include "PluginHost.h"
#include "PluginLibrary.h"

namespace vlm::formtest {

namespace {

using GetDialogInfo = void(__stdcall*)(PluginDialogInfo* info);
using ShowDialog = bool(__stdcall*)(void* parentWindow, IPluginSettings* settings);

// The default device settings of the device that the plugin registers, copied into `settings`.
bool takePluginDefaults(const std::string& pluginPath, HostSettings& settings) {
  PluginLibrary plugin(pluginPath);
  if (plugin.entry() == nullptr) {
    std::fprintf(stderr, "PluginFormTest: %s\n", plugin.error().c_str());
    return false;
  }
  PluginHost host;
  plugin.entry()(&host, prPluginRegisterDevices);
  // Copied before unregistering, because the defaults belong to the local host and are gone on
  // return. With no device, or a device without defaults, `settings` stays empty and this is no
  // failure.
  if (!host.devices().empty() && host.devices().front().defaults != nullptr)
    settings.copyFrom(host.devices().front().defaults->deviceSettings());
  plugin.entry()(&host, prPluginUnregisterDevices);
  host.releaseAndCheckReferences();
  return plugin.unload();
}

}  // namespace

int runDialog(const std::string& dialogPath, const std::string& pluginPath) {
  HostSettings settings;
  if (!pluginPath.empty() && !takePluginDefaults(pluginPath, settings)) return 1;

  PluginLibrary dialog(dialogPath);
  const auto info = reinterpret_cast<GetDialogInfo>(dialog.function("GetPluginDialogInfo"));
  const auto show = reinterpret_cast<ShowDialog>(dialog.function("ShowPluginSettingsDialog"));
  if (info == nullptr || show == nullptr) {
    std::fprintf(stderr, "PluginFormTest: %s does not export GetPluginDialogInfo and ShowPluginSettingsDialog\n",
                 dialogPath.c_str());
    return 1;
  }
  std::printf("Loaded the dialog %s\n", dialogPath.c_str());
  PluginDialogInfo about{};
  info(&about);
  std::printf("GetPluginDialogInfo: framework %d, serial number %s, dialog %s\n", static_cast<int>(about.framework),
              toUtf8(about.pluginSerialNumber).c_str(), toUtf8(about.dialogName).c_str());
  std::printf("Settings before:\n%s", settings.describe("device").c_str());
  // Flushed before control passes to the library, so that the old values are on screen while the
  // dialog is open.
  std::fflush(stdout);
  const bool confirmed = show(nullptr, &settings);
  std::printf("ShowPluginSettingsDialog returned %s\nSettings after:\n%s", confirmed ? "true (confirmed)" : "false",
              settings.describe("device").c_str());
  // Checked while the dialog library is still loaded. The result is kept until the end so that the
  // unload is still tried; an imbalance alone also gives exit status 1.
  const bool balanced = settings.checkReferences("the settings (IPluginSettings)");
  if (!dialog.unload()) {
    std::fprintf(stderr, "PluginFormTest: %s\n", dialog.error().c_str());
    return 1;
  }
  std::printf("Unloaded the dialog\n");
  return balanced ? 0 : 1;
}

}  // namespace vlm::formtest
