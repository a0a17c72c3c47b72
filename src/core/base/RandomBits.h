#pragma once
// Random numbers for names and GUIDs: the system's randomness is asked once per process (each
// ask costs microseconds), and each call mixes in a count of its own, so that no two calls of one
// process return the same number, whichever threads ask.
#include <cstdint>

namespace vlm {

std::uint64_t freshRandomBits();

}  // namespace vlm
