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
    if (settings)
    {
        WideString name;
        if (SUCCEEDED(settings->ReadString(L"Name", &name)))
            EditName->Text = name;
    }
}
//---------------------------------------------------------------------------
void __fastcall TPluginSettingsForm::ButtonOKClick(TObject* Sender)
{
    if (settings)
        settings->WriteString(L"Name", WideString(EditName->Text).c_bstr());
}
//---------------------------------------------------------------------------
