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
    // The value of a setting shown in its edit
    void ShowInt(int id, __int32 value);
    void ShowDouble(int id, double value);
    void ShowString(int id, const ReadWritePluginSettings& values, const wchar_t* name, const wchar_t* defaultValue);
    // True when the edit holds a number of the setting's type; otherwise says so and puts the focus there
    bool CheckInt(int id, const wchar_t* name);
    bool CheckDouble(int id, const wchar_t* name);
    void RefuseValue(int id, const wchar_t* name, const wchar_t* expected);
    // The value of an edit, in the setting's type
    __int32 IntOf(int id) const;
    double DoubleOf(int id) const;
    CString TextOf(int id) const;
    void WriteText(ReadWritePluginSettings& values, const wchar_t* name, int id) const;

    IPluginSettings* settings;   // Settings of the plugin device, owned by the host
};
