/*
 * Plays the host's side of a plugin's media data loop from a fixed series of events. The
 * constructor queues the events, next hands them out through WaitForNextEvent, and the plugin then
 * fetches the matching settings, contact record, action or IO control request through the other
 * device methods. What it gets depends on state that next leaves in the session, such as the
 * current event and whether actions are released. Calls are printed as they come in, and
 * checkAtEnd, run after the loop has returned, reports unanswered requests and unbalanced
 * references.
 */
#include "DeviceSession.h"

#include <cstdio>

namespace vlm::formtest {

namespace {

// Flushes after each line, so that what was printed before a crash in the plugin is not lost in
// the buffer.
void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// peStop has no case here because next delivers it without asking the filter. A new kind of event
// needs its own case, since next tests the result against the plugin's filter.
PluginNextEventFilter filterOf(PluginNextEvent event) {
  switch (event) {
    case peCreateNewVideoData: return pefCreateNewVideoData;
    case peNewSettings: return pefNewSettings;
    case peIOControl: return pefIOControls;
    case peNewActions: return pefNewActions;
    case peOutputContactTriggered: return pefOutputContactTriggered;
    default: return pefNone;
  }
}

std::string filterText(PluginNextEventFilter filter) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(filter));
  return buffer;
}

// size bytes at data as pairs of hexadecimal digits
std::string hexText(const void* data, unsigned size) {
  std::string out;
  char digits[3];
  // Null data gives an empty text whatever size says. Reading the bytes as unsigned char prints
  // 0xFF as FF, without sign extension.
  for (unsigned i = 0; data != nullptr && i < size; ++i) {
    std::snprintf(digits, sizeof digits, "%02X", static_cast<const unsigned char*>(data)[i]);
    out += digits;
  }
  return out;
}

// Joins the parameters as Name=value, for example Title="abc", Count=5. Kinds without a case of
// their own, such as records, appear as their kind number.
std::string parametersText(unsigned int count, const PluginActionParameter* parameters) {
  std::string out;
  for (unsigned i = 0; parameters != nullptr && i < count; ++i) {
    if (i > 0) out += ", ";
    out += toUtf8(parameters[i].name) + "=";
    switch (parameters[i].kind) {
      case pvkText: out += "\"" + toUtf8(parameters[i].text) + "\""; break;
      case pvkDouble: out += std::to_string(parameters[i].doubleValue); break;
      // Adding a null char pointer to a std::string is undefined, so a null text is printed as an
      // empty one.
      case pvkAnsiText: out += std::string("\"") + (parameters[i].ansiText ? parameters[i].ansiText : "") + "\""; break;
      case pvkBinary: out += "<" + hexText(parameters[i].data, parameters[i].size) + ">"; break;
      case pvkInt32:
      case pvkInt64:
      case pvkBool:
      case pvkEnum: out += std::to_string(parameters[i].integerValue); break;
      default: out += "(kind " + std::to_string(static_cast<int>(parameters[i].kind)) + ")"; break;
    }
  }
  return out;
}

}  // namespace

std::string eventName(PluginNextEvent event) {
  switch (event) {
    case peNone: return "peNone";
    case peCreateNewVideoData: return "peCreateNewVideoData";
    case peNewSettings: return "peNewSettings";
    case peIOControl: return "peIOControl";
    case peNewActions: return "peNewActions";
    case peOutputContactTriggered: return "peOutputContactTriggered";
    case peStop: return "peStop";
  }
  // Reached for a value that has no case above; it is printed as its number.
  return "event " + std::to_string(static_cast<int>(event));
}

// ---- The session ----

