//
// VlmMediaPlugin.h - the plugin interfaces of the Velmorand recording system
//
// A plugin is a DLL that the host (the recording server) loads. The host calls the plugin's
// entry function PluginRequest; on prPluginRegisterDevices the plugin registers its devices
// with SetSimpleDevice or RegisterDualStreamDevice. For every registered device the host starts
// a thread that runs the device's media data loop, which waits for the events of the device
// (WaitForNextEvent) and answers them.
//
#ifndef VLM_MEDIA_PLUGIN_H
#define VLM_MEDIA_PLUGIN_H

#include "VlmPluginPlatform.h"

namespace VlmMediaPlugins
{
    // Category of a plugin device, shown by the host's setup
    enum PluginCategory
    {
        pcPlugin          = 0, // A plugin without a special role
        pcIPCameraPlugin  = 1, // Delivers the video of IP cameras
        pcInterfacePlugin = 2, // Connects a third-party system
        pcHardwarePlugin  = 3  // Drives hardware such as IO boards
    };

    // GUI framework of a plugin's settings dialog
    enum PluginFrameworkType
    {
        pfMFC      = 0,
        pfVCL      = 1,
        pfWinforms = 2
    };
}

// ---- Requests of the host to the plugin ----

enum PluginRequestType
{
    prPluginRegisterDevices   = 1, // Register the devices of the plugin
    prPluginUnregisterDevices = 2, // The host is about to unload the plugin
    prPluginSetupChanged      = 3  // The setup of the host changed
};

enum PluginRequestResult
{
    prOK           = 0,
    prError        = 1,
    prNotSupported = 2
};

// ---- Events of a plugin device ----

// What WaitForNextEvent returns
enum PluginNextEvent
{
    peNone                   = 0,
    peCreateNewVideoData     = 1, // The host asks for new video data
    peNewSettings            = 2, // New settings are available
    peIOControl              = 3, // An IO control request is pending
    peNewActions             = 4, // Actions for the plugin are pending
    peOutputContactTriggered = 5, // Output contacts of the device are to be switched
    peStop                   = 6  // The device is to stop: leave the media data loop
};

// Which events WaitForNextEvent waits for; the flags may be or-ed
enum PluginNextEventFilter
{
    pefNone                   = 0x00,
    pefCreateNewVideoData     = 0x01,
    pefNewSettings            = 0x02,
    pefIOControls             = 0x04,
    pefNewActions             = 0x08,
    pefOutputContactTriggered = 0x10,
    pefAll                    = 0x1F
};

// The two streams of a dual stream device
enum PluginStreamType
{
    pstPrimaryStream   = 0,
    pstSecondaryStream = 1
};

// Answer to an IO control request
enum PluginIOControlResult
{
    pioResultOK                    = 0,
    pioResultErrorUnknownIOControl = 1,
    pioResultErrorInvalidData      = 2,
    pioResultErrorDeviceBusy       = 3
};

//
// \struct DevicePropertiesEx
// \brief Describes a plugin device to the host
//
struct DevicePropertiesEx
{
    enum { maxNameLength = 128, maxSerialNumberLength = 64, maxDescriptionLength = 256 };

    unsigned int                    numberOfVideoChannels;            // Video / audio channels of the device
    unsigned int                    numberOfInputChannels;            // Digital inputs of the device
    unsigned int                    numberOfOutputChannels;           // Digital outputs of the device
    wchar_t                         pluginName[maxNameLength];        // Name of the device
    wchar_t                         serialNumber[maxSerialNumberLength]; // Unique for each device
    wchar_t                         description[maxDescriptionLength];   // Shown by the host's setup
    VlmMediaPlugins::PluginCategory category;                         // Category of the device
    unsigned int                    subCategory;                      // 0, or the sub category of IO devices

