// afxres.h stand-in for resource scripts (test use only).
#pragma once
#include <windows.h>
#define IDC_STATIC (-1)
