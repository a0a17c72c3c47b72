#pragma once
// The fixed fragments of the plugin's main source. Each fragment's first line carries no
// indentation of its own: the main source template supplies it where it puts the placeholder.
#include <string>
#include <string_view>

namespace vlm::fragments {

// What decides how the plugin device registers.
struct RegistrationChoice {
  bool hasDefaults = false;
  bool dualStream = false;
  int instanceMode = 0;  // 0 single instance, 1 the host starts further instances, 2 a callback does
};

// The registration of the plugin device, the value of {pluginrequestcode}. PluginRequest answers
// a request that it does not know with prNotSupported (the C++ templates hold that part).
std::string delphiRequestCode(const RegistrationChoice& choice);
std::string cppRequestCode(const RegistrationChoice& choice);

// The parameters of the Delphi media data loop, the value of {mediaDataLoopParameters}: the
// simple or the dual stream device and its streamer.
std::string delphiMediaDataLoopParameters(bool dualStream);

// The Delphi callback of instance mode 2, which registers each further instance.
std::string delphiInstanceCallback(bool dualStream);

// The function that supplies the default settings, with the holes {settingsassign} and, in
// Delphi, {varsection}.
std::string_view cppDefaultsFunction();
std::string_view delphiDefaultsFunction();

// The heads of the sections of the defaults function; the generated write calls follow each.
std::string_view cppDeviceSettingsHead();
std::string_view cppChannelSettingsHead();
std::string_view cppResolutionsHead();
std::string_view delphiDeviceSettingsHead();
std::string_view delphiChannelSettingsHead();
std::string_view delphiResolutionsHead();

// Delphi variable declarations of the defaults function.
std::string_view delphiDeviceSettingsVariable();
std::string_view delphiChannelSettingsVariable();

// The Delphi media data loop: units, variables, the wait for the first settings, the loop.
std::string_view delphiUnits();
std::string delphiDispatcherVariables(bool hasSettings);
std::string delphiPlainVariables(bool hasSettings);
// `device` is the loop's device parameter: simpleDevice, or dualStreamDevice for a dual stream
// device.
std::string delphiSettingsWait(std::string_view device);
std::string delphiDispatcherLoop(bool hasSettings, std::string_view device);
std::string delphiPlainLoop(bool hasSettings, std::string_view device);
std::string_view delphiPlainLoopBody();

// The C++ loop that the main source template wraps around {whileLoop} and {whileBody}.
std::string_view cppDispatcherLoopHead();
std::string_view cppDispatcherLoopBody();
std::string_view cppVideoLoopHead();
std::string_view cppVideoLoopBody();

}  // namespace vlm::fragments
