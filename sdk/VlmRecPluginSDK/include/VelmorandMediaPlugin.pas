//
// VelmorandMediaPlugin - the plugin interfaces of the Velmorand recording system
//
// A plugin is a library that the host (the recording server) loads. The host calls the plugin's
// entry function PluginRequest; on prPluginRegisterDevices the plugin registers its devices
// with SetSimpleDevice. For every registered device the host starts a thread that runs the
// device's media data loop, which waits for the events of the device (WaitForNextEvent) and
// answers them.
//
unit VelmorandMediaPlugin;

{$Z4}

interface

type
  // Category of a plugin device, shown by the host's setup
  PluginCategory = (pcPlugin, pcIPCameraPlugin, pcInterfacePlugin, pcHardwarePlugin);

  // GUI framework of a plugin's settings dialog
  PluginFrameworkType = (pfMFC, pfVCL, pfWinforms);

  // Requests of the host to the plugin
  PluginRequestType = (prPluginRegisterDevices = 1, prPluginUnregisterDevices = 2, prPluginSetupChanged = 3);
  PluginRequestResult = (prOK, prError, prNotSupported);

  // What WaitForNextEvent returns
  PluginNextEvent = (peNone, peCreateNewVideoData, peNewSettings, peIOControl, peNewActions,
                     peOutputContactTriggered, peStop);

  // Which events WaitForNextEvent waits for; the flags may be or-ed:
  // PluginNextEventFilter(ord(pefCreateNewVideoData) or ord(pefNewSettings))
  PluginNextEventFilter = (pefNone = $00, pefCreateNewVideoData = $01, pefNewSettings = $02,
                           pefIOControls = $04, pefNewActions = $08, pefOutputContactTriggered = $10,
                           pefAll = $1F);

  // The two streams of a dual stream device
  PluginStreamType = (pstPrimaryStream, pstSecondaryStream);

  // Answer to an IO control request
  PluginIOControlResult = (pioResultOK, pioResultErrorUnknownIOControl, pioResultErrorInvalidData,
                           pioResultErrorDeviceBusy);

  // Describes a plugin device to the host
  DevicePropertiesEx = record
    numberOfVideoChannels  : Cardinal;       // Video / audio channels of the device
    numberOfInputChannels  : Cardinal;       // Digital inputs of the device
    numberOfOutputChannels : Cardinal;       // Digital outputs of the device
    pluginName             : String;         // Name of the device
    serialNumber           : String;         // Unique for each device
    category               : PluginCategory; // Category of the device
    subCategory            : Cardinal;       // 0, or the sub category of IO devices
  end;

  // One output contact event: the host asks the device to switch an output contact
  PluginOutputContactInfo = record
    structSize    : Cardinal; // SizeOf(PluginOutputContactInfo); set by InitObjectWithDefaultValues
    channel       : Cardinal; // Output channel of the device
    outputContact : Cardinal; // Output contact of the channel
    state         : Boolean;  // New state: true for closed (on)
    timeStamp     : Int64;    // When the host raised the event, in milliseconds
  end;

  // A set of name/value settings
  IPluginSettings = interface(IUnknown)
    ['{E285B71C-D604-439F-9A7D-14C638B1F5D6}']
    function  ReadString (const name : WideString; const defaultValue : WideString) : WideString; stdcall;
    function  ReadInt    (const name : WideString; defaultValue : Integer) : Integer; stdcall;
    function  ReadDouble (const name : WideString; defaultValue : Double) : Double; stdcall;
    procedure WriteString(const name : WideString; const value : WideString); stdcall;
    procedure WriteInt   (const name : WideString; value : Integer); stdcall;
    procedure WriteDouble(const name : WideString; value : Double); stdcall;
  end;

  // The default settings of a device: for the device, for its channels, and the video
  // resolutions it supports
  IPluginSettingsDefaultParameters = interface(IUnknown)
    ['{F396C82D-E715-44A0-AB8E-25D749C206E7}']
    function  GetDeviceParameters : IPluginSettings; stdcall;
    function  GetChannelParameters : IPluginSettings; stdcall;
    procedure AddResolution(width : Cardinal; height : Cardinal); stdcall;
  end;

  // A pending IO control request, XML in UTF-8
  IPluginIOControl = interface(IUnknown)
    ['{6B0E3A51-2F4C-4D8E-9A17-3C5E8B1D0F62}']
    function  GetInputData : WideString; stdcall;
    procedure AcknowledgeIOControl(const outputData : WideString); stdcall;
    procedure AcknowledgeError(result : PluginIOControlResult); stdcall;
  end;

  // One pending action
  IPluginActionMessage = interface(IUnknown)
    ['{0A47D93E-F826-45B1-BC9F-36E85AD317F8}']
    function GetActionName : WideString; stdcall;
    function IsHooked : Boolean; stdcall;
    function GetLocalChannel : Cardinal; stdcall;
    function GetActionXml : WideString; stdcall;
  end;

  // The host's interface of a device with one video stream per channel
  IPluginSimpleDeviceFunctions = interface(IUnknown)
    ['{4E8B1D72-3C6A-4F95-B0D3-7A2C9E5F1B38}']
    // Waits until one of the events of the filter occurs and returns it. Returns peStop when
    // the device is to stop, whatever the filter.
    function  WaitForNextEvent(filter : PluginNextEventFilter) : PluginNextEvent; stdcall;
    // The channel for which the host asks new video data (after peCreateNewVideoData)
    function  EventTriggeredForWhichChannel : Cardinal; stdcall;
    // The pending IO control request (after peIOControl)
    function  GetIOControl : IPluginIOControl; stdcall;
    // The current settings of the device (after peNewSettings)
    function  GetSettings : IPluginSettings; stdcall;
    // The next pending output contact event; false when there is none
    function  GetNextOutputContactInfo(var info : PluginOutputContactInfo) : Boolean; stdcall;
    // The next pending action (after peNewActions); nil when there is none
    function  GetNextAction : IPluginActionMessage; stdcall;
    // Asks the host to pass the global actions that the device hooks
    procedure EnableHookActions(enable : Boolean); stdcall;
  end;

  // Receives the media data of a simple device
  IPluginSimpleMediaStreamer = interface(IUnknown)
    ['{9D3062C7-81BF-4E4A-8528-CF71E3A46081}']
    procedure PushJpeg(channel : Cardinal; jpeg : Pointer; size : Cardinal); stdcall;
    procedure PushAudio(channel : Cardinal; samples : Pointer; size : Cardinal); stdcall;
    // Sends an action, given as XML in UTF-8, to the host
    procedure SendAction(const actionName : WideString; const parametersXml : WideString); stdcall;
  end;

  // The media data loop of a device; the host runs it in a thread of its own
  TSimpleDeviceMediaDataLoop = procedure(simpleDevice  : IPluginSimpleDeviceFunctions;
                                         mediaStreamer : IPluginSimpleMediaStreamer;
                                         userParam     : Int64); stdcall;

  // The host's interface for one plugin, handed to PluginRequest
  IVlmMediaPlugin = interface(IUnknown)
    ['{BF5284E9-A3D1-406C-A74A-E193058C62A3}']
    // Creates an empty set of default parameters for a device of the plugin
    function  CreateDefaultParameters : IPluginSettingsDefaultParameters; stdcall;
    // Writes a line into the host's log
    procedure TraceMessage(const text : WideString); stdcall;
    // Registers a device; SetSimpleDevice calls it
    function  RegisterSimpleDevice(mediaDataLoop : TSimpleDeviceMediaDataLoop;
                                   const deviceProperties : DevicePropertiesEx;
                                   userParam : Int64;
                                   defaultSettings : IPluginSettingsDefaultParameters) : Boolean; stdcall;
  end;

  // Builds the default settings of a device for its registration
  PluginDefaultSettings = class
  private
    parameters : IPluginSettingsDefaultParameters;
  public
    constructor Create(pluginHandler : IVlmMediaPlugin);
    // Settings of the device itself
    function  DefaultParametersForDevice : IPluginSettings;
    // Settings that every channel uses, unless they are set for a single channel
    function  DefaultParametersForChannels : IPluginSettings;
    // Adds a video resolution that the device supports
    procedure AddDefaultResolution(width : Cardinal; height : Cardinal);
    // The default settings, to be handed to the registration of the device
    function  Get : IPluginSettingsDefaultParameters;
  end;

  // Reads the current settings of a device in its media data loop
  TPluginSettings = class
  private
    device   : IPluginSimpleDeviceFunctions;
    settings : IPluginSettings;
  public
    constructor Create(simpleDevice : IPluginSimpleDeviceFunctions);
    // Fetches the new settings after peNewSettings; false when there are none
    function GetNewSettings : Boolean;
    function ReadString(const name : WideString; const defaultValue : WideString) : WideString;
    function ReadInt(const name : WideString; defaultValue : Integer) : Integer;
    function ReadDouble(const name : WideString; defaultValue : Double) : Double;
  end;

  // What a settings dialog library tells the host about itself
  PluginDialogInfo = record
    framework          : PluginFrameworkType; // GUI framework of the dialog
    pluginSerialNumber : PWideChar;           // Serial number of the device it configures
    dialogName         : PWideChar;           // Name of the dialog library
  end;

