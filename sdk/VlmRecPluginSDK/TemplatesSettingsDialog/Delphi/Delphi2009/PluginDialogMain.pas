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
    LabelName         : TLabel;
    EditName          : TEdit;
    ButtonOK          : TButton;
    ButtonCancel      : TButton;
    procedure FormShow(Sender: TObject);
    procedure ButtonOKClick(Sender: TObject);
  private
    settings : IPluginSettings; // Settings of the plugin device, owned by the host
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
  if settings <> nil then
    EditName.Text := ReadSettingString(settings, 'Name', '');
end;

procedure TPluginSettingsForm.ButtonOKClick(Sender: TObject);
begin
  if settings <> nil then
    WriteSettingString(settings, 'Name', EditName.Text);
end;

end.
