#pragma once
// The SDK's plugin interface as the test host sees it: the declarations only, without the ATL
// helpers that plugins use.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#endif
#define VLM_SDK_NO_ATL

#include "VlmMediaPlugin.h"
#include "VlmPLCTypes.h"