// Registers a device with one video stream per channel. userParam is handed to the media data
// loop; defaultSettings (may be nil) are the settings the device starts with.
function SetSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                         mediaDataLoop    : TSimpleDeviceMediaDataLoop;
                         const deviceProperties : DevicePropertiesEx;
                         userParam        : Int64;
                         defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;

// Gives a record of the SDK its size and default values
procedure InitObjectWithDefaultValues(var info : PluginOutputContactInfo);

// Asks the host to pass the global actions that the device hooks (OnHook... handlers)
procedure EnableHookActions(simpleDevice : IPluginSimpleDeviceFunctions);

implementation

function SetSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                         mediaDataLoop    : TSimpleDeviceMediaDataLoop;
                         const deviceProperties : DevicePropertiesEx;
                         userParam        : Int64;
                         defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
begin
  result := (pluginHandler <> nil) and
            pluginHandler.RegisterSimpleDevice(mediaDataLoop, deviceProperties, userParam, defaultSettings);
end;

procedure InitObjectWithDefaultValues(var info : PluginOutputContactInfo);
begin
  info.structSize    := SizeOf(PluginOutputContactInfo);
  info.channel       := 0;
  info.outputContact := 0;
  info.state         := false;
  info.timeStamp     := 0;
end;

procedure EnableHookActions(simpleDevice : IPluginSimpleDeviceFunctions);
begin
  if simpleDevice <> nil then
    simpleDevice.EnableHookActions(true);
