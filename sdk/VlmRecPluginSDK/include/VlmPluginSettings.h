//
// VlmPluginSettings.h - settings of plugin devices
//
// The host keeps the settings of every device as name/value pairs: settings of the device
// itself and settings of its channels. A plugin supplies default settings when it registers a
// device (PluginDefaultSettings) and reads the current settings in its media data loop
// (SettingsReader). The interfaces IPluginSettings and IPluginSettingsDefaultParameters are
// declared in VlmPluginInterfaces.h.
//
#ifndef VLM_PLUGIN_SETTINGS_H
#define VLM_PLUGIN_SETTINGS_H

#include "VlmMediaPlugin.h"

//
// \class ReadWritePluginSettings
// \brief Writes and reads the values of a set of settings. Names and string values may be
// narrow texts (ANSI code page) or wide texts.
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

    void WriteString(const VlmText& name, const VlmText& value)
    {
        if (settings != 0)
            settings->WriteString(name, value);
    }

    void WriteInt(const VlmText& name, __int32 value)
    {
        if (settings != 0)
            settings->WriteInt(name, value);
    }

    void WriteDouble(const VlmText& name, double value)
    {
        if (settings != 0)
            settings->WriteDouble(name, value);
    }

    __int32 ReadInt(const VlmText& name, __int32 defaultValue) const
    {
        __int32 value = defaultValue;
        if (settings == 0 || settings->ReadInt(name, &value) != S_OK)
            return defaultValue;
        return value;
    }

    double ReadDouble(const VlmText& name, double defaultValue) const
    {
        double value = defaultValue;
        if (settings == 0 || settings->ReadDouble(name, &value) != S_OK)
            return defaultValue;
        return value;
    }

    // Reads a string value into value (a COM string that the caller frees, e.g. a CComBSTR's
    // address); false when the setting does not exist
    bool ReadString(const VlmText& name, BSTR* value) const
    {
        return settings != 0 && settings->ReadString(name, value) == S_OK;
    }

private:
    ReadWritePluginSettings(const ReadWritePluginSettings&);
    ReadWritePluginSettings& operator=(const ReadWritePluginSettings&);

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

    __int32 ReadInt(const VlmText& name, __int32 defaultValue) const
    {
        __int32 value = defaultValue;
        if (settings == 0 || settings->ReadInt(name, &value) != S_OK)
            return defaultValue;
        return value;
    }

    double ReadDouble(const VlmText& name, double defaultValue) const
    {
        double value = defaultValue;
        if (settings == 0 || settings->ReadDouble(name, &value) != S_OK)
            return defaultValue;
        return value;
    }

    // Reads a string value into value (a COM string that the caller frees, e.g. a CComBSTR's
    // address); false when the setting does not exist
    bool ReadString(const VlmText& name, BSTR* value) const
    {
        return settings != 0 && settings->ReadString(name, value) == S_OK;
    }

    // The settings themselves, e.g. for a ReadWritePluginSettings
    IPluginSettings* GetSettings() const { return settings; }

private:
    SettingsReader(const SettingsReader&);
    SettingsReader& operator=(const SettingsReader&);

    IPluginSettings* settings;
};

#endif // VLM_PLUGIN_SETTINGS_H
