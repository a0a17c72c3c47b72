//
// PluginSettingsDialog.cpp - the settings dialog of {projectname}
//
#include "PluginSettingsDialog.h"

#include <errno.h>
#include <wchar.h>

// Framework of this dialog: {frameworkType}

namespace
{
    // A whole number of 32 bits that takes up the whole text
    bool ParseInt(const wchar_t* text, __int32& value)
    {
        wchar_t* end = 0;
        errno = 0;
        const long parsed = wcstol(text, &end, 10);
        if (end == text || *end != 0 || errno == ERANGE || parsed < -2147483647L - 1 || parsed > 2147483647L)
            return false;
        value = static_cast<__int32>(parsed);
        return true;
    }

    // A number with a decimal point that takes up the whole text
    bool ParseDouble(const wchar_t* text, double& value)
    {
        wchar_t* end = 0;
        errno = 0;
        const double parsed = wcstod(text, &end);
        if (end == text || *end != 0 || errno == ERANGE)
            return false;
        value = parsed;
        return true;
    }
}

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
    ReadWritePluginSettings values(settings);
{dialogSettingReads}
    return TRUE;
}

void CPluginSettingsDialog::OnOK()
{
{dialogSettingChecks}
    ReadWritePluginSettings values(settings);
{dialogSettingWrites}
    CDialog::OnOK();
}

void CPluginSettingsDialog::ShowInt(int id, __int32 value)
{
    CString text;
    text.Format(L"%d", value);
    SetDlgItemText(id, text);
}

void CPluginSettingsDialog::ShowDouble(int id, double value)
{
    // The shortest of the two that reads back as the same number
    CString text;
    text.Format(L"%.15g", value);
    if (wcstod(text, 0) != value)
        text.Format(L"%.17g", value);
    SetDlgItemText(id, text);
}

void CPluginSettingsDialog::ShowString(int id, const ReadWritePluginSettings& values, const wchar_t* name, const wchar_t* defaultValue)
{
    CComBSTR value;
    if (values.ReadString(name, &value))
        SetDlgItemText(id, value);
    else
        SetDlgItemText(id, defaultValue);
}

bool CPluginSettingsDialog::CheckInt(int id, const wchar_t* name)
{
    __int32 value = 0;
    if (ParseInt(TextOf(id), value))
        return true;
    RefuseValue(id, name, L"a whole number");
    return false;
}

bool CPluginSettingsDialog::CheckDouble(int id, const wchar_t* name)
{
    double value = 0;
    if (ParseDouble(TextOf(id), value))
        return true;
    RefuseValue(id, name, L"a number");
    return false;
}

void CPluginSettingsDialog::RefuseValue(int id, const wchar_t* name, const wchar_t* expected)
{
    CString message;
    message.Format(L"The setting \"%s\" needs %s.", name, expected);
    MessageBox(message, 0, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(id));
}

__int32 CPluginSettingsDialog::IntOf(int id) const
{
    __int32 value = 0;
    ParseInt(TextOf(id), value);
    return value;
}

double CPluginSettingsDialog::DoubleOf(int id) const
{
    double value = 0;
    ParseDouble(TextOf(id), value);
    return value;
}

CString CPluginSettingsDialog::TextOf(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void CPluginSettingsDialog::WriteText(ReadWritePluginSettings& values, const wchar_t* name, int id) const
{
    const CString text = TextOf(id);
    values.WriteString(name, static_cast<const wchar_t*>(text));
}
