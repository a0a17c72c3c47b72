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
    // The host's window owns the modal form: the library's application window stands in for it
    // while the form is shown (a form with a ParentWindow would be a child window, not a dialog)
    const HWND oldHandle = Application->Handle;
    Application->Handle = static_cast<HWND>(parentWindow);
    TPluginSettingsForm* form = new TPluginSettingsForm(static_cast<TComponent*>(0), settings);
    try
    {
        return form->ShowModal() == mrOk;
    }
    __finally
    {
        delete form;
        Application->Handle = oldHandle;
    }
}
//---------------------------------------------------------------------------
