//---------------------------------------------------------------------------
// {projectname}.cpp - settings dialog of the Velmorand recording plugin {pluginname}
//
// The host's setup loads this DLL to show the settings of the plugin device with the
// serial number {serialnumber}.
//---------------------------------------------------------------------------
#include <vcl.h>
#include <windows.h>
#pragma hdrstop

#include <VlmPluginDialog.h>
#include "PluginDialogMain.h"
//---------------------------------------------------------------------------
USEFORM("PluginDialogMain.cpp", PluginSettingsForm);
//---------------------------------------------------------------------------
#pragma argsused
int WINAPI DllEntryPoint(HINSTANCE instance, unsigned long reason, void* reserved)
{
    return 1;
}
//---------------------------------------------------------------------------
// GetPluginDialogInfo - tells the host which plugin device the dialog configures
//
VLM_DIALOG_ENTRY void __stdcall GetPluginDialogInfo(PluginDialogInfo* info)
{
    info->framework          = VlmMediaPlugins::{frameworkType};
    info->pluginSerialNumber = L"{serialnumber}";
    info->dialogName         = L"{projectname}";
}
//---------------------------------------------------------------------------
// ShowPluginSettingsDialog - shows the form modally; returns true when the user confirmed it
//
VLM_DIALOG_ENTRY bool __stdcall ShowPluginSettingsDialog(void* parentWindow, IPluginSettings* settings)
{
    TPluginSettingsForm* form = new TPluginSettingsForm(static_cast<TComponent*>(0), settings);
    try
    {
        form->ParentWindow = static_cast<HWND>(parentWindow);
        return form->ShowModal() == mrOk;
    }
    __finally
    {
        delete form;
    }
}
//---------------------------------------------------------------------------
