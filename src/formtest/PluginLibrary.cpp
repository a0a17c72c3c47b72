/*
 * Loads a shared library in the constructor, keeps its handle and the address of its PluginRequest
 * export, and releases the library in unload() or, failing that, in the destructor. Failures are
 * not thrown: they leave a text in problem, and a null request tells the caller that there is
 * nothing to call. A null handle means that no library is held, which function() and unload() test
 * first. Addresses taken from the library must not be called after unload().
 */
#include "PluginLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "HostText.h"

namespace vlm::formtest {

#ifdef _WIN32

namespace {

std::string lastError() { return "Windows error " + std::to_string(GetLastError()); }

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) {
  const WideText widePath = fromUtf8(path);
  HMODULE module = LoadLibraryW(widePath.c_str());
  if (module == nullptr) {
    problem = "cannot load " + path + ": " + lastError();
    return;
  }
  handle = module;
  request = reinterpret_cast<PluginRequestFunction>(reinterpret_cast<void*>(GetProcAddress(module, "PluginRequest")));
  // The handle stays set here, so the destructor still releases a library that lacks the export.
  if (request == nullptr) problem = path + " does not export PluginRequest";
}

void* PluginLibrary::function(const char* name) const {
  if (handle == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

bool PluginLibrary::unload() {
  if (handle == nullptr) return true;
  const bool unloaded = FreeLibrary(static_cast<HMODULE>(handle)) != 0;
  // Cleared even after a failure, so the destructor does not release the same handle again.
  handle = nullptr;
  if (!unloaded) problem = "cannot unload the plugin: " + lastError();
  return unloaded;
}

#else

PluginLibrary::PluginLibrary(const std::string& path) {
  // RTLD_NOW makes an unresolved function fail here instead of at its first call during a run.
  handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // Reading dlerror() also clears it, so the one result is kept and tested for null before it
    // joins the text.
    const char* reason = dlerror();
    problem = "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown reason");
    return;
  }
  request = reinterpret_cast<PluginRequestFunction>(dlsym(handle, "PluginRequest"));
  if (request == nullptr) problem = path + " does not export PluginRequest";
}

void* PluginLibrary::function(const char* name) const {
  return handle == nullptr ? nullptr : dlsym(handle, name);
}

bool PluginLibrary::unload() {
  if (handle == nullptr) return true;
  const bool unloaded = dlclose(handle) == 0;
  handle = nullptr;
  if (!unloaded) problem = "cannot unload the plugin";
  return unloaded;
}

#endif

PluginLibrary::~PluginLibrary() { unload(); }

}  // namespace vlm::formtest
