//
// PluginSettingsDialog.cpp - the settings dialog of {projectname}
//
#include "PluginSettingsDialog.h"

// Framework of this dialog: {frameworkType}

CPluginSettingsDialog::CPluginSettingsDialog(IPluginSettings* settingsInit, CWnd* parent)
  : CDialog(IDD, parent),
    settings(settingsInit)
{
}

BOOL CPluginSettingsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(L"{pluginname}");
    SetDlgItemText(IDC_SERIAL_NUMBER, L"{serialnumber}");
    if (settings)
    {
        CComBSTR name;
        if (SUCCEEDED(settings->ReadString(L"Name", &name)))
            SetDlgItemText(IDC_DEVICE_NAME, name);
    }
    return TRUE;
}

void CPluginSettingsDialog::OnOK()
{
    if (settings)
    {
        CString name;
        GetDlgItemText(IDC_DEVICE_NAME, name);
        settings->WriteString(L"Name", name);
    }
    CDialog::OnOK();
}
