#pragma once
// The action script of the test host: one action per line, sent to the plugin's media data
// loop with the event peNewActions.
//
//   # a comment; empty lines are skipped
//   [hook] <ActionName> [channel=<local channel>] {<Parameter>=<kind>:<value>}
//
// kinds and values: int32:-5, int64:9000000000, double:0.25, bool:true, enum:2 (the ordinal),
// text:"two words", ansi:abc (zero-terminated 8-bit text), binary:00FF0041 (binary data: the
// bytes as pairs of hexadecimal digits, none for no bytes), guid:{6B0E3A51-2F4C-4D8E-9A17-3C5E8B1D0F62},
// time:2009-05-01T12:30:00.250+60 (local time, offset from UTC in minutes),
// mediachannel:<id>,<local channel>, resource:<kind>,<name>, eventtype:<id>,
// rect:<left>,<top>,<right>,<bottom>, videoresult:<id>,<type>,<confidence>,<l>,<t>,<r>,<b>,
// none (an optional parameter left out). A value in double quotes may hold blanks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HostText.h"

namespace vlm::formtest {

// One parameter with its value in the layout that PluginActionParameter points at.
struct ScriptParameter {
  WideText name;
  PluginValueKind kind = pvkNone;
  std::string text;  // as written in the script, for printing
  std::int64_t integer = 0;
  double number = 0;
  WideText wide;
  std::string ansi;
  std::vector<unsigned char> data;  // records, binary data
};

struct ScriptAction {
  std::string name;
  bool hooked = false;
  unsigned localChannel = 0;
  std::vector<ScriptParameter> parameters;
  std::string line;  // the script line, for printing
};

struct ActionScript {
  std::vector<ScriptAction> actions;
  std::string error;  // "<file>:<line>: <what>" when the script cannot be read
};

ActionScript parseActionScript(const std::string& text, const std::string& fileName);

}  // namespace vlm::formtest
