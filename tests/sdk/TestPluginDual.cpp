// A dual stream plugin device that allows multiple instances, for the test of PluginFormTest:
// the host creates one further instance through the callback, whose media data loop answers
// the video events of both streams, reports the output contact event to the host's states and
// stops.
#include <VlmRecPlugin.h>

const DevicePropertiesEx localDeviceProperties(1, 2, 0, L"Dual camera", L"DualSerial", L"",
                                               VlmMediaPlugins::pcPlugin, 0);

static void __stdcall MediaDataLoop(IPluginDualStreamDeviceFunctions* dualStreamDevice, IPluginMediaStreamer* streamer,
                                    __int64 userParam)
{
    IOAndVideoStates states(dualStreamDevice);
    states.SetVideoState(0, true);
    states.SetInputState(1, userParam == 42);
    const PluginNextEventFilter filter = static_cast<PluginNextEventFilter>(pefCreateNewVideoData | pefOutputContactTriggered);
    for (;;)
    {
        const PluginNextEvent e = dualStreamDevice->WaitForNextEvent(filter);
        if (e == peStop)
            return;
        if (e == peCreateNewVideoData)
        {
            PluginStreamType    whichStream = pstPrimaryStream;
            const unsigned int  channel     = dualStreamDevice->EventTriggeredForWhichChannel(whichStream);
            const unsigned char data[3]     = { 0, 0, 1 };
            streamer->PushH264(channel, whichStream, data, sizeof(data), whichStream == pstPrimaryStream);
        }
    }
}

static void __stdcall MultipleInstancesDualStreamDeviceCallback(IPluginMultipleDualStreamDeviceRegistration* registration, const DevicePropertiesEx&, __int64 userParam, IPluginSettingsDefaultParameters* defaultSettings)
{
    registration->SetMultipleInstancesDevice(MediaDataLoop, userParam, defaultSettings);
}

VLM_PLUGIN_ENTRY PluginRequestResult __stdcall PluginRequest(IVlmMediaPlugin* pluginHandler, PluginRequestType request)
{
    if (request == prPluginRegisterDevices)
        SetMultipleInstancesDualStreamDevice(pluginHandler, MultipleInstancesDualStreamDeviceCallback,
                                             localDeviceProperties, 42, 0);
    else if (request != prPluginUnregisterDevices && request != prPluginSetupChanged)
        return prNotSupported;
    return prOK;
}
