//
// VlmPluginPlatform.h - compiler specific definitions of the Velmorand recording plugin SDK
//
// The SDK is written for Visual C++ (7.1 and later, C++/CLI included) and C++Builder (6 and
// later). Both compilers know __int32, __int64 and __stdcall. On other systems (a test host or
// plugin built with g++) this header supplies the few COM definitions that the SDK uses.
//
// Texts cross the boundary between host and plugin as zero-terminated UTF-16: VlmChar is one
// UTF-16 code unit, wchar_t where wchar_t has 16 bits (Windows).
//
#ifndef VLM_PLUGIN_PLATFORM_H
#define VLM_PLUGIN_PLATFORM_H

#if defined(_WIN32)
#include <windows.h>
#include <unknwn.h>
#include <oleauto.h>
#if !defined(VLM_SDK_NO_ATL)
#include <atlbase.h>
#endif
#endif

#include <assert.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32) || defined(VLM_WCHAR_IS_UTF16)
#ifndef VLM_WCHAR_IS_UTF16
#define VLM_WCHAR_IS_UTF16
#endif
typedef wchar_t VlmChar;
#else
typedef char16_t VlmChar;
#endif

// ---- COM definitions outside Windows ----
// A test header that stands in for the Windows headers may supply them first
// (VLM_MSVC_COMPAT_H); otherwise they are defined here.
#if !defined(_WIN32) && !defined(VLM_MSVC_COMPAT_H)

#ifndef __int32
#define __int32 int
#endif
#ifndef __int64
#define __int64 long long
#endif
#ifndef __stdcall
#define __stdcall
#endif
#ifndef __declspec
#define __declspec(x)
#endif

typedef long HRESULT;
typedef unsigned long ULONG;
typedef VlmChar* BSTR;

#define S_OK ((HRESULT)0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)

struct GUID;

struct IUnknown
{
    virtual HRESULT __stdcall QueryInterface(const GUID& iid, void** object) = 0;
    virtual ULONG __stdcall AddRef() = 0;
    virtual ULONG __stdcall Release() = 0;
};

// COM strings: the length in bytes before the text, allocated from the C heap that host and
// plugin share on these systems
inline BSTR SysAllocString(const VlmChar* text)
{
    size_t length = 0;
    while (text != 0 && text[length] != 0)
        ++length;
    unsigned int* block = static_cast<unsigned int*>(malloc(sizeof(unsigned int) + (length + 1) * sizeof(VlmChar)));
    if (block == 0)
        return 0;
    block[0] = static_cast<unsigned int>(length * sizeof(VlmChar));
    BSTR result = reinterpret_cast<BSTR>(block + 1);
    for (size_t i = 0; i < length; ++i)
        result[i] = text[i];
    result[length] = 0;
    return result;
}

inline void SysFreeString(BSTR text)
{
    if (text != 0)
        free(reinterpret_cast<unsigned int*>(text) - 1);
}
#endif

#if !defined(_WIN32) && !defined(GUID_DEFINED)
#define GUID_DEFINED
struct GUID
{
    unsigned int   Data1;
    unsigned short Data2;
    unsigned short Data3;
    unsigned char  Data4[8];
};
#endif

#ifndef S_FALSE
#define S_FALSE ((HRESULT)1)
#endif
#ifndef E_FAIL
#define E_FAIL ((HRESULT)0x80004005L)
#endif
#ifndef E_NOINTERFACE
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#endif
#ifndef E_POINTER
#define E_POINTER ((HRESULT)0x80004003L)
#endif
#ifndef E_INVALIDARG
#define E_INVALIDARG ((HRESULT)0x80070057L)
#endif

// Gives an interface its ID for __uuidof (Visual C++, C++Builder); the ID is also returned by
// the interface's static function InterfaceId(), which every compiler can use
#ifndef VLM_UUID
#if defined(__GNUC__)
#define VLM_UUID(id)
#else
#define VLM_UUID(id) __declspec(uuid(id))
#endif
#endif