DeviceSession::DeviceSession(const DevicePropertiesEx& properties, const HostDefaultParameters* defaults,
                             const std::vector<ScriptAction>& scriptActions, bool dualStream) {
  // The device's current settings: its default device settings and the defaults of its channels
  if (defaults != nullptr)
    for (const HostSettings* set : {&defaults->deviceSettings(), &defaults->channelSettings()})
      currentSettings.copyFrom(*set);
  // The settings come first and peStop last, whatever the device and the script add in between.
  events.push_back({peNewSettings});
  // A device that reports no channels still gets the events of channel 0.
  const unsigned channels = properties.numberOfVideoChannels > 0 ? properties.numberOfVideoChannels : 1;
  // Two channels with dual streams give four events: channel 0 primary, 0 secondary, 1 primary, 1
  // secondary.
  for (unsigned channel = 0; channel < channels; ++channel) {
    events.push_back({peCreateNewVideoData, channel, pstPrimaryStream});
    if (dualStream) events.push_back({peCreateNewVideoData, channel, pstSecondaryStream});
  }
  events.push_back({peOutputContactTriggered});
  PluginOutputContactInfo info{};
  info.structSize = sizeof info;
  info.state = true;
  info.timeStamp = 1000;
  // Matches the one peOutputContactTriggered event. It has a queue of its own because the event
  // carries no contact data: the plugin fetches that with GetNextOutputContactInfo.
  outputContacts.push_back(info);
  events.push_back({peIOControl});
  // Without scripted actions the event is left out, and nextAction keeps returning null.
  if (!scriptActions.empty()) events.push_back({peNewActions});
  events.push_back({peStop});
  // Each action has its own allocation, so a pointer given to the plugin does not move when the
  // list grows.
  for (const ScriptAction& action : scriptActions) actions.push_back(std::make_unique<HostAction>(action));
}

// Judges a delivered request once: clearing ioControlTaken keeps a second call from counting the
// same failure again. One answer passes; none, or two, adds a failure.
void DeviceSession::checkIOControlAnswered() {
  if (!ioControlTaken) return;
  ioControlTaken = false;
  if (ioControlObject.answers == 1) return;
  say(ioControlObject.answers == 0 ? "  IO control request not answered" : "  IO control request answered more than once");
  ++failures;
}

bool DeviceSession::checkAtEnd() {
  checkIOControlAnswered();
  bool balanced = currentSettings.checkReferences("the device's settings (IPluginSettings)");
  // The check stands left of && so that it runs and prints its line even when balanced is already
  // false.
  balanced = stateObject.checkReferences("the states (IPluginIOAndVideoStates)") && balanced;
  balanced = ioControlObject.checkReferences("the IO control request (IPluginIOControl)") && balanced;
  for (std::size_t i = 0; i < actions.size(); ++i)
    balanced = actions[i]->checkReferences("action " + std::to_string(i + 1) + " (IPluginActionMessage)") && balanced;
  return balanced && failures == 0;
}

// Does not wait: it returns the first queued event that the filter admits.
PluginNextEvent DeviceSession::next(PluginNextEventFilter filter) {
  // Asking for the next event ends the handling of the previous one, so a delivered IO control
  // request must be answered by now.
  checkIOControlAnswered();
  while (!events.empty()) {
    const ScriptedEvent event = events.front();
    events.pop_front();
    // An event outside the filter is dropped, not kept for a later call with another filter.
    // peStop passes any filter, so the loop is told to end in any case.
    if (event.event != peStop && (filter & filterOf(event.event)) == 0) {
      say("  event " + eventName(event.event) + " skipped: the loop waits with the filter " + filterText(filter));
      continue;
    }
    currentEvent = event;
    // Opens nextAction for the rest of the run. If the filter skips peNewActions, the actions stay
    // withheld.
    if (event.event == peNewActions) actionsReleased = true;
    if (event.event == peIOControl) {
      ioControlTaken = true;
      ioControlObject.answers = 0;
    }
    std::string line = "  event " + eventName(event.event);
    if (event.event == peCreateNewVideoData)
      line += " (channel " + std::to_string(event.channel) +
              (event.stream == pstSecondaryStream ? ", secondary stream)" : ")");
    say(line);
    return event.event;
  }
  // With the queue empty, each further call gives peStop again, so a loop that ignored the first
  // one is not left waiting.
  currentEvent = {peStop};
  say("  event peStop (again)");
  return peStop;
}

// Returns false and leaves info untouched once the queue is empty.
bool DeviceSession::nextOutputContact(PluginOutputContactInfo& info) {
  if (outputContacts.empty()) return false;
  info = outputContacts.front();
  outputContacts.pop_front();
  say("  output contact event: channel " + std::to_string(info.channel) + ", contact " +
      std::to_string(info.outputContact) + ", " + (info.state ? "closed" : "open"));
  return true;
}

