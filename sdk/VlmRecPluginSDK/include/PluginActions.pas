//
// PluginActions - the action dispatcher base class and the action sender of a plugin
//
// An action travels as its name and its typed parameters (IPluginActionMessage, one
// PluginActionParameter per parameter). TPluginActionDispatcher decodes the pending actions of
// a device and calls one virtual handler per action: On + action name for the plugin's local
// actions, OnHook + action name for the global actions that the device hooks (see
// EnableHookActions). A plugin derives its dispatcher from it and overrides the handlers of the
// actions it handles; every other action goes to OnUnregisteredMessage. Afterwards the
// dispatcher tells the host which handler received the action, with the arguments as text
// (AcknowledgeAction). TPluginActionSender sends actions to the host.
//
unit PluginActions;

{$Z4}

interface

uses VelmorandMediaPlugin, VlmActions, VlmActionsTypes, VlmDBI;

type
  TPluginActionDispatcher = class
  private
    currentMessage  : IPluginActionMessage; // The action being dispatched
    unhandledAction : Boolean;              // The handler of the current action was not overridden
  protected
    // What a handler that the derived class does not override does: it hands the action to
    // OnUnregisteredMessage
    function OnUnhandledAction : PluginContinueMode;
  public
    // Dispatches all pending actions of the device (after peNewActions)
    procedure DispatchAction(device : IPluginDeviceFunctions);
    // Decodes the parameters of one action and calls its handler
    function DecodeAndDispatch(message : IPluginActionMessage) : PluginContinueMode; Virtual;
    // Called for every action whose handler the derived class does not override, and for every
    // action that cannot be decoded
    function OnUnregisteredMessage(message : IPluginActionMessage) : PluginContinueMode; Virtual;

    // ---- One handler per action ----
    // The declarations are generated from the action catalog of the project creator.
{$I PluginActionsHandlers.inc}
  end;

  // Sends actions from the media data loop of a device to the host
  TPluginActionSender = class
  private
    streamer : IPluginMediaStreamerBase;
  public
    constructor Create(mediaStreamer : IPluginMediaStreamerBase);
    // Sends an action with parameterCount parameters (an array of records, nil for none)
    function SendAction(const actionName : WideString; parameterCount : Cardinal; parameters : PPluginActionParameter) : Boolean;
  end;

implementation

uses SysUtils;

type
  // The parameters of one action, taken by name in the types of the handlers; keeps the
  // arguments as text for the acknowledgement
  TActionArguments = class
  private
    message : IPluginActionMessage;
    trace   : WideString;
    function  Find(const name : WideString; var parameter : PluginActionParameter) : Boolean;
    function  IsPresent(const name : WideString) : Boolean;
    procedure Add(const name : WideString; const value : WideString);
  public
    constructor Create(messageInit : IPluginActionMessage);
    function IsHooked : Boolean;
    function LocalChannel : Cardinal;
    function GetInt32(const name : WideString; var value : Integer) : Boolean;
    function GetInt64(const name : WideString; var value : Int64) : Boolean;
    function GetDouble(const name : WideString; var value : Double) : Boolean;
    function GetBool(const name : WideString; var value : Boolean) : Boolean;
    function GetEnum(const name : WideString; var value) : Boolean;
    function GetRecord(const name : WideString; kind : PluginValueKind; var value; size : Integer) : Boolean;
    function GetText(const name : WideString; var value : PWideChar; optional : Boolean) : Boolean;
    function GetAnsiText(const name : WideString; var value : PAnsiChar; optional : Boolean) : Boolean;
    // A binary buffer: binary data (pvkBinary), size bytes that may hold zero bytes; for hosts
    // that send a buffer as 8-bit text (pvkAnsiText) the bytes before its terminator. The
    // handler gets the bytes, traced in hexadecimal digits; BufferSizeMatches then holds them
    // against the buffer's size parameter
    function GetBuffer(const name : WideString; var value : PAnsiChar; optional : Boolean) : Boolean;
    // A buffer and its size parameter go together: both left out, or the size the number of
    // bytes of the buffer
    function BufferSizeMatches(const bufferName : WideString; const sizeName : WideString) : Boolean;
    // Optional parameters: target becomes @value, or nil when the action leaves the parameter out
    function OptInt32(const name : WideString; var value : Integer; var target) : Boolean;
    function OptInt64(const name : WideString; var value : Int64; var target) : Boolean;
    function OptDouble(const name : WideString; var value : Double; var target) : Boolean;
    function OptBool(const name : WideString; var value : Boolean; var target) : Boolean;
    function OptEnum(const name : WideString; var value; var target) : Boolean;
    function OptRecord(const name : WideString; kind : PluginValueKind; var value; size : Integer; var target) : Boolean;
  end;

  TActionDecoder = function(dispatcher : TPluginActionDispatcher; arguments : TActionArguments;
                            var mode : PluginContinueMode) : Boolean;

  TActionDecoderEntry = record
    name   : PAnsiChar;
    decode : TActionDecoder;
  end;

