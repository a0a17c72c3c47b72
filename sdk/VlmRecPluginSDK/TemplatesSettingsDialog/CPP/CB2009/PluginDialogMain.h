//---------------------------------------------------------------------------
// PluginDialogMain.h - the settings form of {projectname}
//---------------------------------------------------------------------------
#ifndef PluginDialogMainH
#define PluginDialogMainH
//---------------------------------------------------------------------------
#include <Classes.hpp>
#include <Controls.hpp>
#include <StdCtrls.hpp>
#include <Forms.hpp>
#include <VlmPluginDialog.h>
//---------------------------------------------------------------------------
// Edits the settings of the plugin device {serialnumber}
class TPluginSettingsForm : public TForm
{
__published:    // IDE-managed Components
    TLabel*  LabelSerialNumber;
{dialogSettingFields}
    TButton* ButtonOK;
    TButton* ButtonCancel;
    void __fastcall FormShow(TObject* Sender);
    void __fastcall ButtonOKClick(TObject* Sender);
private:
    IPluginSettings* settings;   // Settings of the plugin device, owned by the host
    static WideString ReadText(const ReadWritePluginSettings& values, const wchar_t* name, const wchar_t* defaultValue);
    // True when the edit holds a number of the setting's type; otherwise says so and keeps the form open
    bool CheckInt(TEdit* edit, const wchar_t* name);
    bool CheckDouble(TEdit* edit, const wchar_t* name);
    void RefuseValue(TEdit* edit, const wchar_t* name, const wchar_t* expected);
public:
    __fastcall TPluginSettingsForm(TComponent* Owner, IPluginSettings* settingsInit);
};
//---------------------------------------------------------------------------
#endif
