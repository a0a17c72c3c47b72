//
// VelmorandMediaPlugin - the plugin interfaces of the Velmorand recording system
//
// A plugin is a library that the host (the recording server) loads. The host calls the plugin's
// entry function PluginRequest; on prPluginRegisterDevices the plugin registers its devices
// with SetSimpleDevice. For every registered device the host starts a thread that runs the
// device's media data loop, which waits for the events of the device (WaitForNextEvent) and
// answers them.
//
// The interfaces themselves are declared in VlmPluginInterfaces.inc, generated from the same
// definition as the C++ headers; this unit adds the helpers that the generated plugin code uses.
//
unit VelmorandMediaPlugin;

{$Z4}

interface

type
{$I VlmPluginInterfaces.inc}

  // The media data loop as the plugin's main unit declares it
  TSimpleDeviceMediaDataLoop = SimpleDeviceMediaDataLoop;

  // The entry function of a plugin library, exported with its plain name
  TPluginRequestFunction = function(pluginHandler : IVlmMediaPlugin; request : PluginRequestType) : PluginRequestResult; stdcall;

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
    device   : IPluginDeviceFunctions;
    settings : IPluginSettings;
  public
    constructor Create(simpleDevice : IPluginDeviceFunctions);
    // Fetches the new settings after peNewSettings; false when there are none
    function GetNewSettings : Boolean;
    function ReadString(const name : WideString; const defaultValue : WideString) : WideString;
    function ReadInt(const name : WideString; defaultValue : Integer) : Integer;
    function ReadDouble(const name : WideString; defaultValue : Double) : Double;
  end;

const
  // Results of the interface methods
  S_OK    = 0;
  S_FALSE = 1;

// Registers a device with one video stream per channel. userParam is handed to the media data
// loop; defaultSettings (may be nil) are the settings the device starts with.
function SetSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                         mediaDataLoop    : SimpleDeviceMediaDataLoop;
                         const deviceProperties : DevicePropertiesEx;
                         userParam        : Int64;
                         defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;

