// windows.h stand-in (test use only): the few Windows types that the generated dialog sources
// name come from MsvcCompat.h.
#pragma once

#define MB_OK              0x00000000L
#define MB_ICONEXCLAMATION 0x00000030L
