//
// {projectname}.cpp - settings dialog of the Velmorand recording plugin {pluginname}
//
// The host's setup loads this DLL to show the settings of the plugin device with the
// serial number {serialnumber}.
//
#include <afxwin.h>
#include <VlmPluginDialog.h>
#include "PluginSettingsDialog.h"

//
// The application object of the dialog DLL
//
class CPluginDialogApp : public CWinApp
{
public:
    virtual BOOL InitInstance()
    {
        CWinApp::InitInstance();
        return TRUE;
    }
};

CPluginDialogApp theApp;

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
// ShowPluginSettingsDialog - shows the dialog modally; returns true when the user confirmed it
//
VLM_DIALOG_ENTRY bool __stdcall ShowPluginSettingsDialog(void* parentWindow, IPluginSettings* settings)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CPluginSettingsDialog dialog(settings, CWnd::FromHandle(static_cast<HWND>(parentWindow)));
    return dialog.DoModal() == IDOK;
}
