#pragma once
// The values that the plugin proof sends with the actions of the catalog: for each parameter a
// value of its kind, written as the test host's action script takes it and as the plugin's
// report line prints it. The values come from a running number, so that no two parameters of
// an action carry the same value and a decoder that mixes up fields, widths or signs shows.
#include <string>

#include "actions/ActionCatalog.h"

namespace vlm::proof {

struct SentValue {
  std::string script;  // "int64:-9000000000013", "time:2003-04-05T06:07:08.123-90", "none"
  std::string shown;   // what the handler prints: "-9000000000013", "(none)"
};

// The value of the parameter with running number `serial` (0, 1, 2, ... over the whole script).
SentValue valueOf(BaseType type, unsigned serial);

// A parameter left out: an optional one that the action does not carry.
SentValue noValue();

// A binary buffer: bytes of `serial`'s own with zero bytes and bytes of 0x80 and above, sent as
// binary data ("binary:" and the bytes in hexadecimal digits); shown as those digits, as the
// handler prints the buffer with its size.
SentValue bufferOf(unsigned serial);

// The number of bytes of a buffer that bufferOf made.
std::size_t bufferSize(const SentValue& buffer);

}  // namespace vlm::proof