    DevicePropertiesEx(unsigned int                    numberOfVideoChannelsInit,
                       unsigned int                    numberOfInputChannelsInit,
                       unsigned int                    numberOfOutputChannelsInit,
                       const wchar_t*                  pluginNameInit,
                       const wchar_t*                  serialNumberInit,
                       const wchar_t*                  descriptionInit,
                       VlmMediaPlugins::PluginCategory categoryInit,
                       unsigned int                    subCategoryInit)
      : numberOfVideoChannels (numberOfVideoChannelsInit),
        numberOfInputChannels (numberOfInputChannelsInit),
        numberOfOutputChannels(numberOfOutputChannelsInit),
        category              (categoryInit),
        subCategory           (subCategoryInit)
    {
        CopyText(pluginName,   pluginNameInit,   maxNameLength);
        CopyText(serialNumber, serialNumberInit, maxSerialNumberLength);
        CopyText(description,  descriptionInit,  maxDescriptionLength);
    }

private:
    static void CopyText(wchar_t* target, const wchar_t* source, size_t capacity)
    {
        size_t i = 0;
        for (; source != 0 && source[i] != 0 && i + 1 < capacity; ++i)
            target[i] = source[i];
        target[i] = 0;
    }
};

//
// \struct PluginOutputContactInfo
// \brief One output contact event: the host asks the device to switch an output contact
//
struct PluginOutputContactInfo
{
    unsigned int structSize;     // sizeof(PluginOutputContactInfo); set by InitObjectWithDefaultValues
    unsigned int channel;        // Output channel of the device
    unsigned int outputContact;  // Output contact of the channel
    bool         state;          // New state: true for closed (on)
    __int64      timeStamp;      // When the host raised the event, in milliseconds
};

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

struct IPluginSettings;
struct IPluginSettingsDefaultParameters;
struct IPluginActionMessage;
struct IPluginActionParameters;
struct IVlmMediaPlugin;

//
// \interface IPluginIOControl
// \brief A pending IO control request: a request that the host (or a client) sends to a device,
// as XML in UTF-8
//
struct __declspec(uuid("6B0E3A51-2F4C-4D8E-9A17-3C5E8B1D0F62")) IPluginIOControl : public IUnknown
{
    // The request, XML in UTF-8
    virtual HRESULT __stdcall GetInputData(BSTR* inputData) = 0;
    // Answers the request with XML in UTF-8
    virtual HRESULT __stdcall AcknowledgeIOControl(const wchar_t* outputData) = 0;
    // Answers the request with an error
    virtual HRESULT __stdcall AcknowledgeError(PluginIOControlResult result) = 0;
};

//
// \interface IPluginIOAndVideoStates
// \brief Video, input and output states of a device, kept by the host
//
struct __declspec(uuid("0C7D2E94-5A1B-4F36-8E20-9B4D6A3F1C75")) IPluginIOAndVideoStates : public IUnknown
{
    virtual HRESULT __stdcall SetVideoState(unsigned int channel, bool videoPresent) = 0;
    virtual HRESULT __stdcall SetInputState(unsigned int channel, bool closed) = 0;
    virtual HRESULT __stdcall GetOutputState(unsigned int channel, bool* closed) = 0;
};

//
// \interface IPluginDeviceFunctions
// \brief What the host offers every registered device; base of the device interfaces
//
struct __declspec(uuid("9A2F6C13-7B5E-4D80-A1C4-2E8F3D6B0A97")) IPluginDeviceFunctions : public IUnknown
{
    // Waits until one of the events of the filter occurs and returns it. Returns peStop when the
    // device is to stop, whatever the filter.
    virtual PluginNextEvent __stdcall WaitForNextEvent(PluginNextEventFilter filter) = 0;
    // The pending IO control request (after peIOControl)
    virtual HRESULT __stdcall GetIOControl(IPluginIOControl** ioControl) = 0;
    // The current settings of the device (after peNewSettings)
    virtual HRESULT __stdcall GetSettings(IPluginSettings** settings) = 0;
    // The next pending output contact event; S_FALSE when there is none
    virtual HRESULT __stdcall GetNextOutputContactInfo(PluginOutputContactInfo* info) = 0;
    // The next pending action (after peNewActions); S_FALSE when there is none
    virtual HRESULT __stdcall GetNextAction(IPluginActionMessage** message) = 0;
    // Video, input and output states of the device
    virtual HRESULT __stdcall GetIOAndVideoStates(IPluginIOAndVideoStates** states) = 0;
    // Asks the host to pass the global actions that the device hooks
    virtual HRESULT __stdcall EnableHookActions(bool enable) = 0;
};

