// windows.h stand-in for resource scripts (test use only): the constants the generated .rc files
// name, with the values of the Windows headers.
#pragma once
#define WS_POPUP 0x80000000L
#define WS_CAPTION 0x00C00000L
#define WS_SYSMENU 0x00080000L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_CENTER 0x0800L
#define ES_AUTOHSCROLL 0x80L
#define IDOK 1
#define IDCANCEL 2
