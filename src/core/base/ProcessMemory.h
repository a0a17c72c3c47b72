#pragma once
// How the programs hold the memory they use.

namespace vlm {

// Asks the C library to keep freed memory for the next allocation instead of handing it back to
// the system at once. Generating a project allocates and frees texts of several hundred
// kilobytes in turn; returning them each time makes every new one start with fresh pages, which
// costs more than the generation itself. Call once at the start of a program. Does nothing where
// the C library offers no such setting.
void keepFreedMemoryForReuse();

// Lets the next few megabytes the heap hands out sit on huge pages (2 MiB) where the system has
// them. A batch run writes several megabytes of new text; mapping them 4 KiB at a time, one page
// fault each, takes longer than generating them. Call once at the start of a program, after
// keepFreedMemoryForReuse. Costs address space only: memory is taken where it is written. Does
// nothing where the C library or the system cannot do it.
void backHeapWithHugePages();

}  // namespace vlm
