//
// VlmPluginPlatform.h - compiler specific definitions of the Velmorand recording plugin SDK
//
// The SDK is written for Visual C++ (7.1 and later, C++/CLI included) and C++Builder (6 and
// later). Both compilers know __int32, __int64 and __stdcall.
//
#ifndef VLM_PLUGIN_PLATFORM_H
#define VLM_PLUGIN_PLATFORM_H

#if defined(_WIN32)
#include <windows.h>
#include <atlbase.h>
#endif

#include <assert.h>
#include <stddef.h>

// Marks a virtual function that overrides one of its base class.
// Expands to override for Visual C++ 8.0 and above, to nothing for older compilers.
#ifndef _OVERRIDE_FUNCTION
#if defined(_MSC_VER) && (_MSC_VER >= 1400)
#define _OVERRIDE_FUNCTION override
#else
#define _OVERRIDE_FUNCTION
#endif
#endif

// Entry functions of a plugin DLL, called by the host
#ifndef VLM_PLUGIN_ENTRY
#define VLM_PLUGIN_ENTRY extern "C" __declspec(dllexport)
#endif

// Functions of the SDK library (VlmRecPlugin.lib)
#ifndef VLM_SDK_API
#define VLM_SDK_API
#endif

#endif // VLM_PLUGIN_PLATFORM_H
