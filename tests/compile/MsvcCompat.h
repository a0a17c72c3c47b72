// MsvcCompat.h - lets g++ read the generated plugin sources and the SDK headers (test use only)
//
// The plugins are built with Visual C++ and C++Builder, whose compilers know a few spellings
// that g++ does not: the sized integer keywords, calling conventions, __declspec, and the ATL
// smart pointers of <atlbase.h>. This header, put in front of every source with -include, maps
// them to standard C++ so that g++ -fsyntax-only checks what the project creator writes. The
// smart pointers only have to accept the same expressions as their ATL counterparts.
#ifndef VLM_MSVC_COMPAT_H
#define VLM_MSVC_COMPAT_H

#ifndef _MSC_VER

#include <cstddef>

#define __int32 int
#define __int64 long long
#define __stdcall
#define __fastcall
#define __cdecl
#define __declspec(x)
#define WINAPI

// Visual C++ 8.0 and later: the SDK marks overriding handlers with it. Defined as override here,
// so that every generated handler must override a handler of the SDK's dispatcher.
#define _OVERRIDE_FUNCTION override

typedef long HRESULT;
typedef unsigned long ULONG;
typedef wchar_t* BSTR;
typedef int BOOL;
typedef void* HWND;
typedef void* HINSTANCE;
#define TRUE 1
#define FALSE 0
#define S_OK ((HRESULT)0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)

// GUID itself comes from the SDK (VlmPLCTypes.h); the interfaces need only its name.
struct GUID;

struct IUnknown
{
    virtual HRESULT __stdcall QueryInterface(const GUID& iid, void** object) = 0;
    virtual ULONG __stdcall AddRef() = 0;
    virtual ULONG __stdcall Release() = 0;
};

template <class T>
class CComPtr
{
public:
    CComPtr() : p(0) {}
    CComPtr(T* pointer) : p(pointer) { if (p) p->AddRef(); }
    CComPtr(const CComPtr& other) : p(other.p) { if (p) p->AddRef(); }
    ~CComPtr() { if (p) p->Release(); }
    CComPtr& operator=(T* pointer)
    {
        if (pointer) pointer->AddRef();
        if (p) p->Release();
        p = pointer;
        return *this;
    }
    CComPtr& operator=(const CComPtr& other) { return *this = other.p; }
    operator T*() const { return p; }
    T* operator->() const { return p; }
    T** operator&() { return &p; }
    bool operator!() const { return p == 0; }
    T* p;
};

// Asks the object for the interface T; any COM interface pointer will do.
template <class T>
class CComQIPtr : public CComPtr<T>
{
public:
    CComQIPtr() {}
    CComQIPtr(T* pointer) : CComPtr<T>(pointer) {}
    CComQIPtr(IUnknown* object) : CComPtr<T>(dynamic_cast<T*>(object)) {}
};

class CComBSTR
{
public:
    CComBSTR() : m_str(0) {}
    CComBSTR(const wchar_t* text) : m_str(const_cast<wchar_t*>(text)) {}
    operator BSTR() const { return m_str; }
    BSTR* operator&() { return &m_str; }
    unsigned int Length() const { return 0; }
    BSTR m_str;
};

#endif // _MSC_VER

#endif // VLM_MSVC_COMPAT_H
