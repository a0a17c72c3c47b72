#pragma once
// The COM side of the test host's objects: reference counts and QueryInterface over the
// interface chain of each object. The host owns its objects for the whole run, so a plugin
// that releases once too often cannot make the host free one that is still in use.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "SdkInterfaces.h"

namespace vlm::formtest {

inline bool sameGuid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

inline const GUID& unknownInterfaceId() {
  static const GUID id = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
  return id;
}

// Interface: the most derived interface of the object; Chain: it and its bases, each with a
// static InterfaceId(). All of them share the object's one interface pointer.
template <class Interface, class... Chain>
class ComObject : public Interface {
 public:
  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  virtual ~ComObject() = default;

  HRESULT __stdcall QueryInterface(const GUID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (sameGuid(iid, unknownInterfaceId()) || sameGuid(iid, Interface::InterfaceId()) ||
        (sameGuid(iid, Chain::InterfaceId()) || ...)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG __stdcall AddRef() override { return ++references; }
  ULONG __stdcall Release() override {
    ULONG count = references.load();
    while (count > 0 && !references.compare_exchange_weak(count, count - 1)) {
    }
    if (count <= 1) overReleased = true;  // the host's own reference is gone: a release too many
    return count > 0 ? count - 1 : 0;
  }

  // Whether the plugin gave back every reference it took: the object holds the host's own
  // reference only. Prints a line naming the object when not.
  bool checkReferences(const std::string& what) const {
    if (overReleased) {
      std::printf("COM references: %s was released more often than it was handed out\n", what.c_str());
    } else if (references != 1) {
      std::printf("COM references: %s holds %lu references the plugin did not release\n", what.c_str(),
                  static_cast<unsigned long>(references - 1));
    } else {
      return true;
    }
    std::fflush(stdout);
    return false;
  }

  // Hands the object out through an out parameter, with a reference for the caller.
  template <class Target>
  HRESULT handOut(Target** target) {
    if (target == nullptr) return E_POINTER;
    *target = this;
    AddRef();
    return S_OK;
  }

 private:
  std::atomic<ULONG> references{1};
  std::atomic<bool> overReleased{false};
};

}  // namespace vlm::formtest
