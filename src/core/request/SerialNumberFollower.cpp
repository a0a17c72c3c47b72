/*
 * Decides from the last name followed and one flag whether a changed name yields a new serial.
 */
#include "request/SerialNumberFollower.h"

#include "request/ControlState.h"
#include "request/ProjectRequest.h"

namespace vlm {

void SerialNumberFollower::reset(const std::string& pluginName, const std::string& serialNumber) {
  followedName_ = pluginName;
  ownSerial_ = !serialNumber.empty() && serialNumber != ProjectRequest{}.serialNumber &&
               serialNumber != serialNumberForPluginName(pluginName);
}

void SerialNumberFollower::serialEdited(const std::string& serialNumber) {
  ownSerial_ = !serialNumber.empty();
}

std::optional<std::string> SerialNumberFollower::pluginNameKeyReleased(const std::string& pluginName) {
  // A kept serial leaves followedName_ alone, so once the serial is emptied, a name changed
  // meanwhile still gets its proposal.
  if (ownSerial_ || pluginName == followedName_) return std::nullopt;
  followedName_ = pluginName;
  return serialNumberForPluginName(pluginName);
}

}  // namespace vlm