//
// \interface IPluginSimpleDeviceFunctions
// \brief The host's interface of a device with one video stream per channel
//
struct __declspec(uuid("4E8B1D72-3C6A-4F95-B0D3-7A2C9E5F1B38")) IPluginSimpleDeviceFunctions : public IPluginDeviceFunctions
{
    // The channel for which the host asks new video data (after peCreateNewVideoData)
    virtual unsigned int __stdcall EventTriggeredForWhichChannel() = 0;
};

struct __declspec(uuid("5F9C2E83-4D7B-4A06-81E4-8B3DAF602C49")) IPluginSimpleDeviceFunctions2 : public IPluginSimpleDeviceFunctions
{
    // Reports an error of the device to the host, shown in the host's log
    virtual HRESULT __stdcall ReportDeviceError(const wchar_t* text) = 0;
};

//
// \interface IPluginDualStreamDeviceFunctions
// \brief The host's interface of a device with two video streams per channel
//
struct __declspec(uuid("6A0D3F94-5E8C-4B17-92F5-9C4EB0713D5A")) IPluginDualStreamDeviceFunctions : public IPluginDeviceFunctions
{
    // The channel and stream for which the host asks new video data (after peCreateNewVideoData)
    virtual unsigned int __stdcall EventTriggeredForWhichChannel(PluginStreamType& whichStream) = 0;
};

struct __declspec(uuid("7B1E40A5-6F9D-4C28-A306-AD5FC1824E6B")) IPluginDualStreamDeviceFunctions2 : public IPluginDualStreamDeviceFunctions
{
    // Reports an error of the device to the host, shown in the host's log
    virtual HRESULT __stdcall ReportDeviceError(const wchar_t* text) = 0;
};

//
// \interface IPluginMediaStreamerBase
// \brief What every streamer offers: sending actions to the host
//
struct __declspec(uuid("8C2F51B6-70AE-4D39-B417-BE60D2935F7C")) IPluginMediaStreamerBase : public IUnknown
{
    // Sends an action with its parameters to the host
    virtual HRESULT __stdcall SendAction(const wchar_t* actionName, IPluginActionParameters* parameters) = 0;
};

//
// \interface IPluginSimpleMediaStreamer
// \brief Receives the media data of a simple device
//
struct __declspec(uuid("9D3062C7-81BF-4E4A-8528-CF71E3A46081")) IPluginSimpleMediaStreamer : public IPluginMediaStreamerBase
{
    virtual HRESULT __stdcall PushJpeg(unsigned int channel, const unsigned char* jpeg, unsigned int size) = 0;
    virtual HRESULT __stdcall PushAudio(unsigned int channel, const unsigned char* samples, unsigned int size) = 0;
};

//
// \interface IPluginMediaStreamer
// \brief Receives the media data of a dual stream device
//
struct __declspec(uuid("AE4173D8-92C0-4F5B-9639-D082F4B57192")) IPluginMediaStreamer : public IPluginMediaStreamerBase
{
    virtual HRESULT __stdcall PushJpeg(unsigned int channel, PluginStreamType stream, const unsigned char* jpeg, unsigned int size) = 0;
    virtual HRESULT __stdcall PushH264(unsigned int channel, PluginStreamType stream, const unsigned char* data, unsigned int size, bool keyFrame) = 0;
};

// ---- Registration of the devices ----

// The media data loop of a device; the host runs it in a thread of its own
typedef void (__stdcall *SimpleDeviceMediaDataLoop)(IPluginSimpleDeviceFunctions* simpleDevice,
                                                    IPluginSimpleMediaStreamer*   streamer,
                                                    __int64                       userParam);
typedef void (__stdcall *DualStreamDeviceMediaDataLoop)(IPluginDualStreamDeviceFunctions* dualStreamDevice,
                                                        IPluginMediaStreamer*             streamer,
                                                        __int64                           userParam);

// ---- Devices that allow multiple instances ----

//
// \interface IPluginMultipleSimpleDeviceRegistration
// \brief Handed to the callback of a device that allows multiple instances: registers one instance
//
struct __declspec(uuid("C06395FA-B4E2-417D-B85B-F2A4169D73B4")) IPluginMultipleSimpleDeviceRegistration : public IUnknown
{
    virtual HRESULT __stdcall SetMultipleInstancesDevice(SimpleDeviceMediaDataLoop         mediaDataLoop,
                                                         __int64                           userParam,
                                                         IPluginSettingsDefaultParameters* defaultSettings) = 0;
};

