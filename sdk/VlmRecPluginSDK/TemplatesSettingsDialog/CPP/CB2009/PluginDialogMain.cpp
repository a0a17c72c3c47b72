//---------------------------------------------------------------------------
// PluginDialogMain.cpp - the settings form of {projectname}
//---------------------------------------------------------------------------
#include <vcl.h>
#pragma hdrstop

#include "PluginDialogMain.h"
//---------------------------------------------------------------------------
#pragma package(smart_init)
#pragma resource "*.dfm"
//---------------------------------------------------------------------------
// Framework of this dialog: {frameworkType}
//
__fastcall TPluginSettingsForm::TPluginSettingsForm(TComponent* Owner, IPluginSettings* settingsInit)
  : TForm(Owner),
    settings(settingsInit)
{
}
//---------------------------------------------------------------------------
void __fastcall TPluginSettingsForm::FormShow(TObject* Sender)
{
    Caption = L"{pluginname}";
    LabelSerialNumber->Caption = L"Serial number: {serialnumber}";
    ReadWritePluginSettings values(settings);
{dialogSettingReads}
}
//---------------------------------------------------------------------------
void __fastcall TPluginSettingsForm::ButtonOKClick(TObject* Sender)
{
{dialogSettingChecks}
    ReadWritePluginSettings values(settings);
{dialogSettingWrites}
}
//---------------------------------------------------------------------------
WideString TPluginSettingsForm::ReadText(const ReadWritePluginSettings& values, const wchar_t* name, const wchar_t* defaultValue)
{
    WideString value;
    if (values.ReadString(name, &value))
        return value;
    return WideString(defaultValue);
}
//---------------------------------------------------------------------------
bool TPluginSettingsForm::CheckInt(TEdit* edit, const wchar_t* name)
{
    int value = 0;
    if (TryStrToInt(edit->Text, value))
        return true;
    RefuseValue(edit, name, L"a whole number");
    return false;
}
//---------------------------------------------------------------------------
bool TPluginSettingsForm::CheckDouble(TEdit* edit, const wchar_t* name)
{
    double value = 0;
    if (TryStrToFloat(edit->Text, value))
        return true;
    RefuseValue(edit, name, L"a number");
    return false;
}
//---------------------------------------------------------------------------
// Names the setting whose edit does not hold a number and keeps the form open on it
void TPluginSettingsForm::RefuseValue(TEdit* edit, const wchar_t* name, const wchar_t* expected)
{
    ShowMessage(WideString(L"The setting \"") + name + L"\" needs " + expected + L".");
    ModalResult = mrNone;
    ActiveControl = edit;
}
//---------------------------------------------------------------------------
