#include "DeviceRun.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "DeviceSession.h"

namespace vlm::formtest {

namespace {

constexpr std::chrono::seconds kLoopTimeLimit{30};

// Runs work in a thread; false when it has not ended within the time limit (the thread is
// then left running: the process must end without unloading the plugin).
template <class Work>
bool runWithTimeLimit(Work work) {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::thread thread([&] {
    work();
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
    ended.notify_one();
  });
  std::unique_lock<std::mutex> lock(mutex);
  if (!ended.wait_for(lock, kLoopTimeLimit, [&] { return done; })) {
    lock.release();
    thread.detach();
    return false;
  }
  lock.unlock();
  thread.join();
  return true;
}

// The properties that a further instance gets: those of the registration with a changed
// serial number.
DevicePropertiesEx instanceProperties(const RegisteredDevice& device, WideText& serialNumber) {
  DevicePropertiesEx properties = device.properties;
  serialNumber = device.serialNumber + fromUtf8("-1");
  properties.pluginName = device.pluginName.c_str();
  properties.serialNumber = serialNumber.c_str();
  properties.description = device.description.c_str();
  return properties;
}

// Calls a multiple-instance callback with a registration that takes the instance's loop;
// false when the callback registered none.
template <class Registration, class Callback, class MediaDataLoop>
bool registerInstance(Callback callback, MediaDataLoop& loop, const DevicePropertiesEx& properties,
                      const RegisteredDevice& device) {
  Registration registration;
  callback(&registration, properties, device.userParam, device.defaults);
  loop = registration.loop;
  return registration.called && registration.loop != nullptr;
}

// A further instance: a device registered with a callback registers the instance's loop through
// it (false when it registered none); for a device that lets the host start its instances, the
// host runs the device's own loop.
bool createInstance(RegisteredDevice& device) {
  WideText serialNumber;
  const DevicePropertiesEx properties = instanceProperties(device, serialNumber);
  std::printf("Creating a further instance with the serial number %s\n", toUtf8(serialNumber.c_str()).c_str());
  if (device.hostStartsInstances()) {
    std::printf("The host starts the instance with the device's media data loop\n");
    return true;
  }
  std::printf("The host calls the device's callback for the instance\n");
  if (device.kind == RegisteredDevice::Kind::MultipleSimple)
    return registerInstance<SimpleInstanceRegistration>(device.simpleCallback, device.simpleLoop, properties, device);
  return registerInstance<DualInstanceRegistration>(device.dualCallback, device.dualLoop, properties, device);
}

}  // namespace

bool runDevice(RegisteredDevice& device, const std::vector<ScriptAction>& actions) {
  if ((device.hasCallback() || device.hostStartsInstances()) && !createInstance(device)) {
    std::printf("The callback did not register the instance (SetMultipleInstancesDevice)\n");
    return false;
  }
  DeviceSession session(device.properties, device.defaults, actions, device.dualStream());
  SimpleDevice simpleDevice(session);
  DualStreamDevice dualDevice(session);
  SimpleStreamer simpleStreamer;
  DualStreamer dualStreamer;
  std::printf("Media data loop started\n");
  std::fflush(stdout);
  const bool ended = runWithTimeLimit([&] {
    if (device.dualStream())
      device.dualLoop(&dualDevice, &dualStreamer, device.userParam);
    else
      device.simpleLoop(&simpleDevice, &simpleStreamer, device.userParam);
  });
  if (!ended) {
    // The loop still runs on the host's objects: end the process at once.
    std::printf("The media data loop did not end within %lld seconds\n", static_cast<long long>(kLoopTimeLimit.count()));
    std::fflush(stdout);
    std::_Exit(1);
  }
  std::printf("Media data loop ended\n");
  std::fflush(stdout);
  bool balanced = session.checkAtEnd();
  balanced = simpleDevice.checkReferences("the device (IPluginSimpleDeviceFunctions)") && balanced;
  balanced = dualDevice.checkReferences("the device (IPluginDualStreamDeviceFunctions)") && balanced;
  balanced = simpleStreamer.checkReferences("the streamer (IPluginSimpleMediaStreamer)") && balanced;
  balanced = dualStreamer.checkReferences("the streamer (IPluginMediaStreamer)") && balanced;
  return balanced;
}

}  // namespace vlm::formtest