// Registers a device with two video streams per channel
function RegisterDualStreamDevice(pluginHandler    : IVlmMediaPlugin;
                                  mediaDataLoop    : DualStreamDeviceMediaDataLoop;
                                  const deviceProperties : DevicePropertiesEx;
                                  userParam        : Int64;
                                  defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;

// Registers a device that allows multiple instances without a callback of the plugin (instance
// mode "Allow Multiple Instances"): the host starts every further instance itself, with the same
// media data loop, user parameter and default settings
function AllowMultipleInstancesSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                                            mediaDataLoop    : SimpleDeviceMediaDataLoop;
                                            const deviceProperties : DevicePropertiesEx;
                                            userParam        : Int64;
                                            defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
function AllowMultipleInstancesDualStreamDevice(pluginHandler    : IVlmMediaPlugin;
                                                mediaDataLoop    : DualStreamDeviceMediaDataLoop;
                                                const deviceProperties : DevicePropertiesEx;
                                                userParam        : Int64;
                                                defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;

// Registers a device that allows multiple instances; the host calls the callback for each
// further instance (instance mode "Multiple Instances with Callback")
function SetMultipleInstancesSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                                          callback         : SimpleDeviceInstanceCallback;
                                          const deviceProperties : DevicePropertiesEx;
                                          userParam        : Int64;
                                          defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
function SetMultipleInstancesDualStreamDevice(pluginHandler    : IVlmMediaPlugin;
                                              callback         : DualStreamDeviceInstanceCallback;
                                              const deviceProperties : DevicePropertiesEx;
                                              userParam        : Int64;
                                              defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;

// Gives a record of the SDK its size and default values
procedure InitObjectWithDefaultValues(var info : PluginOutputContactInfo);

// Fetches the next pending output contact event of a device; false when there is none
function GetNextOutputContactInfo(device : IPluginDeviceFunctions; var info : PluginOutputContactInfo) : Boolean;

// Asks the host to pass the global actions that the device hooks (OnHook... handlers)
procedure EnableHookActions(device : IPluginDeviceFunctions);

// A string setting, or defaultValue when the set does not hold it
function ReadSettingString(settings : IPluginSettings; const name : WideString; const defaultValue : WideString) : WideString;

// Writes a string setting
procedure WriteSettingString(settings : IPluginSettings; const name : WideString; const value : WideString);

// An integer or double setting, or defaultValue when the set does not hold it
function ReadSettingInt(settings : IPluginSettings; const name : WideString; defaultValue : Integer) : Integer;
function ReadSettingDouble(settings : IPluginSettings; const name : WideString; defaultValue : Double) : Double;

// Writes an integer or double setting
procedure WriteSettingInt(settings : IPluginSettings; const name : WideString; value : Integer);
procedure WriteSettingDouble(settings : IPluginSettings; const name : WideString; value : Double);

implementation

function SetSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                         mediaDataLoop    : SimpleDeviceMediaDataLoop;
                         const deviceProperties : DevicePropertiesEx;
                         userParam        : Int64;
                         defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
begin
  result := (pluginHandler <> nil) and
            (pluginHandler.RegisterSimpleDevice(mediaDataLoop, @deviceProperties, userParam, defaultSettings) >= 0);
end;

function RegisterDualStreamDevice(pluginHandler    : IVlmMediaPlugin;
                                  mediaDataLoop    : DualStreamDeviceMediaDataLoop;
                                  const deviceProperties : DevicePropertiesEx;
                                  userParam        : Int64;
                                  defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
begin
  result := (pluginHandler <> nil) and
            (pluginHandler.RegisterDualStreamDevice(mediaDataLoop, @deviceProperties, userParam, defaultSettings) >= 0);
end;

function AllowMultipleInstancesSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                                            mediaDataLoop    : SimpleDeviceMediaDataLoop;
                                            const deviceProperties : DevicePropertiesEx;
                                            userParam        : Int64;
                                            defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
begin
  result := (pluginHandler <> nil) and
            (pluginHandler.RegisterInstancesSimpleDevice(mediaDataLoop, @deviceProperties, userParam, defaultSettings) >= 0);
end;

function AllowMultipleInstancesDualStreamDevice(pluginHandler    : IVlmMediaPlugin;
                                                mediaDataLoop    : DualStreamDeviceMediaDataLoop;
                                                const deviceProperties : DevicePropertiesEx;
                                                userParam        : Int64;
                                                defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
begin
  result := (pluginHandler <> nil) and
            (pluginHandler.RegisterInstancesDualStreamDevice(mediaDataLoop, @deviceProperties, userParam, defaultSettings) >= 0);
end;

function SetMultipleInstancesSimpleDevice(pluginHandler    : IVlmMediaPlugin;
                                          callback         : SimpleDeviceInstanceCallback;
                                          const deviceProperties : DevicePropertiesEx;
                                          userParam        : Int64;
                                          defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
begin
  result := (pluginHandler <> nil) and
            (pluginHandler.RegisterMultipleInstancesSimpleDevice(callback, @deviceProperties, userParam, defaultSettings) >= 0);
end;

function SetMultipleInstancesDualStreamDevice(pluginHandler    : IVlmMediaPlugin;
                                              callback         : DualStreamDeviceInstanceCallback;
                                              const deviceProperties : DevicePropertiesEx;
                                              userParam        : Int64;
                                              defaultSettings  : IPluginSettingsDefaultParameters) : Boolean;
begin
  result := (pluginHandler <> nil) and
            (pluginHandler.RegisterMultipleInstancesDualStreamDevice(callback, @deviceProperties, userParam, defaultSettings) >= 0);
end;

procedure InitObjectWithDefaultValues(var info : PluginOutputContactInfo);
begin
  info.structSize    := SizeOf(PluginOutputContactInfo);
  info.channel       := 0;
  info.outputContact := 0;
  info.state         := false;
  info.timeStamp     := 0;
end;

function GetNextOutputContactInfo(device : IPluginDeviceFunctions; var info : PluginOutputContactInfo) : Boolean;
begin
  result := (device <> nil) and (device.GetNextOutputContactInfo(info) = S_OK);
end;

procedure EnableHookActions(device : IPluginDeviceFunctions);
begin
  if device <> nil then
    device.EnableHookActions(true);
end;

function ReadSettingString(settings : IPluginSettings; const name : WideString; const defaultValue : WideString) : WideString;
var value : WideString;
begin
  result := defaultValue;
  if (settings <> nil) and (settings.ReadString(PWideChar(name), value) = S_OK) then
    result := value;
end;

procedure WriteSettingString(settings : IPluginSettings; const name : WideString; const value : WideString);
begin
  if settings <> nil then
    settings.WriteString(PWideChar(name), PWideChar(value));
end;

function ReadSettingInt(settings : IPluginSettings; const name : WideString; defaultValue : Integer) : Integer;
var value : Integer;
begin
  result := defaultValue;
  if (settings <> nil) and (settings.ReadInt(PWideChar(name), value) = S_OK) then
    result := value;
end;

function ReadSettingDouble(settings : IPluginSettings; const name : WideString; defaultValue : Double) : Double;
var value : Double;
begin
  result := defaultValue;
  if (settings <> nil) and (settings.ReadDouble(PWideChar(name), value) = S_OK) then
    result := value;
end;

procedure WriteSettingInt(settings : IPluginSettings; const name : WideString; value : Integer);
begin
  if settings <> nil then
    settings.WriteInt(PWideChar(name), value);
end;

procedure WriteSettingDouble(settings : IPluginSettings; const name : WideString; value : Double);
begin
  if settings <> nil then
    settings.WriteDouble(PWideChar(name), value);
end;

{ PluginDefaultSettings }

constructor PluginDefaultSettings.Create(pluginHandler : IVlmMediaPlugin);
begin
  inherited Create;
  if pluginHandler <> nil then
    pluginHandler.CreateDefaultParameters(parameters);
end;

function PluginDefaultSettings.DefaultParametersForDevice : IPluginSettings;
begin
  result := nil;
  if parameters <> nil then
    parameters.GetDeviceParameters(result);
end;

function PluginDefaultSettings.DefaultParametersForChannels : IPluginSettings;
begin
  result := nil;
  if parameters <> nil then
    parameters.GetChannelParameters(result);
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

constructor TPluginSettings.Create(simpleDevice : IPluginDeviceFunctions);
begin
  inherited Create;
  device := simpleDevice;
  if device <> nil then
    device.GetSettings(settings);
end;

function TPluginSettings.GetNewSettings : Boolean;
begin
  result := false;
  if device <> nil then
  begin
    settings := nil;
    device.GetSettings(settings);
    result := settings <> nil;
  end;
end;

function TPluginSettings.ReadString(const name : WideString; const defaultValue : WideString) : WideString;
begin
  result := ReadSettingString(settings, name, defaultValue);
end;

function TPluginSettings.ReadInt(const name : WideString; defaultValue : Integer) : Integer;
var value : Integer;
begin
  result := defaultValue;
  if (settings <> nil) and (settings.ReadInt(PWideChar(name), value) = S_OK) then
    result := value;
end;

function TPluginSettings.ReadDouble(const name : WideString; defaultValue : Double) : Double;
var value : Double;
begin
  result := defaultValue;
  if (settings <> nil) and (settings.ReadDouble(PWideChar(name), value) = S_OK) then
    result := value;
end;

end.