struct __declspec(uuid("D174A60B-C5F3-428E-896C-03B5270E84C5")) IPluginMultipleDualStreamDeviceRegistration : public IUnknown
{
    virtual HRESULT __stdcall SetMultipleInstancesDevice(DualStreamDeviceMediaDataLoop     mediaDataLoop,
                                                         __int64                           userParam,
                                                         IPluginSettingsDefaultParameters* defaultSettings) = 0;
};

// Called by the host each time it creates a further instance of the device
typedef void (__stdcall *SimpleDeviceInstanceCallback)(IPluginMultipleSimpleDeviceRegistration* registration,
                                                                const DevicePropertiesEx&                deviceProperties,
                                                                __int64                                  userParam,
                                                                IPluginSettingsDefaultParameters*        defaultSettings);
typedef void (__stdcall *DualStreamDeviceInstanceCallback)(IPluginMultipleDualStreamDeviceRegistration* registration,
                                                                    const DevicePropertiesEx&                    deviceProperties,
                                                                    __int64                                      userParam,
                                                                    IPluginSettingsDefaultParameters*            defaultSettings);

//
// \interface IVlmMediaPlugin
// \brief The host's interface for one plugin, handed to PluginRequest
//
struct __declspec(uuid("BF5284E9-A3D1-406C-A74A-E193058C62A3")) IVlmMediaPlugin : public IUnknown
{
    // Creates an empty set of default parameters for a device of the plugin
    virtual HRESULT __stdcall CreateDefaultParameters(IPluginSettingsDefaultParameters** parameters) = 0;
    // Writes a line into the host's log
    virtual HRESULT __stdcall TraceMessage(const wchar_t* text) = 0;

    // Registration of the devices; the functions below call them
    virtual HRESULT __stdcall RegisterSimpleDevice(SimpleDeviceMediaDataLoop mediaDataLoop, const DevicePropertiesEx* deviceProperties,
                                                   __int64 userParam, IPluginSettingsDefaultParameters* defaultSettings) = 0;
    virtual HRESULT __stdcall RegisterDualStreamDevice(DualStreamDeviceMediaDataLoop mediaDataLoop, const DevicePropertiesEx* deviceProperties,
                                                       __int64 userParam, IPluginSettingsDefaultParameters* defaultSettings) = 0;
    virtual HRESULT __stdcall RegisterMultipleInstancesSimpleDevice(SimpleDeviceInstanceCallback callback,
                                                                    const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                                                    IPluginSettingsDefaultParameters* defaultSettings) = 0;
    virtual HRESULT __stdcall RegisterMultipleInstancesDualStreamDevice(DualStreamDeviceInstanceCallback callback,
                                                                        const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                                                        IPluginSettingsDefaultParameters* defaultSettings) = 0;
};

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
// further instance
inline bool SetMultipleInstancesSimpleDevice(IVlmMediaPlugin*                      pluginHandler,
                                             SimpleDeviceInstanceCallback callback,
                                             const DevicePropertiesEx&             deviceProperties,
                                             __int64                               userParam,
                                             IPluginSettingsDefaultParameters*     defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterMultipleInstancesSimpleDevice(callback, &deviceProperties, userParam, defaultSettings));
}

inline bool SetMultipleInstancesDualStreamDevice(IVlmMediaPlugin*                          pluginHandler,
                                                 DualStreamDeviceInstanceCallback callback,
                                                 const DevicePropertiesEx&                 deviceProperties,
                                                 __int64                                   userParam,
                                                 IPluginSettingsDefaultParameters*         defaultSettings)
{
    return pluginHandler != 0
        && !FAILED(pluginHandler->RegisterMultipleInstancesDualStreamDevice(callback, &deviceProperties, userParam, defaultSettings));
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
        return device != 0 && device->GetNextOutputContactInfo(&info) == 0;
    }

private:
    OutputContacts(const OutputContacts&);
    OutputContacts& operator=(const OutputContacts&);

    IPluginDeviceFunctions* device;
};

#endif // VLM_MEDIA_PLUGIN_H
