//
// VlmPluginDialog.h - the settings dialog of a plugin
//
// The host's setup loads the dialog DLL of a plugin, asks it with GetPluginDialogInfo which
// plugin device it configures and shows it with ShowPluginSettingsDialog. The record
// PluginDialogInfo is declared in VlmPluginInterfaces.h.
//
#ifndef VLM_PLUGIN_DIALOG_H
#define VLM_PLUGIN_DIALOG_H

#include "VlmPluginSettings.h"

// Entry functions of a dialog DLL, called by the host's setup
// (exported under their plain names as VLM_PLUGIN_ENTRY is: by DialogExports.def in Visual C++)
#ifndef VLM_DIALOG_ENTRY
#define VLM_DIALOG_ENTRY VLM_PLUGIN_ENTRY
#endif

// void __stdcall GetPluginDialogInfo(PluginDialogInfo* info);
// bool __stdcall ShowPluginSettingsDialog(void* parentWindow, IPluginSettings* settings);

#endif // VLM_PLUGIN_DIALOG_H
