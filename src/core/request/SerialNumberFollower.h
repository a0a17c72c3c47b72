#pragma once
// When the serial number field follows the plugin name field. A released key in the plugin name
// field proposes the name followed by "Serial", but only when the name's text has changed since
// the serial was last set from it, and never once the user has typed a serial of their own (a
// serial typed empty lets the field follow again). So tabbing through the form keeps a typed
// serial.
#include <optional>
#include <string>

namespace vlm {

class SerialNumberFollower {
 public:
  // The name and serial the fields hold now (at start-up, or after a request was opened). A
  // serial counts as the user's own unless it is empty, the start-up serial or the one the name
  // proposes.
  void reset(const std::string& pluginName, const std::string& serialNumber);

  // The user has edited the serial field to this text.
  void serialEdited(const std::string& serialNumber);

  // A key was released in the plugin name field, which now holds `pluginName`: the serial to put
  // into the serial field, or nothing when the field keeps what it holds.
  std::optional<std::string> pluginNameKeyReleased(const std::string& pluginName);

 private:
  std::string followedName_;
  bool ownSerial_ = false;
};

}  // namespace vlm
