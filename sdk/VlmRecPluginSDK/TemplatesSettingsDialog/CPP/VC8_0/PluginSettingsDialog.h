//
// PluginSettingsDialog.h - the settings dialog of {projectname}
//
#pragma once

#include <afxwin.h>
#include <VlmPluginDialog.h>
#include "resource.h"

//
// \class CPluginSettingsDialog
// \brief Edits the settings of the plugin device {serialnumber}
//
class CPluginSettingsDialog : public CDialog
{
public:
    enum { IDD = IDD_PLUGIN_SETTINGS };

    CPluginSettingsDialog(IPluginSettings* settingsInit, CWnd* parent);

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();

private:
    IPluginSettings* settings;   // Settings of the plugin device, owned by the host
};
