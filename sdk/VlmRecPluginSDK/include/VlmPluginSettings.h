//
// VlmPluginSettings.h - settings of plugin devices
//
// The host keeps the settings of every device as name/value pairs: settings of the device
// itself and settings of its channels. A plugin supplies default settings when it registers a
// device (PluginDefaultSettings) and reads the current settings in its media data loop
// (SettingsReader).
//
#ifndef VLM_PLUGIN_SETTINGS_H
#define VLM_PLUGIN_SETTINGS_H

#include "VlmMediaPlugin.h"

//
// \interface IPluginSettings
// \brief A set of name/value settings
//
struct __declspec(uuid("E285B71C-D604-439F-9A7D-14C638B1F5D6")) IPluginSettings : public IUnknown
{
    virtual HRESULT __stdcall ReadString(const wchar_t* name, BSTR* value) = 0;
    virtual HRESULT __stdcall ReadInt(const wchar_t* name, __int32* value) = 0;
    virtual HRESULT __stdcall ReadDouble(const wchar_t* name, double* value) = 0;
    virtual HRESULT __stdcall WriteString(const wchar_t* name, const wchar_t* value) = 0;
    virtual HRESULT __stdcall WriteInt(const wchar_t* name, __int32 value) = 0;
    virtual HRESULT __stdcall WriteDouble(const wchar_t* name, double value) = 0;
};

//
// \interface IPluginSettingsDefaultParameters
// \brief The default settings of a device: for the device, for its channels, and the video
// resolutions it supports
//
struct __declspec(uuid("F396C82D-E715-44A0-AB8E-25D749C206E7")) IPluginSettingsDefaultParameters : public IUnknown
{
    virtual HRESULT __stdcall GetDeviceParameters(IPluginSettings** settings) = 0;
    virtual HRESULT __stdcall GetChannelParameters(IPluginSettings** settings) = 0;
    virtual HRESULT __stdcall AddResolution(unsigned int width, unsigned int height) = 0;
};

//
// \class ReadWritePluginSettings
// \brief Writes and reads the values of a set of settings
//
class ReadWritePluginSettings
{
public:
    explicit ReadWritePluginSettings(IPluginSettings* settingsInit)
      : settings(settingsInit)
    {
        if (settings != 0)
            settings->AddRef();
    }

    ~ReadWritePluginSettings()
    {
        if (settings != 0)
            settings->Release();
    }

    void WriteString(const wchar_t* name, const wchar_t* value)
    {
        if (settings != 0)
            settings->WriteString(name, value);
    }

    void WriteInt(const wchar_t* name, __int32 value)
    {
        if (settings != 0)
            settings->WriteInt(name, value);
    }

    void WriteDouble(const wchar_t* name, double value)
    {
        if (settings != 0)
            settings->WriteDouble(name, value);
    }

    // Names and string values in the ANSI code page of the system
    void WriteString(const char* name, const char* value)
    {
        WideText wideName(name);
        WideText wideValue(value);
        WriteString(wideName.Get(), wideValue.Get());
    }

    void WriteInt(const char* name, __int32 value)
    {
        WideText wideName(name);
        WriteInt(wideName.Get(), value);
    }

    void WriteDouble(const char* name, double value)
    {
        WideText wideName(name);
        WriteDouble(wideName.Get(), value);
    }

    __int32 ReadInt(const wchar_t* name, __int32 defaultValue) const
    {
        __int32 value = defaultValue;
        if (settings == 0 || FAILED(settings->ReadInt(name, &value)))
            return defaultValue;
        return value;
    }

    double ReadDouble(const wchar_t* name, double defaultValue) const
    {
        double value = defaultValue;
        if (settings == 0 || FAILED(settings->ReadDouble(name, &value)))
            return defaultValue;
        return value;
    }

    // Reads a string value into value; false when the setting does not exist
    bool ReadString(const wchar_t* name, BSTR* value) const
    {
        return settings != 0 && !FAILED(settings->ReadString(name, value));
    }

private:
    ReadWritePluginSettings(const ReadWritePluginSettings&);
    ReadWritePluginSettings& operator=(const ReadWritePluginSettings&);

