//
// Main source of a Velmorand recording plugin
//
// The host loads the plugin DLL and calls PluginRequest. On the register-devices request the
// plugin registers its device with the host; the host then runs the media data loop of the
// device (MediaDataLoop) in a thread of its own and passes events, settings and actions to it.
//
// The plugin DLL is built into: {binDir}
//

#include <VlmRecPlugin.h>
{actionInclude}

{devprop}
{actionCode}
{medialoopcode}

//
// \class EventLoopSample
// \brief The media data loop in its shortest form
//
// The plugin does not use this class: MediaDataLoop above runs a PluginDeviceObject. A plugin
// that needs no more than this loop may run EventLoopSample::Run() from MediaDataLoop instead.
//
class EventLoopSample
{
public:
    EventLoopSample(IPluginSimpleDeviceFunctions* simpleDeviceInit, IPluginSimpleMediaStreamer* streamerInit)
      : simpleDevice(simpleDeviceInit),
        streamer    (streamerInit),
        outputs     (simpleDeviceInit)
    {
    }

    void Run();

private:
    // Output contact events: at most 16 per call, so that other events are not held up
    void HandleOutputContactEvents()
    {
        PluginOutputContactInfo info;
        InitObjectWithDefaultValues(info);
        for (int handled = 0; handled < 16 && outputs.GetNextOutputContactInfo(info); ++handled)
        {
            // TODO: set output contact info.outputContact of channel info.channel to info.state
        }
    }

    CComQIPtr<IPluginSimpleDeviceFunctions2> simpleDevice; // Device interface of the host
    CComPtr<IPluginSimpleMediaStreamer>      streamer;     // Receives the media data of the plugin
    OutputContacts                           outputs;      // Source of output contact events
};

void EventLoopSample::Run()
{
     {whileLoop}
     {
        {whileBody}
     }
}

{settingscode}
//
// PluginRequest - entry function of the plugin, called by the host
//
// pluginHandler : interface of the host for this plugin
// request       : what the host asks for; on prPluginRegisterDevices the plugin registers
//                 its devices
//
VLM_PLUGIN_ENTRY PluginRequestResult __stdcall PluginRequest(IVlmMediaPlugin* pluginHandler, PluginRequestType request)
{
    switch (request)
    {
        case prPluginRegisterDevices:
{pluginrequestcode}            break;

        case prPluginUnregisterDevices:
        case prPluginSetupChanged:
            break; // Nothing to do

        default:
            return prNotSupported; // A request that this plugin does not know
    }
    return prOK;
}