function FormatNumber(value : Double) : WideString;
var settings : TFormatSettings;
begin
  settings.DecimalSeparator := '.';
  result := FloatToStrF(value, ffGeneral, 15, 0, settings);
end;

function TwoDigits(value : Integer; digits : Integer) : WideString;
begin
  result := IntToStr(value);
  while Length(result) < digits do
    result := '0' + result;
end;

function RecordText(kind : PluginValueKind; data : Pointer) : WideString;
var time    : PQLibDateTime;
    channel : PTPlcMediaChannelID;
    guid    : PGuid;
    rect    : PTPlcRect;
    i       : Integer;
begin
  case kind of
    pvkGuid :
      begin
        guid := data;
        result := '{' + IntToHex(guid^.D1, 8) + '-' + IntToHex(guid^.D2, 4) + '-' + IntToHex(guid^.D3, 4) + '-';
        for i := 0 to 7 do
        begin
          if i = 2 then result := result + '-';
          result := result + IntToHex(guid^.D4[i], 2);
        end;
        result := result + '}';
      end;
    pvkDateTime :
      begin
        time := data;
        result := TwoDigits(time^.year, 4) + '-' + TwoDigits(time^.month, 2) + '-' + TwoDigits(time^.day, 2) + ' ' +
                  TwoDigits(time^.hour, 2) + ':' + TwoDigits(time^.minute, 2) + ':' + TwoDigits(time^.second, 2) + '.' +
                  TwoDigits(time^.millisecond, 3) + ' UTC';
        if time^.utcOffsetMinutes >= 0 then result := result + '+';
        result := result + IntToStr(time^.utcOffsetMinutes);
      end;
    pvkMediaChannelID :
      begin
        channel := data;
        result := '{id=' + IntToStr(channel^.id) + ', localChannel=' + IntToStr(channel^.localChannel) + '}';
      end;
    pvkResourceID :
      result := '{kind=' + IntToStr(Ord(PTPlcResourceID(data)^.kind)) + ', name="' +
                WideString(PWideChar(@PTPlcResourceID(data)^.name[0])) + '"}';
    pvkEventTypeID :
      result := '{id=' + IntToStr(PTPlcEventTypeID(data)^.id) + '}';
    pvkRect :
      begin
        rect := data;
        result := '{left=' + FormatNumber(rect^.left) + ', top=' + FormatNumber(rect^.top) + ', right=' +
                  FormatNumber(rect^.right) + ', bottom=' + FormatNumber(rect^.bottom) + '}';
      end;
    pvkVideoResultDataSet :
      with PTPlcVideoResultDataSet(data)^ do
        result := '{resultID=' + IntToStr(resultID) + ', resultType=' + IntToStr(resultType) + ', confidence=' +
                  FormatNumber(confidence) + ', area=' + RecordText(pvkRect, @area) + '}';
  else
    result := '?';
  end;