    // A narrow text widened character by character, for names and values of the generated code
    class WideText
    {
    public:
        explicit WideText(const char* text)
        {
            size_t i = 0;
            for (; text != 0 && text[i] != 0 && i + 1 < capacity; ++i)
                buffer[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
            buffer[i] = 0;
        }
        const wchar_t* Get() const { return buffer; }

    private:
        enum { capacity = 1024 };
        wchar_t buffer[capacity];
    };

    IPluginSettings* settings;
};

//
// \class PluginDefaultSettings
// \brief Builds the default settings of a device for its registration
//
// Usage:
//     PluginDefaultSettings settings(pluginHandler);
//     ReadWritePluginSettings deviceSettings(settings.DefaultParametersForDevice());
//     deviceSettings.WriteInt("Port", 8080);
//     settings.AddDefaultResolution(640, 480);
//     SetSimpleDevice(pluginHandler, MediaDataLoop, deviceProperties, 0, settings.GetDefaultParameters());
//
class PluginDefaultSettings
{
public:
    explicit PluginDefaultSettings(IVlmMediaPlugin* pluginHandler)
      : parameters(0)
    {
        if (pluginHandler != 0)
            pluginHandler->CreateDefaultParameters(&parameters);
    }

    ~PluginDefaultSettings()
    {
        if (parameters != 0)
            parameters->Release();
    }

    // Settings of the device itself
    CComPtr<IPluginSettings> DefaultParametersForDevice()
    {
        CComPtr<IPluginSettings> settings;
        if (parameters != 0)
            parameters->GetDeviceParameters(&settings);
        return settings;
    }

    // Settings that every channel of the device uses, unless they are set for a single channel
    CComPtr<IPluginSettings> DefaultParametersForChannels()
    {
        CComPtr<IPluginSettings> settings;
        if (parameters != 0)
            parameters->GetChannelParameters(&settings);
        return settings;
    }

    // Adds a video resolution that the device supports
    void AddDefaultResolution(unsigned int width, unsigned int height)
    {
        if (parameters != 0)
            parameters->AddResolution(width, height);
    }

    // The default settings, to be handed to the registration of the device
    CComPtr<IPluginSettingsDefaultParameters> GetDefaultParameters() const
    {
        return CComPtr<IPluginSettingsDefaultParameters>(parameters);
    }

private:
    PluginDefaultSettings(const PluginDefaultSettings&);
    PluginDefaultSettings& operator=(const PluginDefaultSettings&);

    IPluginSettingsDefaultParameters* parameters;
};

//
// \class SettingsReader
// \brief Reads the current settings of a device, e.g. after peNewSettings
//
class SettingsReader
{
public:
    explicit SettingsReader(IPluginDeviceFunctions* device)
      : settings(0)
    {
        if (device != 0)
            device->GetSettings(&settings);
    }

    ~SettingsReader()
    {
        if (settings != 0)
            settings->Release();
    }

    __int32 ReadInt(const wchar_t* name, __int32 defaultValue) const
    {
        __int32 value = defaultValue;
        if (settings == 0 || FAILED(settings->ReadInt(name, &value)))
            return defaultValue;
        return value;
    }

    double ReadDouble(const wchar_t* name, double defaultValue) const
    {
        double value = defaultValue;
        if (settings == 0 || FAILED(settings->ReadDouble(name, &value)))
            return defaultValue;
        return value;
    }

    // Reads a string value into value; false when the setting does not exist
    bool ReadString(const wchar_t* name, BSTR* value) const
    {
        return settings != 0 && !FAILED(settings->ReadString(name, value));
    }

    // The settings themselves, e.g. for a ReadWritePluginSettings
    IPluginSettings* GetSettings() const { return settings; }

private:
    SettingsReader(const SettingsReader&);
    SettingsReader& operator=(const SettingsReader&);

    IPluginSettings* settings;
};

#endif // VLM_PLUGIN_SETTINGS_H
