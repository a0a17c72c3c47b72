// atlbase.h - the few ATL classes that generated plugins use, for the plugin builds of the tests
//
// The plugin projects are built with Visual C++ and C++Builder, which ship ATL. The tests build
// the same sources with MinGW-w64 (Windows DLLs) and with g++ (Linux shared libraries), which do
// not; this header stands in for <atlbase.h> there. It keeps ATL's reference counting, so that a
// plugin that holds or releases an interface of the host once too often shows up in the host's
// counts: CComPtr adds a reference when it takes a pointer and releases it when it lets go,
// CComQIPtr asks the object for its interface, CComBSTR frees its string.
//
// The interfaces, GUID, HRESULT, BSTR and SysFreeString come from <windows.h> on Windows and from
// the SDK's platform header elsewhere. The interface ID of T comes through AtlInterfaceId<T>(),
// a function: MinGW's __uuidof is not a constant whose address could be a template argument, and
// g++ knows no __uuidof at all. It is the interface's own InterfaceId(), or, for SDK headers
// that give an interface no more than its __declspec(uuid(...)), a specialization in
// AtlStandInInterfaceIds.h, which the plugin proof writes from those headers.
#ifndef VLM_TEST_ATL_STAND_IN_H
#define VLM_TEST_ATL_STAND_IN_H

#if defined(_WIN32)
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>
#else
#include "VlmPluginPlatform.h"
#endif

#include <assert.h>
#include <type_traits>

namespace ATL
{
    template <class T>
    inline const GUID& AtlInterfaceId()
    {
        return T::InterfaceId();
    }
}

#if __has_include("AtlStandInInterfaceIds.h")
#include "AtlStandInInterfaceIds.h"
#endif

namespace ATL
{
    template <class T>
    class CComPtr
    {
    public:
        CComPtr() : p(0) {}
        CComPtr(T* pointer) : p(pointer) { AddRefIfSet(); }
        CComPtr(const CComPtr& other) : p(other.p) { AddRefIfSet(); }
        ~CComPtr() { Release(); }

        CComPtr& operator=(T* pointer)
        {
            if (pointer != p)
            {
                T* previous = p;
                p = pointer;
                AddRefIfSet();
                if (previous != 0)
                    previous->Release();
            }
            return *this;
        }
        CComPtr& operator=(const CComPtr& other) { return *this = other.p; }

        operator T*() const { return p; }
        T* operator->() const { assert(p != 0); return p; }
        // As in ATL: only an empty pointer may be handed out to be filled
        T** operator&() { assert(p == 0); return &p; }
        bool operator!() const { return p == 0; }

        void Release()
        {
            T* previous = p;
            p = 0;
            if (previous != 0)
                previous->Release();
        }

        T* p;

    private:
        void AddRefIfSet()
        {
            if (p != 0)
                p->AddRef();
        }
    };

    template <class T>
    class CComQIPtr : public CComPtr<T>
    {
    public:
        CComQIPtr() {}
        CComQIPtr(T* pointer) : CComPtr<T>(pointer) {}
        CComQIPtr(const CComQIPtr& other) : CComPtr<T>(other.p) {}
        // Any other interface: the object is asked for T, and the pointer stays empty when it
        // does not offer it
        CComQIPtr(IUnknown* object) { Query(object); }

        CComQIPtr& operator=(T* pointer) { CComPtr<T>::operator=(pointer); return *this; }
        CComQIPtr& operator=(const CComQIPtr& other) { CComPtr<T>::operator=(other.p); return *this; }
        CComQIPtr& operator=(IUnknown* object)
        {
            CComPtr<T>::Release();
            Query(object);
            return *this;
        }

    private:
        void Query(IUnknown* object)
        {
            if (object != 0)
                object->QueryInterface(AtlInterfaceId<T>(), reinterpret_cast<void**>(&this->p));
        }
    };

    class CComBSTR
    {
    public:
        CComBSTR() : m_str(0) {}
        ~CComBSTR() { Empty(); }

        operator BSTR() const { return m_str; }
        // As in ATL: only an empty string may be handed out to be filled
        BSTR* operator&() { assert(m_str == 0); return &m_str; }
        bool operator!() const { return m_str == 0; }

        // A copy of a wide text (each wchar_t one UTF-16 unit: the texts of the tests are in the
        // Basic Multilingual Plane)
        CComBSTR& operator=(const wchar_t* text)
        {
            Empty();
            if (text == 0)
                return *this;
            std::size_t length = 0;
            while (text[length] != 0)
                ++length;
            typedef std::remove_pointer<BSTR>::type Unit;
            Unit* copy = new Unit[length + 1];
            for (std::size_t i = 0; i <= length; ++i)
                copy[i] = static_cast<Unit>(text[i]);
            m_str = SysAllocString(copy);
            delete[] copy;
            return *this;
        }

        void Empty()
        {
            if (m_str != 0)
                SysFreeString(m_str);
            m_str = 0;
        }

        BSTR m_str;

    private:
        CComBSTR(const CComBSTR&);
        CComBSTR& operator=(const CComBSTR&);
    };
}

using namespace ATL;

#endif // VLM_TEST_ATL_STAND_IN_H
