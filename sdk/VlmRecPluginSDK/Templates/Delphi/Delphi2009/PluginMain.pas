//
// Main unit of a Velmorand recording plugin
//
// The host loads the plugin library and calls PluginRequest. On the register-devices request
// the plugin registers its device with the host; the host then runs MediaDataLoop in a thread
// of its own and passes events, settings and actions to it.
//
// The plugin library is built into: {binDir}
//
unit PluginMain;

interface

uses SysUtils{uses};{actionInclude}

{actionCodeInterface}
function PluginRequest(pluginHandler : IVlmMediaPlugin; request : PluginRequestType) : PluginRequestResult; stdcall;

implementation

{devprop}{settingscode}

//
// HandleOutputContacts handles the pending output contact events of the device,
// at most 16 per call, so that other events are not held up
//
procedure HandleOutputContacts(device : IPluginDeviceFunctions);
var info    : PluginOutputContactInfo;
    handled : Integer;
begin
  InitObjectWithDefaultValues(info);
  handled := 0;
  while (handled < 16) and GetNextOutputContactInfo(device, info) do
  begin
    // TODO: set output contact info.outputContact of channel info.channel to info.state
    inc(handled);
  end;
end;

//
// MediaDataLoop is called by the host in a thread of its own, started by the registration of
// the device.
// It waits for the events of the device and answers them until the host stops the device.
//
procedure MediaDataLoop({mediaDataLoopParameters}); stdcall;
{mediaDataLoopVars}
begin
{whilePreconditions}    {whileLoop}{whileBody}
end;

{actionCode}
//
// PluginRequest - entry function of the plugin, called by the host
//
// pluginHandler : interface of the host for this plugin
// request       : what the host asks for; on prPluginRegisterDevices the plugin registers
//                 its devices
//
function PluginRequest(pluginHandler : IVlmMediaPlugin; request : PluginRequestType) : PluginRequestResult; stdcall;
{pluginrequestcode}

end.
