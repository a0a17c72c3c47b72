#pragma once
// How a command-line program's output leaves it.

namespace vlm {

// Standard output and error carry the program's bytes as they are, lines ending in LF on every
// system (on Windows the C library would otherwise write CR LF for every LF), and a Windows
// console shows them as UTF-8. Call once at the start, before anything is written.
void writeStandardStreamsAsBytes();

}  // namespace vlm
