/*
 * Plays the server's side of plugin registration: it creates default parameter objects on request
 * and records each device that the plugin registers. The register methods differ in the kind, the
 * label and the callback field they fill, and then share add(), which copies the properties and
 * takes a reference on the defaults. That reference is given back in releaseAndCheckReferences,
 * which belongs after the plugin has unregistered.
 */
#include "PluginHost.h"

#include <cstdio>

namespace vlm::formtest {

namespace {

std::string categoryText(VlmMediaPlugins::PluginCategory category) {
  switch (category) {
    case VlmMediaPlugins::pcPlugin: return "pcPlugin";
    case VlmMediaPlugins::pcIPCameraPlugin: return "pcIPCameraPlugin";
    case VlmMediaPlugins::pcInterfacePlugin: return "pcInterfacePlugin";
    case VlmMediaPlugins::pcHardwarePlugin: return "pcHardwarePlugin";
  }
  // A number outside the enumerators ends here; describe() prints the raw number next to this
  // text, so it is still visible.
  return "unknown";
}

}  // namespace

std::string RegisteredDevice::describe() const {
  // The three texts come from the device's own copies, not from the pointers inside `properties`,
  // which still refer to the plugin's memory.
  std::string out = "  numberOfVideoChannels  : " + std::to_string(properties.numberOfVideoChannels) + "\n" +
                    "  numberOfInputChannels  : " + std::to_string(properties.numberOfInputChannels) + "\n" +
                    "  numberOfOutputChannels : " + std::to_string(properties.numberOfOutputChannels) + "\n" +
                    "  pluginName             : " + toUtf8(pluginName.c_str()) + "\n" +
                    "  serialNumber           : " + toUtf8(serialNumber.c_str()) + "\n" +
                    "  description            : " + toUtf8(description.c_str()) + "\n" +
                    "  category               : " + categoryText(properties.category) + " (" +
                    std::to_string(static_cast<int>(properties.category)) + ")\n" +
                    "  subCategory            : " + std::to_string(properties.subCategory) + "\n" +
                    "  userParam              : " + std::to_string(userParam) + "\n";
  out += "Default settings:\n";
  // A device without defaults and one whose defaults are empty print the same "(none)" line.
  out += defaults != nullptr ? defaults->describe() : std::string("  (none)\n");
  return out;
}

HRESULT __stdcall PluginHost::CreateDefaultParameters(IPluginSettingsDefaultParameters** parameters) {
  // Each set is allocated separately, so the address handed to the plugin stays valid when the
  // vector grows. The host owns the sets for its whole life.
  parameterSets.push_back(std::make_unique<HostDefaultParameters>());
  return parameterSets.back()->handOut(parameters);
}

HRESULT __stdcall PluginHost::TraceMessage(const VlmChar* text) {
  std::printf("trace: %s\n", toUtf8(text).c_str());
  // Flushed at once so that the last trace lines are not lost in the buffer if the plugin brings
  // the process down.
  std::fflush(stdout);
  return S_OK;
}

// Maps an interface pointer from the plugin back to the host's own object. Only addresses are
// compared, so a foreign pointer is never dereferenced; that and a null pointer both give null.
HostDefaultParameters* PluginHost::ownParameters(IPluginSettingsDefaultParameters* parameters) const {
  for (const auto& set : parameterSets)
    if (static_cast<IPluginSettingsDefaultParameters*>(set.get()) == parameters) return set.get();
  return nullptr;
}

// Completes a half-filled record whose `how` must already be set, since the messages here begin
// with it. Without properties nothing is recorded and no reference is taken.
HRESULT PluginHost::add(RegisteredDevice device, const DevicePropertiesEx* properties,
                        IPluginSettingsDefaultParameters* defaults) {
  if (properties == nullptr) {
    std::printf("%s: the device properties are missing\n", device.how.c_str());
    return E_POINTER;
  }
  device.properties = *properties;
  // The texts are duplicated so that they remain readable whatever the plugin does with its
  // buffers after the call; a null text becomes an empty one.
  device.pluginName = textOf(properties->pluginName);
  device.serialNumber = textOf(properties->serialNumber);
  device.description = textOf(properties->description);
  device.defaults = ownParameters(defaults);
  if (device.defaults != nullptr) device.defaults->AddRef();  // kept for the device's runs
  // Defaults from elsewhere are reported but do not stop the registration: the device is kept,
  // with `defaults` null.
  if (defaults != nullptr && device.defaults == nullptr)
    std::printf("%s: the default settings are not an object of this host\n", device.how.c_str());
  registered.push_back(std::move(device));
  return S_OK;
}

HRESULT __stdcall PluginHost::RegisterSimpleDevice(SimpleDeviceMediaDataLoop mediaDataLoop,
                                                   const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                                   IPluginSettingsDefaultParameters* defaultSettings) {
  RegisteredDevice device;
  // The kind tells later code which callback field is filled. It is also the only thing that
  // separates this device from an InstancesSimple one, as both store their loop in simpleLoop.
  device.kind = RegisteredDevice::Kind::Simple;
  device.how = "SetSimpleDevice";
  device.simpleLoop = mediaDataLoop;
  device.userParam = userParam;
  return add(std::move(device), deviceProperties, defaultSettings);
}

HRESULT __stdcall PluginHost::RegisterDualStreamDevice(DualStreamDeviceMediaDataLoop mediaDataLoop,
                                                       const DevicePropertiesEx* deviceProperties, __int64 userParam,
                                                       IPluginSettingsDefaultParameters* defaultSettings) {
  RegisteredDevice device;
  device.kind = RegisteredDevice::Kind::DualStream;
  device.how = "RegisterDualStreamDevice";
  device.dualLoop = mediaDataLoop;
  device.userParam = userParam;
  return add(std::move(device), deviceProperties, defaultSettings);
}

HRESULT __stdcall PluginHost::RegisterMultipleInstancesSimpleDevice(
    SimpleDeviceInstanceCallback callback, const DevicePropertiesEx* deviceProperties, __int64 userParam,
    IPluginSettingsDefaultParameters* defaultSettings) {
  RegisteredDevice device;
  device.kind = RegisteredDevice::Kind::MultipleSimple;
  device.how = "SetMultipleInstancesSimpleDevice";
  // Here the plugin supplies an instance callback instead of a media data loop, so simpleLoop is
  // not set for this kind.
  device.simpleCallback = callback;
  device.userParam = userParam;
  return add(std::move(device), deviceProperties, defaultSettings);
}

HRESULT __stdcall PluginHost::RegisterMultipleInstancesDualStreamDevice(
    DualStreamDeviceInstanceCallback callback, const DevicePropertiesEx* deviceProperties, __int64 userParam,
    IPluginSettingsDefaultParameters* defaultSettings) {
  RegisteredDevice device;
  device.kind = RegisteredDevice::Kind::MultipleDualStream;
  device.how = "SetMultipleInstancesDualStreamDevice";
  device.dualCallback = callback;
  device.userParam = userParam;
  return add(std::move(device), deviceProperties, defaultSettings);
}

HRESULT __stdcall PluginHost::RegisterInstancesSimpleDevice(SimpleDeviceMediaDataLoop mediaDataLoop,
                                                            const DevicePropertiesEx* deviceProperties,
                                                            __int64 userParam,
                                                            IPluginSettingsDefaultParameters* defaultSettings) {
  RegisteredDevice device;
  device.kind = RegisteredDevice::Kind::InstancesSimple;
  device.how = "AllowMultipleInstancesSimpleDevice";
  device.simpleLoop = mediaDataLoop;
  device.userParam = userParam;
  return add(std::move(device), deviceProperties, defaultSettings);
}

HRESULT __stdcall PluginHost::RegisterInstancesDualStreamDevice(DualStreamDeviceMediaDataLoop mediaDataLoop,
                                                                const DevicePropertiesEx* deviceProperties,
                                                                __int64 userParam,
                                                                IPluginSettingsDefaultParameters* defaultSettings) {
  RegisteredDevice device;
  device.kind = RegisteredDevice::Kind::InstancesDualStream;
  device.how = "AllowMultipleInstancesDualStreamDevice";
  // Shares dualLoop with the DualStream kind, so code that picks a device by its callback field
  // alone would confuse the two.
  device.dualLoop = mediaDataLoop;
  device.userParam = userParam;
  return add(std::move(device), deviceProperties, defaultSettings);
}

bool PluginHost::releaseAndCheckReferences() {
  // The host's own references go first, otherwise every set used by a device would count as still
  // held. A set shared by two devices was referenced twice and is released twice. Call this once
  // only: the pointers are not cleared, so a second call would release them again.
  for (RegisteredDevice& device : registered)
    if (device.defaults != nullptr) device.defaults->Release();
  bool balanced = checkReferences("the plugin host (IVlmMediaPlugin)");
  for (std::size_t i = 0; i < parameterSets.size(); ++i) {
    const std::string what = "default parameters " + std::to_string(i + 1);
    // The check stands left of && so that it runs even after an earlier failure; the other way
    // round, the first imbalance would skip the remaining objects. Sets are numbered from 1 in
    // order of creation.
    balanced = parameterSets[i]->checkReferences(what) && balanced;
    balanced = parameterSets[i]->checkSettingsReferences(what) && balanced;
  }
  return balanced;
}

}  // namespace vlm::formtest