end;

{ PluginDefaultSettings }

constructor PluginDefaultSettings.Create(pluginHandler : IVlmMediaPlugin);
begin
  inherited Create;
  if pluginHandler <> nil then
    parameters := pluginHandler.CreateDefaultParameters;
end;

function PluginDefaultSettings.DefaultParametersForDevice : IPluginSettings;
begin
  result := nil;
  if parameters <> nil then
    result := parameters.GetDeviceParameters;
end;

function PluginDefaultSettings.DefaultParametersForChannels : IPluginSettings;
begin
  result := nil;
  if parameters <> nil then
    result := parameters.GetChannelParameters;
end;

procedure PluginDefaultSettings.AddDefaultResolution(width : Cardinal; height : Cardinal);
begin
  if parameters <> nil then
    parameters.AddResolution(width, height);
end;

function PluginDefaultSettings.Get : IPluginSettingsDefaultParameters;
begin
  result := parameters;
end;

{ TPluginSettings }

constructor TPluginSettings.Create(simpleDevice : IPluginSimpleDeviceFunctions);
begin
  inherited Create;
  device := simpleDevice;
  if device <> nil then
    settings := device.GetSettings;
end;

function TPluginSettings.GetNewSettings : Boolean;
begin
  result := false;
  if device <> nil then
  begin
    settings := device.GetSettings;
    result   := settings <> nil;
  end;
end;

function TPluginSettings.ReadString(const name : WideString; const defaultValue : WideString) : WideString;
begin
  result := defaultValue;
  if settings <> nil then
    result := settings.ReadString(name, defaultValue);
end;

function TPluginSettings.ReadInt(const name : WideString; defaultValue : Integer) : Integer;
begin
  result := defaultValue;
  if settings <> nil then
    result := settings.ReadInt(name, defaultValue);
end;

function TPluginSettings.ReadDouble(const name : WideString; defaultValue : Double) : Double;
begin
  result := defaultValue;
  if settings <> nil then
    result := settings.ReadDouble(name, defaultValue);
end;

end.
