//
// VlmActions - the actions of the host in a plugin
//
unit VlmActions;

{$Z4}

interface

uses VelmorandMediaPlugin;

type
  // What an action handler returns: whether further handlers of the same action type are to
  // be called
  PluginContinueMode = (pcmContinueProcessingCurrentActionType = 0, pcmStopProcessingCurrentActionType = 1);

  // A pending action, as the device's GetNextAction returns it
  IPluginActionMessage = VelmorandMediaPlugin.IPluginActionMessage;

// Name of a continue mode, e.g. for trace output
function ContinueModeText(mode : PluginContinueMode) : String;

implementation

function ContinueModeText(mode : PluginContinueMode) : String;
begin
  case mode of
    pcmContinueProcessingCurrentActionType : result := 'continue processing';
    pcmStopProcessingCurrentActionType     : result := 'stop processing';
  else
    result := 'unknown';
  end;
end;

end.