IPluginActionMessage* DeviceSession::nextAction() {
  if (!actionsReleased) return nullptr;
  // Hooked actions are judged when their turn comes, and one passed over is gone even if hooks are
  // enabled later. With hooks off, action 1 hooked and action 2 not, the first call reports 1 as
  // withheld and returns 2.
  while (nextActionIndex < actions.size() && actions[nextActionIndex]->hooked() && !hooksEnabled) {
    say("  hooked action " + std::to_string(nextActionIndex + 1) +
        " withheld: the plugin did not enable hook actions: " + actions[nextActionIndex]->scriptLine());
    ++nextActionIndex;
  }
  if (nextActionIndex >= actions.size()) return nullptr;
  // The index moves on before the line is printed, which makes the printed number count from 1.
  HostAction& action = *actions[nextActionIndex++];
  say("  action " + std::to_string(nextActionIndex) + " taken by the plugin: " + action.scriptLine());
  // This reference belongs to the plugin, which must release it; otherwise checkAtEnd reports the
  // action.
  action.AddRef();
  return &action;
}

// ---- The device interfaces ----

template <class Interface, class... Chain>
PluginNextEvent __stdcall DeviceFunctions<Interface, Chain...>::WaitForNextEvent(PluginNextEventFilter filter) {
  return session.next(filter);
}

template <class Interface, class... Chain>
HRESULT __stdcall DeviceFunctions<Interface, Chain...>::GetIOControl(IPluginIOControl** ioControl) {
  // The out pointer is cleared on failure, so the plugin does not go on with a stale one.
  if (!session.ioControlPending()) {
    if (ioControl != nullptr) *ioControl = nullptr;
    say("  GetIOControl: no IO control request is pending");
    return E_FAIL;
  }
  return session.ioControl().handOut(ioControl);
}

template <class Interface, class... Chain>
HRESULT __stdcall DeviceFunctions<Interface, Chain...>::GetSettings(IPluginSettings** settings) {
  say("  the plugin reads the settings");
  return session.settings().handOut(settings);
}

template <class Interface, class... Chain>
HRESULT __stdcall DeviceFunctions<Interface, Chain...>::GetNextOutputContactInfo(PluginOutputContactInfo& info) {
  // Tested before the record is filled: nextOutputContact assigns the whole structure and would
  // write past the end of a smaller one.
  if (info.structSize != sizeof(PluginOutputContactInfo)) {
    say("  GetNextOutputContactInfo: structSize is " + std::to_string(info.structSize) + ", expected " +
        std::to_string(sizeof(PluginOutputContactInfo)));
    return E_INVALIDARG;
  }
  // With the one record queued, the first call gives S_OK and the next S_FALSE.
  return session.nextOutputContact(info) ? S_OK : S_FALSE;
}

template <class Interface, class... Chain>
HRESULT __stdcall DeviceFunctions<Interface, Chain...>::GetNextAction(IPluginActionMessage** message) {
  // Must come before nextAction, which would already have used up an action and taken a reference.
  if (message == nullptr) return E_POINTER;
  *message = session.nextAction();
  return *message != nullptr ? S_OK : S_FALSE;
}

template <class Interface, class... Chain>
HRESULT __stdcall DeviceFunctions<Interface, Chain...>::GetIOAndVideoStates(IPluginIOAndVideoStates** states) {
  return session.states().handOut(states);
}

template <class Interface, class... Chain>
HRESULT __stdcall DeviceFunctions<Interface, Chain...>::EnableHookActions(bool enable) {
  say(std::string("  hook actions ") + (enable ? "enabled" : "disabled"));
  // Matters to actions not yet reached by nextAction, so a plugin enables hooks before it fetches
  // them.
  session.enableHookActions(enable);
  return S_OK;
}

template <class Interface, class... Chain>
HRESULT __stdcall DeviceFunctions<Interface, Chain...>::ReportDeviceError(const VlmChar* text) {
  say("  device error: " + toUtf8(text));
  return S_OK;
}

unsigned int __stdcall SimpleDevice::EventTriggeredForWhichChannel() { return session.current().channel; }

unsigned int __stdcall DualStreamDevice::EventTriggeredForWhichChannel(PluginStreamType& whichStream) {
  whichStream = session.current().stream;
  return session.current().channel;
}

