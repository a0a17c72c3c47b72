#pragma once
// How the programs hold the memory they use.

namespace vlm {

// Asks the C library to keep freed memory for the next allocation instead of handing it back to
// the system at once. Updating a project allocates and frees texts of several hundred kilobytes
// in turn (a main source with every action, its merge, its record); returning them each time
// makes every new one start with fresh pages, which costs more than the work itself. Call once at
// the start of a program. Does nothing where the C library offers no such setting.
void keepFreedMemoryForReuse();

}  // namespace vlm
