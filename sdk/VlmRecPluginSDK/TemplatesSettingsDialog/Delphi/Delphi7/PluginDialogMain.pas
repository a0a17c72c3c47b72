//
// PluginDialogMain - the settings form of {projectname}
//
// The host's setup loads the dialog library to show the settings of the plugin device
// with the serial number {serialnumber}.
//
unit PluginDialogMain;

interface

uses
  Windows, Messages, SysUtils, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls,
  VelmorandMediaPlugin;

type
  TPluginSettingsForm = class(TForm)
    LabelSerialNumber : TLabel;
{dialogSettingFields}
    ButtonOK          : TButton;
    ButtonCancel      : TButton;
    procedure FormShow(Sender: TObject);
    procedure ButtonOKClick(Sender: TObject);
  private
    settings : IPluginSettings; // Settings of the plugin device, owned by the host
    // True when the edit holds a number of the setting's type; otherwise says so and keeps the form open
    function CheckInt(edit : TEdit; const name : WideString) : Boolean;
    function CheckDouble(edit : TEdit; const name : WideString) : Boolean;
    procedure RefuseValue(edit : TEdit; const name : WideString; const expected : string);
  public
    constructor CreateForSettings(owner : TComponent; settingsInit : IPluginSettings);
  end;

procedure GetPluginDialogInfo(var info : PluginDialogInfo); stdcall;
function ShowPluginSettingsDialog(parentWindow : HWND; settingsInit : IPluginSettings) : Boolean; stdcall;

implementation

{$R *.dfm}

//
// GetPluginDialogInfo tells the host which plugin device the dialog configures
//
procedure GetPluginDialogInfo(var info : PluginDialogInfo); stdcall;
begin
  info.framework          := {frameworkType};
  info.pluginSerialNumber := '{serialnumber}';
  info.dialogName         := '{projectname}';
end;

//
// ShowPluginSettingsDialog shows the form modally; the result tells whether the user confirmed it
//
function ShowPluginSettingsDialog(parentWindow : HWND; settingsInit : IPluginSettings) : Boolean; stdcall;
var form      : TPluginSettingsForm;
    oldHandle : HWND;
begin
  // The host's window owns the modal form: the library's application window stands in for it
  // while the form is shown (a form with a ParentWindow would be a child window, not a dialog)
  oldHandle := Application.Handle;
  Application.Handle := parentWindow;
  form := TPluginSettingsForm.CreateForSettings(nil, settingsInit);
  try
    result := form.ShowModal = mrOk;
  finally
    form.Free;
    Application.Handle := oldHandle;
  end;
end;

constructor TPluginSettingsForm.CreateForSettings(owner : TComponent; settingsInit : IPluginSettings);
begin
  inherited Create(owner);
  settings := settingsInit;
end;

procedure TPluginSettingsForm.FormShow(Sender: TObject);
begin
  Caption := '{pluginname}';
  LabelSerialNumber.Caption := 'Serial number: {serialnumber}';
{dialogSettingReads}
end;

procedure TPluginSettingsForm.ButtonOKClick(Sender: TObject);
begin
{dialogSettingChecks}
{dialogSettingWrites}
end;

function TPluginSettingsForm.CheckInt(edit : TEdit; const name : WideString) : Boolean;
var value : Integer;
begin
  result := TryStrToInt(edit.Text, value);
  if not result then
    RefuseValue(edit, name, 'a whole number');
end;

function TPluginSettingsForm.CheckDouble(edit : TEdit; const name : WideString) : Boolean;
var value : Double;
begin
  result := TryStrToFloat(edit.Text, value);
  if not result then
    RefuseValue(edit, name, 'a number');
end;

// Names the setting whose edit does not hold a number and keeps the form open on it
procedure TPluginSettingsForm.RefuseValue(edit : TEdit; const name : WideString; const expected : string);
begin
  ShowMessage('The setting "' + name + '" needs ' + expected + '.');
  ModalResult := mrNone;
  ActiveControl := edit;
end;

end.