// Marks a virtual function that overrides one of its base class.
// Expands to override for Visual C++ 8.0 and above, to nothing for older compilers.
#ifndef _OVERRIDE_FUNCTION
#if defined(_MSC_VER) && (_MSC_VER >= 1400)
#define _OVERRIDE_FUNCTION override
#else
#define _OVERRIDE_FUNCTION
#endif
#endif

// Entry functions of a plugin DLL, called by the host, exported under their plain names. The
// Visual C++ projects name them in their module definition file (PluginExports.def,
// DialogExports.def); a dllexport beside it would export the decorated 32-bit name
// (PluginRequest@8) as well. C++Builder exports extern "C" __stdcall functions undecorated by
// itself and needs the dllexport.
#ifndef VLM_PLUGIN_ENTRY
#if defined(_WIN32) && (defined(__BORLANDC__) || defined(__CODEGEARC__))
#define VLM_PLUGIN_ENTRY extern "C" __declspec(dllexport)
#elif defined(_WIN32)
#define VLM_PLUGIN_ENTRY extern "C"
#else
#define VLM_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))
#endif
#endif

// Functions of the SDK source VlmRecPluginSDK.cpp, which every plugin project compiles
#ifndef VLM_SDK_API
#define VLM_SDK_API
#endif

//
// \class VlmText
// \brief A text handed to the host: narrow texts are widened character by character (ANSI
// code page as Latin-1), wide texts are converted to UTF-16 where wchar_t is wider
//
class VlmText
{
public:
    VlmText(const char* source)
      : text(buffer)
    {
        size_t i = 0;
        for (; source != 0 && source[i] != 0 && i + 1 < capacity; ++i)
            buffer[i] = static_cast<VlmChar>(static_cast<unsigned char>(source[i]));
        buffer[i] = 0;
    }

#if defined(VLM_WCHAR_IS_UTF16)
    VlmText(const wchar_t* source)
      : text(source)
    {
        buffer[0] = 0;
    }
#else
    VlmText(const wchar_t* source)
      : text(buffer)
    {
        size_t i = 0;
        for (; source != 0 && source[i] != 0 && i + 2 < capacity; ++i)
        {
            unsigned long code = static_cast<unsigned long>(source[i]);
            if (code >= 0x10000)
            {
                code -= 0x10000;
                buffer[i++] = static_cast<VlmChar>(0xD800 + (code >> 10));
                buffer[i]   = static_cast<VlmChar>(0xDC00 + (code & 0x3FF));
            }
            else
                buffer[i] = static_cast<VlmChar>(code);
        }
        buffer[i] = 0;
    }

    VlmText(const VlmChar* source)
      : text(source)
    {
        buffer[0] = 0;
    }
#endif

    const VlmChar* Get() const { return text; }
    operator const VlmChar*() const { return text; }

    VlmText(const VlmText& other)
      : text(other.text)
    {
        if (other.text == other.buffer)
        {
            memcpy(buffer, other.buffer, sizeof(buffer));
            text = buffer;
        }
    }

private:
    VlmText& operator=(const VlmText&);

    enum { capacity = 1024 };
    VlmChar        buffer[capacity];
    const VlmChar* text;
};

// A wide text that lasts as long as the plugin: the text itself where wchar_t is UTF-16, else
// a converted copy kept until the plugin is unloaded. For the texts of DevicePropertiesEx.
#if defined(VLM_WCHAR_IS_UTF16)
inline const VlmChar* VlmLastingText(const wchar_t* text)
{
    return text;
}
#else
inline const VlmChar* VlmLastingText(const wchar_t* text)
{
    if (text == 0)
        return 0;
    VlmText converted(text);
    size_t  length = 0;
    while (converted.Get()[length] != 0)
        ++length;
    VlmChar* copy = static_cast<VlmChar*>(malloc((length + 1) * sizeof(VlmChar)));
    if (copy != 0)
        memcpy(copy, converted.Get(), (length + 1) * sizeof(VlmChar));
    return copy; // kept until the plugin is unloaded
}
#endif

#endif // VLM_PLUGIN_PLATFORM_H
