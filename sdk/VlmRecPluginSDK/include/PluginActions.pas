//
// PluginActions - the action dispatcher base class and the action sender of a plugin
//
// TPluginActionDispatcher decodes the pending actions of a device and calls one virtual handler
// per action: On + action name for the plugin's local actions, OnHook + action name for the
// global actions that the device hooks (see EnableHookActions). A plugin derives its dispatcher
// from it and overrides the handlers of the actions it handles; every other action goes to
// OnUnregisteredMessage. TPluginActionSender sends actions to the host.
//
unit PluginActions;

{$Z4}

interface

uses VelmorandMediaPlugin, VlmActions, VlmActionsTypes, VlmDBI;

type
  TPluginActionDispatcher = class
  private
    currentMessage : IPluginActionMessage; // The action being dispatched
  protected
    // Decodes the parameters of one action and calls its handler
    function DecodeAndDispatch(message : IPluginActionMessage) : PluginContinueMode; Virtual;
    // What a handler that the derived class does not override does: it hands the action to
    // OnUnregisteredMessage
    function OnUnhandledAction : PluginContinueMode;
  public
    // Dispatches all pending actions of the device (after peNewActions)
    procedure DispatchAction(simpleDevice : IPluginSimpleDeviceFunctions);
    // Called for every action whose handler the derived class does not override
    function OnUnregisteredMessage(message : IPluginActionMessage) : PluginContinueMode; Virtual;

    // ---- One handler per action ----
    // The declarations are generated from the action catalog of the project creator.
{$I PluginActionsHandlers.inc}
  end;

  // Sends actions from the media data loop of a device to the host
  TPluginActionSender = class
  private
    streamer : IPluginSimpleMediaStreamer;
  public
    constructor Create(mediaStreamer : IPluginSimpleMediaStreamer);
    // Sends an action; parametersXml holds its parameters as XML
    procedure SendAction(const actionName : WideString; const parametersXml : WideString);
  end;

implementation

{ TPluginActionDispatcher }

procedure TPluginActionDispatcher.DispatchAction(simpleDevice : IPluginSimpleDeviceFunctions);
var message : IPluginActionMessage;
begin
  if simpleDevice = nil then exit;
  message := simpleDevice.GetNextAction;
  while message <> nil do
  begin
    currentMessage := message;
    DecodeAndDispatch(message);
    currentMessage := nil;
    message := simpleDevice.GetNextAction;
  end;
end;

function TPluginActionDispatcher.DecodeAndDispatch(message : IPluginActionMessage) : PluginContinueMode;
begin
  // The parameters come as XML (message.GetActionXml); an action that no handler decodes goes
  // to OnUnregisteredMessage
  result := OnUnregisteredMessage(message);
end;

function TPluginActionDispatcher.OnUnhandledAction : PluginContinueMode;
begin
  result := OnUnregisteredMessage(currentMessage);
end;

function TPluginActionDispatcher.OnUnregisteredMessage(message : IPluginActionMessage) : PluginContinueMode;
begin
  result := pcmContinueProcessingCurrentActionType;
end;

{$I PluginActionsHandlersImpl.inc}

{ TPluginActionSender }

constructor TPluginActionSender.Create(mediaStreamer : IPluginSimpleMediaStreamer);
begin
  inherited Create;
  streamer := mediaStreamer;
end;

procedure TPluginActionSender.SendAction(const actionName : WideString; const parametersXml : WideString);
begin
  if streamer <> nil then
    streamer.SendAction(actionName, parametersXml);
end;

end.
