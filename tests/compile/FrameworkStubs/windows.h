// windows.h stand-in (test use only): the few Windows types that the generated dialog sources
// name come from MsvcCompat.h.
#pragma once
