//
// VlmMediaPlugin.h - the plugin interfaces of the Velmorand recording system
//
// A plugin is a DLL that the host (the recording server) loads. The host calls the plugin's
// entry function PluginRequest; on prPluginRegisterDevices the plugin registers its devices
// with SetSimpleDevice or RegisterDualStreamDevice. For every registered device the host starts
// a thread that runs the device's media data loop, which waits for the events of the device
// (WaitForNextEvent) and answers them.
//
// The interfaces themselves are declared in VlmPluginInterfaces.h; this header adds the
// helpers that the generated plugin code uses.
//
#ifndef VLM_MEDIA_PLUGIN_H
#define VLM_MEDIA_PLUGIN_H

#include "VlmPluginPlatform.h"
#include "VlmPluginInterfaces.h"

// The entry function of a plugin DLL, exported with its plain name:
//     VLM_PLUGIN_ENTRY PluginRequestResult __stdcall PluginRequest(IVlmMediaPlugin* pluginHandler,
//                                                                  PluginRequestType request);
typedef PluginRequestResult (__stdcall *PluginRequestFunction)(IVlmMediaPlugin* pluginHandler, PluginRequestType request);

// Gives a structure of the SDK its size and default values; call it before handing the structure
// to the host
inline void InitObjectWithDefaultValues(PluginOutputContactInfo& info)
{
    info.structSize    = sizeof(PluginOutputContactInfo);
    info.channel       = 0;
    info.outputContact = 0;
    info.state         = false;
    info.timeStamp     = 0;
}

// ---- Registration of the devices ----

// Registers a device with one video stream per channel. userParam is handed to the media data
// loop; defaultSettings (may be 0) are the settings the device starts with.
inline bool SetSimpleDevice(IVlmMediaPlugin*                  pluginHandler,
                            SimpleDeviceMediaDataLoop         mediaDataLoop,
                            const DevicePropertiesEx&         deviceProperties,
                            __int64                           userParam,
                            IPluginSettingsDefaultParameters* defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterSimpleDevice(mediaDataLoop, &deviceProperties, userParam, defaultSettings));
}

// Registers a device with two video streams per channel
inline bool RegisterDualStreamDevice(IVlmMediaPlugin*                  pluginHandler,
                                     DualStreamDeviceMediaDataLoop     mediaDataLoop,
                                     const DevicePropertiesEx&         deviceProperties,
                                     __int64                           userParam,
                                     IPluginSettingsDefaultParameters* defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterDualStreamDevice(mediaDataLoop, &deviceProperties, userParam, defaultSettings));
}

// Registers a device that allows multiple instances; the host calls the callback for each
// further instance (instance mode "Multiple Instances with Callback"): the callback decides how
// each instance registers
inline bool SetMultipleInstancesSimpleDevice(IVlmMediaPlugin*                  pluginHandler,
                                             SimpleDeviceInstanceCallback      callback,
                                             const DevicePropertiesEx&         deviceProperties,
                                             __int64                           userParam,
                                             IPluginSettingsDefaultParameters* defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterMultipleInstancesSimpleDevice(callback, &deviceProperties, userParam, defaultSettings));
}

inline bool SetMultipleInstancesDualStreamDevice(IVlmMediaPlugin*                  pluginHandler,
                                                 DualStreamDeviceInstanceCallback  callback,
                                                 const DevicePropertiesEx&         deviceProperties,
                                                 __int64                           userParam,
                                                 IPluginSettingsDefaultParameters* defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterMultipleInstancesDualStreamDevice(callback, &deviceProperties, userParam, defaultSettings));
}

// Registers a device that allows multiple instances without a callback of the plugin
// (instance mode "Allow Multiple Instances"): the host starts every further instance itself,
// with the same media data loop, user parameter and default settings
inline bool AllowMultipleInstancesSimpleDevice(IVlmMediaPlugin*                  pluginHandler,
                                               SimpleDeviceMediaDataLoop         mediaDataLoop,
                                               const DevicePropertiesEx&         deviceProperties,
                                               __int64                           userParam,
                                               IPluginSettingsDefaultParameters* defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterInstancesSimpleDevice(mediaDataLoop, &deviceProperties, userParam, defaultSettings));
}

inline bool AllowMultipleInstancesDualStreamDevice(IVlmMediaPlugin*                  pluginHandler,
                                                   DualStreamDeviceMediaDataLoop     mediaDataLoop,
                                                   const DevicePropertiesEx&         deviceProperties,
                                                   __int64                           userParam,
                                                   IPluginSettingsDefaultParameters* defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterInstancesDualStreamDevice(mediaDataLoop, &deviceProperties, userParam, defaultSettings));
}

// ---- Helpers of the media data loop ----

// Asks the host to pass the global actions that the device hooks (OnHook... handlers)
inline void EnableHookActions(IPluginDeviceFunctions* device)
{
    if (device != 0)
        device->EnableHookActions(true);
}

//
// \class IOAndVideoStates
// \brief Access to the video, input and output states of a device
//
class IOAndVideoStates
{
public:
    explicit IOAndVideoStates(IPluginDeviceFunctions* device)
      : states(0)
    {
        if (device != 0)
            device->GetIOAndVideoStates(&states);
    }

    ~IOAndVideoStates()
    {
        if (states != 0)
            states->Release();
    }

    // Tells the host whether a channel delivers video
    void SetVideoState(unsigned int channel, bool videoPresent)
    {
        if (states != 0)
            states->SetVideoState(channel, videoPresent);
    }

    // Tells the host the state of a digital input
    void SetInputState(unsigned int channel, bool closed)
    {
        if (states != 0)
            states->SetInputState(channel, closed);
    }

    // The state of a digital output as the host last set it
    bool GetOutputState(unsigned int channel) const
    {
        bool closed = false;
        if (states != 0)
            states->GetOutputState(channel, &closed);
        return closed;
    }

private:
    IOAndVideoStates(const IOAndVideoStates&);
    IOAndVideoStates& operator=(const IOAndVideoStates&);

    IPluginIOAndVideoStates* states;
};

//
// \class OutputContacts
// \brief Source of the output contact events of a device
//
class OutputContacts
{
public:
    explicit OutputContacts(IPluginDeviceFunctions* deviceInit)
      : device(deviceInit)
    {
        if (device != 0)
            device->AddRef();
    }

    ~OutputContacts()
    {
        if (device != 0)
            device->Release();
    }

    // Fetches the next pending output contact event; false when there is none
    bool GetNextOutputContactInfo(PluginOutputContactInfo& info)
    {
        return device != 0 && device->GetNextOutputContactInfo(info) == S_OK;
    }

private:
    OutputContacts(const OutputContacts&);
    OutputContacts& operator=(const OutputContacts&);

    IPluginDeviceFunctions* device;
};

#endif // VLM_MEDIA_PLUGIN_H
