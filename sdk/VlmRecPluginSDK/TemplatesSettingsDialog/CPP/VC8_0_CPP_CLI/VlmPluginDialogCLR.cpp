//
// {projectname}.cpp - settings dialog of the Velmorand recording plugin {pluginname} (Winforms)
//
// The host's setup loads this DLL to show the settings of the plugin device with the
// serial number {serialnumber}.
//
#include <VlmPluginDialog.h>
#include "PluginSettingsForm.h"

using namespace System::Windows::Forms;

//
// GetPluginDialogInfo - tells the host which plugin device the dialog configures
//
VLM_DIALOG_ENTRY void __stdcall GetPluginDialogInfo(PluginDialogInfo* info)
{
    info->framework          = VlmMediaPlugins::{frameworkType};
    info->pluginSerialNumber = L"{serialnumber}";
    info->dialogName         = L"{projectname}";
}

//
// ShowPluginSettingsDialog - shows the form modally; returns true when the user confirmed it
//
VLM_DIALOG_ENTRY bool __stdcall ShowPluginSettingsDialog(void* parentWindow, IPluginSettings* settings)
{
    {projectname}::PluginSettingsForm^ form = gcnew {projectname}::PluginSettingsForm(settings);
    // The host's window owns the modal form
    System::Windows::Forms::NativeWindow^ owner = gcnew System::Windows::Forms::NativeWindow();
    owner->AssignHandle(System::IntPtr(parentWindow));
    try
    {
        return form->ShowDialog(owner) == DialogResult::OK;
    }
    finally
    {
        owner->ReleaseHandle();
    }
}
