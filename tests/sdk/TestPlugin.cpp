// A plugin for the test of PluginFormTest and of the SDK's action decoding, written as a
// generated C++ plugin is: device properties, default settings, a media data loop that reads
// the settings, answers video and output contact events and dispatches actions, and a
// dispatcher that overrides a few handlers. Built as a shared library with the SDK's source
// VlmRecPluginSDK.cpp.
#include <VlmRecPlugin.h>

using namespace VlmPLC;

// What a handler returns is its whole effect here: it tells the dispatcher whether to go on with
// the current action type or to stop. The arguments stay unnamed where the handler ignores them.
class ActionDispatcher : public VlmMediaPlugins::PluginActionsDispatcher
{
public:
    virtual PluginContinueMode OnCameraDayNightMode(unsigned int, const TPlcMediaChannelID&, const PlcDayNightMode) _OVERRIDE_FUNCTION
    {
        return pcmStopProcessingCurrentActionType;
    }

    virtual PluginContinueMode OnHookABCPlayFile(const __int64&, const wchar_t* aFileName, const bool) _OVERRIDE_FUNCTION
    {
        // The null test has to come before the first character is read. "Cam.wav" continues;
        // "cam.wav", an empty name (its first character is the ending zero) and a null pointer
        // stop.
        return aFileName != 0 && aFileName[0] == L'C' ? pcmContinueProcessingCurrentActionType
                                                        : pcmStopProcessingCurrentActionType;
    }

    virtual PluginContinueMode OnDatabaseRecordingInfoRing(const PlcDatabaseRing, const bool, const bool, const bool,
                                                           const double&, const double&, const double&, const double&,
                                                           const double&, const __int64&, const TQLibDateTime*,
                                                           const double*, const __int64*) _OVERRIDE_FUNCTION
    {
        return pcmContinueProcessingCurrentActionType;
    }
};

const DevicePropertiesEx localDeviceProperties(2, 1, 1, L"Test camera \u00fc", L"TestSerial", L"Test plugin of the SDK",
                                               VlmMediaPlugins::pcIPCameraPlugin, 0);

// Returns a smart pointer, so the settings stay alive in PluginRequest until SetSimpleDevice has
// returned.
static CComPtr<IPluginSettingsDefaultParameters> GetDefaultSettings(IVlmMediaPlugin* pluginHandler)
{
    PluginDefaultSettings settings(pluginHandler);
    ReadWritePluginSettings deviceSettings(settings.DefaultParametersForDevice());
    // MediaDataLoop and the test dialog look this setting up by the same name, "Port"; renaming it
    // here would leave them with their fallback of 0.
    deviceSettings.WriteInt("Port", 8080);
    deviceSettings.WriteString("Host", "camera.local");
    ReadWritePluginSettings channelSettings(settings.DefaultParametersForChannels());
    channelSettings.WriteDouble("Gamma", 1.5);
    settings.AddDefaultResolution(640, 480);
    return settings.GetDefaultParameters();
}

static void __stdcall MediaDataLoop(IPluginSimpleDeviceFunctions* simpleDevice, IPluginSimpleMediaStreamer* streamer,
                                    __int64 /*userParam*/)
{
    EnableHookActions(simpleDevice);
    // Stop is checked after this wait too, although the filter names new settings alone; nothing
    // below runs before settings have come.
    if (simpleDevice->WaitForNextEvent(pefNewSettings) == peStop)
        return;
    SettingsReader reader(simpleDevice);
    const __int32 port = reader.ReadInt(L"Port", 0);

    ActionDispatcher   dispatcher;
    PluginActionSender sender(streamer);
    OutputContacts     outputs(simpleDevice);
    // Combining the flags with | yields an integer, hence the cast. New settings are not in this
    // filter, so the port read above stays the same for the life of the loop.
    const PluginNextEventFilter filter = static_cast<PluginNextEventFilter>(pefNewActions | pefCreateNewVideoData | pefOutputContactTriggered);
    for (;;)
    {
        const PluginNextEvent e = simpleDevice->WaitForNextEvent(filter);
        if (e == peStop)
            break;
        switch (e)
        {
        case peNewActions:
            dispatcher.DispatchAction(simpleDevice);
            break;
        case peCreateNewVideoData:
        {
            const unsigned char jpeg[4] = { 0xFF, 0xD8, 0xFF, 0xD9 };
            streamer->PushJpeg(simpleDevice->EventTriggeredForWhichChannel(), jpeg, sizeof(jpeg));
            break;
        }
        case peOutputContactTriggered:
        {
            PluginOutputContactInfo info;
            InitObjectWithDefaultValues(info);
            // One event may stand for several contacts, so they are fetched until none is left.
            while (outputs.GetNextOutputContactInfo(info))
            {
                const VlmText         portName("Port");
                const VlmText         stateName("State");
                // The array size must match the count given to SendAction. The two names are
                // locals of the same block and so outlive that call.
                PluginActionParameter parameters[2];
                PluginActionSender::SetInt32(parameters[0], portName, port);
                PluginActionSender::SetBool(parameters[1], stateName, info.state);
                sender.SendAction("OutputSwitched", 2, parameters);
            }
            break;
        }
        default:
            break;
        }
    }
}

VLM_PLUGIN_ENTRY PluginRequestResult __stdcall PluginRequest(IVlmMediaPlugin* pluginHandler, PluginRequestType request)
{
    // Unregistering and a changed setup are accepted with nothing to do; other requests are
    // answered as not supported.
    if (request == prPluginRegisterDevices)
        SetSimpleDevice(pluginHandler, MediaDataLoop, localDeviceProperties, 7, GetDefaultSettings(pluginHandler));
    else if (request != prPluginUnregisterDevices && request != prPluginSetupChanged)
        return prNotSupported;
    return prOK;
}
