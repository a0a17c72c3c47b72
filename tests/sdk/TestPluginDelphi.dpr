// The Delphi counterpart of TestPlugin.cpp: a plugin written as a generated Delphi plugin is,
// built with Free Pascal (Delphi mode) into a shared library for the test host. Its handlers
// and its loop give the same output as the C++ plugin.
library TestPluginDelphi;

{$mode delphi}
{$codepage utf8}

uses
  cthreads, SysUtils, VelmorandMediaPlugin, VlmActions, VlmActionsTypes, PluginActions, VlmDBI;

type
  TActionDispatcher = class(TPluginActionDispatcher)
  public
    function OnCameraDayNightMode(const localChannel : Cardinal; const aCamera: TPlcMediaChannelID;
                                  const aMode: PlcDayNightMode) : PluginContinueMode; Override;
    function OnHookABCPlayFile(const aFileID: Int64; const aFileName: PWideChar;
                               const aAutoRepeat: Boolean) : PluginContinueMode; Override;
    function OnDatabaseRecordingInfoRing(const aDatabaseRing: PlcDatabaseRing; const aNoVideoRecording: Boolean;
                                         const aNoAudioRecording: Boolean; const aNoRecordingAtAll: Boolean;
                                         const aVideoSamplesPerSecond: Double; const aVideoMBPerSecond: Double;
                                         const aAudioSamplesPerSecond: Double; const aAudioMBPerSecond: Double;
                                         const aWriteWaitTimesPercent: Double; const aRingCapacity: Int64;
                                         const aOldestItem: PTQLibDateTime; const aRecordingDepth: PDouble;
                                         const aEstimatedRequiredCapacity: PInt64) : PluginContinueMode; Override;
  end;

function TActionDispatcher.OnCameraDayNightMode(const localChannel : Cardinal; const aCamera: TPlcMediaChannelID;
                                                const aMode: PlcDayNightMode) : PluginContinueMode;
begin
  Result := pcmStopProcessingCurrentActionType;
end;

function TActionDispatcher.OnHookABCPlayFile(const aFileID: Int64; const aFileName: PWideChar;
                                             const aAutoRepeat: Boolean) : PluginContinueMode;
begin
  if (aFileName <> nil) and (aFileName^ = 'C') then
    Result := pcmContinueProcessingCurrentActionType
  else
    Result := pcmStopProcessingCurrentActionType;
end;

function TActionDispatcher.OnDatabaseRecordingInfoRing(const aDatabaseRing: PlcDatabaseRing;
  const aNoVideoRecording: Boolean; const aNoAudioRecording: Boolean; const aNoRecordingAtAll: Boolean;
  const aVideoSamplesPerSecond: Double; const aVideoMBPerSecond: Double; const aAudioSamplesPerSecond: Double;
  const aAudioMBPerSecond: Double; const aWriteWaitTimesPercent: Double; const aRingCapacity: Int64;
  const aOldestItem: PTQLibDateTime; const aRecordingDepth: PDouble;
  const aEstimatedRequiredCapacity: PInt64) : PluginContinueMode;
begin
  Result := pcmContinueProcessingCurrentActionType;
end;

const localDeviceProperties :
 DevicePropertiesEx = (
   numberOfVideoChannels  : 2;
   numberOfInputChannels  : 1;
   numberOfOutputChannels : 1;
   pluginName             : 'Test camera ü';
   serialNumber           : 'TestSerial';
   category               : pcIPCameraPlugin;
   subCategory            : 0;
   description            : 'Test plugin of the SDK'
           );

function GetDefaultSettings(pluginHandler : IVlmMediaPlugin) : IPluginSettingsDefaultParameters;
var settings        : PluginDefaultSettings;
    deviceSettings  : IPluginSettings;
    channelSettings : IPluginSettings;
begin
  settings := PluginDefaultSettings.Create(pluginHandler);
  deviceSettings := settings.DefaultParametersForDevice;
  deviceSettings.WriteInt('Port', 8080);
  deviceSettings.WriteString('Host', 'camera.local');
  channelSettings := settings.DefaultParametersForChannels();
  channelSettings.WriteDouble('Gamma', 1.5);
  settings.AddDefaultResolution(640, 480);
  result := settings.Get;
  settings.Free;
end;

procedure MediaDataLoop(simpleDevice : IPluginSimpleDeviceFunctions; mediaStreamer : IPluginSimpleMediaStreamer;
                        userParam : Int64); stdcall;
const jpeg : array[0..3] of Byte = ($FF, $D8, $FF, $D9);
var event        : PluginNextEvent;
    dispatcher   : TActionDispatcher;
    actionSender : TPluginActionSender;
    settings     : TPluginSettings;
    info         : PluginOutputContactInfo;
    parameters   : array[0..1] of PluginActionParameter;
    port         : Integer;
begin
  EnableHookActions(simpleDevice);
  if simpleDevice.WaitForNextEvent(pefNewSettings) <> peNewSettings then exit;
  settings := TPluginSettings.Create(simpleDevice);
  port := settings.ReadInt('Port', 0);
  dispatcher   := TActionDispatcher.Create;
  actionSender := TPluginActionSender.Create(mediaStreamer);
  try
    repeat
      event := simpleDevice.WaitForNextEvent(PluginNextEventFilter(ord(pefCreateNewVideoData) or
                                                                   ord(pefOutputContactTriggered) or
                                                                   ord(pefNewActions)));
      case event of
        peCreateNewVideoData: mediaStreamer.PushJpeg(simpleDevice.EventTriggeredForWhichChannel, @jpeg[0], 4);
        peNewActions        : dispatcher.DispatchAction(simpleDevice);
        peOutputContactTriggered:
          begin
            InitObjectWithDefaultValues(info);
            while GetNextOutputContactInfo(simpleDevice, info) do
            begin
              FillChar(parameters, SizeOf(parameters), 0);
              parameters[0].name := 'Port';
              parameters[0].kind := pvkInt32;
              parameters[0].integerValue := port;
              parameters[1].name := 'State';
              parameters[1].kind := pvkBool;
              parameters[1].integerValue := Ord(info.state);
              actionSender.SendAction('OutputSwitched', 2, @parameters[0]);
            end;
          end;
      end;
    until event = peStop;
  finally
    actionSender.Free;
    dispatcher.Free;
    settings.Free;
  end;
end;

function PluginRequest(pluginHandler : IVlmMediaPlugin; request : PluginRequestType) : PluginRequestResult; stdcall;
begin
  if request = prPluginRegisterDevices then
    SetSimpleDevice(pluginHandler, MediaDataLoop, localDeviceProperties, 7, GetDefaultSettings(pluginHandler));
  result := prOK;
  if not (request in [prPluginRegisterDevices, prPluginUnregisterDevices, prPluginSetupChanged]) then
    result := prNotSupported;
end;

exports
  PluginRequest;

end.