end;

{ TActionArguments }

constructor TActionArguments.Create(messageInit : IPluginActionMessage);
begin
  inherited Create;
  message := messageInit;
end;

function TActionArguments.IsHooked : Boolean;
begin
  result := message.IsHooked;
end;

function TActionArguments.LocalChannel : Cardinal;
begin
  result := message.GetLocalChannel;
  if trace <> '' then
    trace := 'localChannel=' + IntToStr(result) + ', ' + trace
  else
    trace := 'localChannel=' + IntToStr(result);
end;

function TActionArguments.Find(const name : WideString; var parameter : PluginActionParameter) : Boolean;
begin
  FillChar(parameter, SizeOf(parameter), 0);
  result := message.FindParameter(PWideChar(name), parameter) = S_OK;
end;

function TActionArguments.IsPresent(const name : WideString) : Boolean;
var parameter : PluginActionParameter;
begin
  result := Find(name, parameter) and (parameter.kind <> pvkNone);
  if not result then Add(name, '(none)');
end;

procedure TActionArguments.Add(const name : WideString; const value : WideString);
begin
  if trace <> '' then trace := trace + ', ';
  trace := trace + 'a' + name + '=' + value;
end;

function TActionArguments.GetInt32(const name : WideString; var value : Integer) : Boolean;
var parameter : PluginActionParameter;
begin
  result := Find(name, parameter) and (parameter.kind = pvkInt32);
  if not result then exit;
  value := Integer(parameter.integerValue);
  Add(name, IntToStr(value));
end;

function TActionArguments.GetInt64(const name : WideString; var value : Int64) : Boolean;
var parameter : PluginActionParameter;
begin
  result := Find(name, parameter) and (parameter.kind in [pvkInt64, pvkInt32]);
  if not result then exit;
  value := parameter.integerValue;
  Add(name, IntToStr(value));
end;

function TActionArguments.GetDouble(const name : WideString; var value : Double) : Boolean;
var parameter : PluginActionParameter;
begin
  result := Find(name, parameter) and (parameter.kind = pvkDouble);
  if not result then exit;
  value := parameter.doubleValue;
  Add(name, FormatNumber(value));
end;

function TActionArguments.GetBool(const name : WideString; var value : Boolean) : Boolean;
var parameter : PluginActionParameter;
begin
  result := Find(name, parameter) and (parameter.kind = pvkBool);
  if not result then exit;
  value := parameter.integerValue <> 0;
  if value then Add(name, 'true') else Add(name, 'false');
end;

function TActionArguments.GetEnum(const name : WideString; var value) : Boolean;
var parameter : PluginActionParameter;
begin
  result := Find(name, parameter) and (parameter.kind in [pvkEnum, pvkInt32]);
  if not result then exit;
  Integer(value) := Integer(parameter.integerValue);  // enumerations have four bytes ($Z4)
  Add(name, IntToStr(parameter.integerValue));
end;

function TActionArguments.GetRecord(const name : WideString; kind : PluginValueKind; var value; size : Integer) : Boolean;
var parameter : PluginActionParameter;
begin
  result := Find(name, parameter) and (parameter.kind = kind) and (parameter.data <> nil) and
            (Integer(parameter.size) = size);
  if not result then exit;
  Move(parameter.data^, value, size);
  Add(name, RecordText(kind, @value));
end;

function TActionArguments.GetText(const name : WideString; var value : PWideChar; optional : Boolean) : Boolean;
var parameter : PluginActionParameter;
begin
  value := nil;
  if not IsPresent(name) then
  begin
    result := optional;
    exit;
  end;
  result := Find(name, parameter) and (parameter.kind = pvkText) and (parameter.text <> nil);
  if not result then exit;
  value := parameter.text;
  Add(name, '"' + WideString(value) + '"');
end;

