//
// Velmorand recording plugin {projectname}
// Serial number of the plugin device: {serialnumber}
//
library {projectname};

uses
  PluginMain in 'PluginMain.pas';

{$R *.res}

exports
  PluginRequest;

begin
end.
