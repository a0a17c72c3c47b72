#pragma once
// The host side of one plugin: IVlmMediaPlugin, through which the plugin creates default
// settings and registers its devices, and the registrations it made.
#include <memory>
#include <string>
#include <vector>

#include "ComObject.h"
#include "HostSettings.h"

namespace vlm::formtest {

// A device as the plugin registered it, with copies of its properties' texts.
struct RegisteredDevice {
  enum class Kind { Simple, DualStream, InstancesSimple, InstancesDualStream, MultipleSimple, MultipleDualStream };
  Kind kind = Kind::Simple;
  std::string how;  // the registration function, for printing
  DevicePropertiesEx properties;
  WideText pluginName, serialNumber, description;
  __int64 userParam = 0;
  HostDefaultParameters* defaults = nullptr;  // owned by the host, may be null
  SimpleDeviceMediaDataLoop simpleLoop = nullptr;
  DualStreamDeviceMediaDataLoop dualLoop = nullptr;
  SimpleDeviceInstanceCallback simpleCallback = nullptr;
  DualStreamDeviceInstanceCallback dualCallback = nullptr;

  bool dualStream() const {
    return kind == Kind::DualStream || kind == Kind::InstancesDualStream || kind == Kind::MultipleDualStream;
  }
  // Registered through a callback that the host calls for a further instance
  bool hasCallback() const { return kind == Kind::MultipleSimple || kind == Kind::MultipleDualStream; }
  // Registered for further instances that the host starts itself with the device's loop
  bool hostStartsInstances() const { return kind == Kind::InstancesSimple || kind == Kind::InstancesDualStream; }
  // The properties and the default settings as the host prints them
  std::string describe() const;
};

class PluginHost : public ComObject<IVlmMediaPlugin> {
 public:
  HRESULT __stdcall CreateDefaultParameters(IPluginSettingsDefaultParameters** parameters) override;
  HRESULT __stdcall TraceMessage(const VlmChar* text) override;
  HRESULT __stdcall RegisterSimpleDevice(SimpleDeviceMediaDataLoop mediaDataLoop,
                                         const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                         IPluginSettingsDefaultParameters* defaultSettings) override;
  HRESULT __stdcall RegisterDualStreamDevice(DualStreamDeviceMediaDataLoop mediaDataLoop,
                                             const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                             IPluginSettingsDefaultParameters* defaultSettings) override;
  HRESULT __stdcall RegisterMultipleInstancesSimpleDevice(SimpleDeviceInstanceCallback callback,
                                                          const DevicePropertiesEx* deviceProperties,
                                                          __int64 userParam,
                                                          IPluginSettingsDefaultParameters* defaultSettings) override;
  HRESULT __stdcall RegisterMultipleInstancesDualStreamDevice(
      DualStreamDeviceInstanceCallback callback, const DevicePropertiesEx* deviceProperties, __int64 userParam,
      IPluginSettingsDefaultParameters* defaultSettings) override;
  HRESULT __stdcall RegisterInstancesSimpleDevice(SimpleDeviceMediaDataLoop mediaDataLoop,
                                                  const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                                  IPluginSettingsDefaultParameters* defaultSettings) override;
  HRESULT __stdcall RegisterInstancesDualStreamDevice(DualStreamDeviceMediaDataLoop mediaDataLoop,
                                                      const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                                      IPluginSettingsDefaultParameters* defaultSettings) override;

  std::vector<RegisteredDevice>& devices() { return registered; }
  // The host's own default parameters behind an interface pointer that the plugin handed back
  HostDefaultParameters* ownParameters(IPluginSettingsDefaultParameters* parameters) const;
  // Gives back the references that the registrations hold; then every object of the plugin
  // host must hold its own reference only. Prints each object that does not; false then.
  bool releaseAndCheckReferences();

 private:
  HRESULT add(RegisteredDevice device, const DevicePropertiesEx* properties,
              IPluginSettingsDefaultParameters* defaults);

  std::vector<std::unique_ptr<HostDefaultParameters>> parameterSets;
  std::vector<RegisteredDevice> registered;
};

// The registration interfaces handed to a multiple-instance callback: they record the media
// data loop of the new instance.
template <class Registration, class MediaDataLoop>
class InstanceRegistration : public ComObject<Registration> {
 public:
  HRESULT __stdcall SetMultipleInstancesDevice(MediaDataLoop mediaDataLoop, __int64 userParamInit,
                                               IPluginSettingsDefaultParameters*) override {
    loop = mediaDataLoop;
    userParam = userParamInit;
    called = true;
    return S_OK;
  }
  MediaDataLoop loop = nullptr;
  __int64 userParam = 0;
  bool called = false;
};

using SimpleInstanceRegistration =
    InstanceRegistration<IPluginMultipleSimpleDeviceRegistration, SimpleDeviceMediaDataLoop>;
using DualInstanceRegistration =
    InstanceRegistration<IPluginMultipleDualStreamDeviceRegistration, DualStreamDeviceMediaDataLoop>;

}  // namespace vlm::formtest
