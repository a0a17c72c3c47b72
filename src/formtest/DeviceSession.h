#pragma once
// One run of a device's media data loop in the test host: the scripted series of events that
// WaitForNextEvent hands out, and the host objects that the loop reaches through the device
// interface (settings, actions, output contacts, states) and the streamer.
//
// The series: new settings (the default settings of the device), new video data for every
// channel (both streams of a dual stream device), an output contact event, an IO control
// request, the actions of the script (when there are any), stop. An event that the loop's
// filter excludes is skipped; stop is always delivered, and again whenever the loop waits after
// it. The session is strict where a server is: hooked actions reach the plugin only after it
// enabled them (EnableHookActions), and an IO control request that the loop took must be
// answered before the loop waits again.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ActionScript.h"
#include "HostAction.h"
#include "HostSettings.h"

namespace vlm::formtest {

struct ScriptedEvent {
  PluginNextEvent event;
  unsigned channel = 0;
  PluginStreamType stream = pstPrimaryStream;
};

class DeviceSession;

class HostStates : public ComObject<IPluginIOAndVideoStates> {
 public:
  HRESULT __stdcall SetVideoState(unsigned int channel, bool videoPresent) override;
  HRESULT __stdcall SetInputState(unsigned int channel, bool closed) override;
  HRESULT __stdcall GetOutputState(unsigned int channel, bool* closed) override;
};

class HostIOControl : public ComObject<IPluginIOControl> {
 public:
  HRESULT __stdcall GetInputData(BSTR* inputData) override;
  HRESULT __stdcall AcknowledgeIOControl(const VlmChar* outputData) override;
  HRESULT __stdcall AcknowledgeError(PluginIOControlResult result) override;

  int answers = 0;  // acknowledgements of the pending request
};

// The device interfaces share their behaviour: DeviceFunctions implements the common part for
// the simple and the dual stream interface.
template <class Interface, class... Chain>
class DeviceFunctions : public ComObject<Interface, Chain...> {
 public:
  explicit DeviceFunctions(DeviceSession& sessionInit) : session(sessionInit) {}

  PluginNextEvent __stdcall WaitForNextEvent(PluginNextEventFilter filter) override;
  HRESULT __stdcall GetIOControl(IPluginIOControl** ioControl) override;
  HRESULT __stdcall GetSettings(IPluginSettings** settings) override;
  HRESULT __stdcall GetNextOutputContactInfo(PluginOutputContactInfo& info) override;
  HRESULT __stdcall GetNextAction(IPluginActionMessage** message) override;
  HRESULT __stdcall GetIOAndVideoStates(IPluginIOAndVideoStates** states) override;
  HRESULT __stdcall EnableHookActions(bool enable) override;
  HRESULT __stdcall ReportDeviceError(const VlmChar* text) override;

 protected:
  DeviceSession& session;
};

class SimpleDevice
    : public DeviceFunctions<IPluginSimpleDeviceFunctions2, IPluginSimpleDeviceFunctions, IPluginDeviceFunctions> {
 public:
  using DeviceFunctions::DeviceFunctions;
  unsigned int __stdcall EventTriggeredForWhichChannel() override;
};

class DualStreamDevice : public DeviceFunctions<IPluginDualStreamDeviceFunctions2, IPluginDualStreamDeviceFunctions,
                                                IPluginDeviceFunctions> {
 public:
  using DeviceFunctions::DeviceFunctions;
  unsigned int __stdcall EventTriggeredForWhichChannel(PluginStreamType& whichStream) override;
};

class SimpleStreamer : public ComObject<IPluginSimpleMediaStreamer, IPluginMediaStreamerBase> {
 public:
  HRESULT __stdcall SendAction(const VlmChar* actionName, unsigned int parameterCount,
                               const PluginActionParameter* parameters) override;
  HRESULT __stdcall PushJpeg(unsigned int channel, const unsigned char* jpeg, unsigned int size) override;
  HRESULT __stdcall PushAudio(unsigned int channel, const unsigned char* samples, unsigned int size) override;
};

class DualStreamer : public ComObject<IPluginMediaStreamer, IPluginMediaStreamerBase> {
 public:
  HRESULT __stdcall SendAction(const VlmChar* actionName, unsigned int parameterCount,
                               const PluginActionParameter* parameters) override;
  HRESULT __stdcall PushJpeg(unsigned int channel, PluginStreamType stream, const unsigned char* jpeg,
                             unsigned int size) override;
  HRESULT __stdcall PushH264(unsigned int channel, PluginStreamType stream, const unsigned char* data,
                             unsigned int size, bool keyFrame) override;
};

class DeviceSession {
 public:
  DeviceSession(const DevicePropertiesEx& properties, const HostDefaultParameters* defaults,
                const std::vector<ScriptAction>& actions, bool dualStream);

  PluginNextEvent next(PluginNextEventFilter filter);
  const ScriptedEvent& current() const { return currentEvent; }
  HostSettings& settings() { return currentSettings; }
  HostStates& states() { return stateObject; }
  HostIOControl& ioControl() { return ioControlObject; }
  bool nextOutputContact(PluginOutputContactInfo& info);
  IPluginActionMessage* nextAction();
  void enableHookActions(bool enable) { hooksEnabled = enable; }
  bool ioControlPending() const { return ioControlTaken; }
  // Whether the plugin broke a rule of the session (an IO control request left unanswered)
  bool failed() const { return failures > 0; }
  // After the loop: the last IO control request answered, and the references that the plugin
  // took of the session's objects given back. Prints what is wrong; false then.
  bool checkAtEnd();

 private:
  void checkIOControlAnswered();

  std::deque<ScriptedEvent> events;
  ScriptedEvent currentEvent{peNone};
  HostSettings currentSettings;
  HostStates stateObject;
  HostIOControl ioControlObject;
  std::deque<PluginOutputContactInfo> outputContacts;
  std::vector<std::unique_ptr<HostAction>> actions;
  std::size_t nextActionIndex = 0;
  bool actionsReleased = false;
  bool hooksEnabled = false;
  bool ioControlTaken = false;
  int failures = 0;
};

// The name of an event as the SDK spells it
std::string eventName(PluginNextEvent event);

}  // namespace vlm::formtest
