//
// {projectname} - settings dialog of the Velmorand recording plugin {pluginname}
// Serial number of the plugin device: {serialnumber}
//
library {projectname};

uses
  PluginDialogMain in 'PluginDialogMain.pas';

{$R *.res}

exports
  GetPluginDialogInfo,
  ShowPluginSettingsDialog;

begin
end.