function TActionArguments.GetAnsiText(const name : WideString; var value : PAnsiChar; optional : Boolean) : Boolean;
var parameter : PluginActionParameter;
begin
  value := nil;
  if not IsPresent(name) then
  begin
    result := optional;
    exit;
  end;
  result := Find(name, parameter) and (parameter.kind = pvkAnsiText) and (parameter.ansiText <> nil);
  if not result then exit;
  value := parameter.ansiText;
  Add(name, '"' + WideString(AnsiString(value)) + '"');
end;

// The bytes of a buffer and their number; binary data without bytes may come without a
// pointer, and the handler then gets an empty one
function BufferOf(const parameter : PluginActionParameter; var bytes : PAnsiChar; var size : Cardinal) : Boolean;
begin
  result := false;
  if (parameter.kind = pvkBinary) and ((parameter.data <> nil) or (parameter.size = 0)) then
  begin
    if parameter.data <> nil then bytes := parameter.data else bytes := '';
    size   := parameter.size;
    result := true;
  end
  else if (parameter.kind = pvkAnsiText) and (parameter.ansiText <> nil) then
  begin
    bytes  := parameter.ansiText;
    size   := StrLen(parameter.ansiText);
    result := true;
  end;
end;

function TActionArguments.GetBuffer(const name : WideString; var value : PAnsiChar; optional : Boolean) : Boolean;
var parameter : PluginActionParameter;
    size, i   : Cardinal;
    text      : WideString;
begin
  value := nil;
  if not IsPresent(name) then
  begin
    result := optional;
    exit;
  end;
  size   := 0;
  result := Find(name, parameter) and BufferOf(parameter, value, size);
  if not result then exit;
  text := '';
  i := 0;
  while i < size do
  begin
    text := text + IntToHex(Ord(value[i]), 2);
    Inc(i);
  end;
  Add(name, '<' + text + '>');
end;

function TActionArguments.BufferSizeMatches(const bufferName : WideString; const sizeName : WideString) : Boolean;
var buffer, size : PluginActionParameter;
    hasBuffer    : Boolean;
    hasSize      : Boolean;
    bytes        : PAnsiChar;
    count        : Cardinal;
begin
  hasBuffer := Find(bufferName, buffer) and (buffer.kind <> pvkNone);
  hasSize   := Find(sizeName, size) and (size.kind <> pvkNone);
  if not hasBuffer or not hasSize then
  begin
    result := hasBuffer = hasSize;
    exit;
  end;
  bytes  := nil;
  count  := 0;
  result := BufferOf(buffer, bytes, count) and (size.kind = pvkInt32) and (size.integerValue = Int64(count));
end;

function TActionArguments.OptInt32(const name : WideString; var value : Integer; var target) : Boolean;
var present : Boolean;
begin
  Pointer(target) := nil;
  present := IsPresent(name);
  result := not present or GetInt32(name, value);
  if present and result then Pointer(target) := @value;
end;

function TActionArguments.OptInt64(const name : WideString; var value : Int64; var target) : Boolean;
var present : Boolean;
begin
  Pointer(target) := nil;
  present := IsPresent(name);
  result := not present or GetInt64(name, value);
  if present and result then Pointer(target) := @value;
end;

function TActionArguments.OptDouble(const name : WideString; var value : Double; var target) : Boolean;
var present : Boolean;
begin
  Pointer(target) := nil;
  present := IsPresent(name);
  result := not present or GetDouble(name, value);
  if present and result then Pointer(target) := @value;
end;

function TActionArguments.OptBool(const name : WideString; var value : Boolean; var target) : Boolean;
var present : Boolean;
begin
  Pointer(target) := nil;
  present := IsPresent(name);
  result := not present or GetBool(name, value);
  if present and result then Pointer(target) := @value;
end;

function TActionArguments.OptEnum(const name : WideString; var value; var target) : Boolean;
var present : Boolean;
begin
  Pointer(target) := nil;
  present := IsPresent(name);
  result := not present or GetEnum(name, value);
  if present and result then Pointer(target) := @value;