// The member templates are defined in this source file, so they must be instantiated here for
// other sources to link. A device with another interface chain needs its own line.
template class DeviceFunctions<IPluginSimpleDeviceFunctions2, IPluginSimpleDeviceFunctions, IPluginDeviceFunctions>;
template class DeviceFunctions<IPluginDualStreamDeviceFunctions2, IPluginDualStreamDeviceFunctions,
                               IPluginDeviceFunctions>;

// ---- States and IO control ----

HRESULT __stdcall HostStates::SetVideoState(unsigned int channel, bool videoPresent) {
  say("  video state of channel " + std::to_string(channel) + ": " + (videoPresent ? "present" : "missing"));
  return S_OK;
}

HRESULT __stdcall HostStates::SetInputState(unsigned int channel, bool closed) {
  say("  input " + std::to_string(channel) + ": " + (closed ? "closed" : "open"));
  return S_OK;
}

// No output state is kept: every output reads as open.
HRESULT __stdcall HostStates::GetOutputState(unsigned int, bool* closed) {
  if (closed == nullptr) return E_POINTER;
  *closed = false;
  return S_OK;
}

// Each call allocates a new string, which by COM convention the caller frees with SysFreeString.
HRESULT __stdcall HostIOControl::GetInputData(BSTR* inputData) {
  if (inputData == nullptr) return E_POINTER;
  const WideText request = fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Request/>");
  *inputData = SysAllocString(request.c_str());
  return S_OK;
}

HRESULT __stdcall HostIOControl::AcknowledgeIOControl(const VlmChar* outputData) {
  // checkIOControlAnswered reads this count when the plugin asks for its next event.
  ++answers;
  say("  IO control answered: " + toUtf8(outputData));
  return S_OK;
}

HRESULT __stdcall HostIOControl::AcknowledgeError(PluginIOControlResult result) {
  // An error is an answer too, so the plugin calls either this or AcknowledgeIOControl, once per
  // request.
  ++answers;
  say("  IO control answered with error " + std::to_string(static_cast<int>(result)));
  return S_OK;
}

// ---- Streamers ----

HRESULT __stdcall SimpleStreamer::SendAction(const VlmChar* actionName, unsigned int parameterCount,
                                             const PluginActionParameter* parameters) {
  // The action is printed and goes no further; it does not come back through nextAction.
  say("  the plugin sends the action " + toUtf8(actionName) + "(" + parametersText(parameterCount, parameters) + ")");
  return S_OK;
}

HRESULT __stdcall SimpleStreamer::PushJpeg(unsigned int channel, const unsigned char*, unsigned int size) {
  // The picture bytes are not read; size is printed as the plugin gave it.
  say("  JPEG picture of channel " + std::to_string(channel) + ", " + std::to_string(size) + " bytes");
  return S_OK;
}

HRESULT __stdcall SimpleStreamer::PushAudio(unsigned int channel, const unsigned char*, unsigned int size) {
  say("  audio of channel " + std::to_string(channel) + ", " + std::to_string(size) + " bytes");
  return S_OK;
}

HRESULT __stdcall DualStreamer::SendAction(const VlmChar* actionName, unsigned int parameterCount,
                                           const PluginActionParameter* parameters) {
  say("  the plugin sends the action " + toUtf8(actionName) + "(" + parametersText(parameterCount, parameters) + ")");
  return S_OK;
}

HRESULT __stdcall DualStreamer::PushJpeg(unsigned int channel, PluginStreamType stream, const unsigned char*,
                                         unsigned int size) {
  say("  JPEG picture of channel " + std::to_string(channel) + " stream " + std::to_string(static_cast<int>(stream)) +
      ", " + std::to_string(size) + " bytes");
  return S_OK;
}

HRESULT __stdcall DualStreamer::PushH264(unsigned int channel, PluginStreamType stream, const unsigned char*,
                                         unsigned int size, bool keyFrame) {
  // Like the other push methods, accepts the data without decoding it; keyFrame is the plugin's
  // own statement.
  say("  H.264 of channel " + std::to_string(channel) + " stream " + std::to_string(static_cast<int>(stream)) + ", " +
      std::to_string(size) + " bytes" + (keyFrame ? ", key frame" : ""));
  return S_OK;
}

}  // namespace vlm::formtest
