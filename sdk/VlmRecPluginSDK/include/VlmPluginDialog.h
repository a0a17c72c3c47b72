//
// VlmPluginDialog.h - the settings dialog of a plugin
//
// The host's setup loads the dialog DLL of a plugin, asks it with GetPluginDialogInfo which
// plugin device it configures and shows it with ShowPluginSettingsDialog.
//
#ifndef VLM_PLUGIN_DIALOG_H
#define VLM_PLUGIN_DIALOG_H

#include "VlmPluginSettings.h"

// Entry functions of a dialog DLL, called by the host's setup
#ifndef VLM_DIALOG_ENTRY
#define VLM_DIALOG_ENTRY extern "C" __declspec(dllexport)
#endif

//
// \struct PluginDialogInfo
// \brief What a dialog DLL tells the host about itself
//
struct PluginDialogInfo
{
    VlmMediaPlugins::PluginFrameworkType framework;           // GUI framework of the dialog
    const wchar_t*                       pluginSerialNumber;  // Serial number of the device it configures
    const wchar_t*                       dialogName;          // Name of the dialog DLL
};

// void __stdcall GetPluginDialogInfo(PluginDialogInfo* info);
// bool __stdcall ShowPluginSettingsDialog(void* parentWindow, IPluginSettings* settings);

#endif // VLM_PLUGIN_DIALOG_H