end;

function TActionArguments.OptRecord(const name : WideString; kind : PluginValueKind; var value; size : Integer;
                                    var target) : Boolean;
var present : Boolean;
begin
  Pointer(target) := nil;
  present := IsPresent(name);
  result := not present or GetRecord(name, kind, value, size);
  if present and result then Pointer(target) := @value;
end;

{$I PluginActionsDecodersImpl.inc}

// The decoder of an action, or nil for a name that no action has
function FindDecoder(const name : AnsiString) : TActionDecoder;
var first, last, middle, comparison : Integer;
begin
  result := nil;
  first  := 0;
  last   := High(ActionDecoders);
  while first <= last do
  begin
    middle     := first + (last - first) div 2;
    comparison := CompareStr(name, AnsiString(ActionDecoders[middle].name));
    if comparison = 0 then
    begin
      result := ActionDecoders[middle].decode;
      exit;
    end;
    if comparison > 0 then first := middle + 1 else last := middle - 1;
  end;
end;

{ TPluginActionDispatcher }

procedure TPluginActionDispatcher.DispatchAction(device : IPluginDeviceFunctions);
var message : IPluginActionMessage;
begin
  if device = nil then exit;
  while (device.GetNextAction(message) = S_OK) and (message <> nil) do
  begin
    DecodeAndDispatch(message);
    message := nil;
  end;
end;

function TPluginActionDispatcher.DecodeAndDispatch(message : IPluginActionMessage) : PluginContinueMode;
var name        : PWideChar;
    handlerName : WideString;
    arguments   : TActionArguments;
    decoder     : TActionDecoder;
    outcome     : PluginActionOutcome;
    previous    : IPluginActionMessage;
begin
  if message = nil then
  begin
    result := OnUnregisteredMessage(message);
    exit;
  end;
  previous        := currentMessage;
  currentMessage  := message;
  unhandledAction := false;
  name := nil;
  if message.GetActionName(name) <> S_OK then name := nil;
  arguments := TActionArguments.Create(message);
  try
    if arguments.IsHooked then handlerName := 'OnHook' else handlerName := 'On';
    decoder := nil;
    if name <> nil then
    begin
      handlerName := handlerName + WideString(name);
      decoder := FindDecoder(AnsiString(WideString(name)));
    end;
    result := pcmContinueProcessingCurrentActionType;
    if not Assigned(decoder) or not decoder(self, arguments, result) then
    begin
      outcome := paoNotDecoded;
      result  := OnUnregisteredMessage(message);
    end
    else if unhandledAction then
      outcome := paoNotHandled
    else if result = pcmStopProcessingCurrentActionType then
      outcome := paoHandledStop
    else
      outcome := paoHandledContinue;
    message.AcknowledgeAction(PWideChar(handlerName), PWideChar(arguments.trace), outcome);
  finally
    arguments.Free;
    currentMessage := previous;
  end;
end;

function TPluginActionDispatcher.OnUnhandledAction : PluginContinueMode;
begin
  unhandledAction := true;
  result := OnUnregisteredMessage(currentMessage);
end;

function TPluginActionDispatcher.OnUnregisteredMessage(message : IPluginActionMessage) : PluginContinueMode;
begin
  result := pcmContinueProcessingCurrentActionType;
end;

{$I PluginActionsHandlersImpl.inc}

{ TPluginActionSender }

constructor TPluginActionSender.Create(mediaStreamer : IPluginMediaStreamerBase);
begin
  inherited Create;
  streamer := mediaStreamer;
end;

function TPluginActionSender.SendAction(const actionName : WideString; parameterCount : Cardinal;
                                        parameters : PPluginActionParameter) : Boolean;
begin
  result := (streamer <> nil) and (streamer.SendAction(PWideChar(actionName), parameterCount, parameters) >= 0);
end;

end.
