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
    TLabel*  LabelName;
    TEdit*   EditName;
    TButton* ButtonOK;
    TButton* ButtonCancel;
    void __fastcall FormShow(TObject* Sender);
    void __fastcall ButtonOKClick(TObject* Sender);
private:
    IPluginSettings* settings;   // Settings of the plugin device, owned by the host
public:
    __fastcall TPluginSettingsForm(TComponent* Owner, IPluginSettings* settingsInit);
};
//---------------------------------------------------------------------------
#endif
