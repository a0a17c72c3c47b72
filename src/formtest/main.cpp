// PluginFormTest: the test host of the Velmorand recording plugin SDK.
//
//   PluginFormTest <plugin library> [<action script>]
//   PluginFormTest --dialog <dialog library> [<plugin library>]
//
// Loads the plugin library, registers it through its entry point PluginRequest, prints the
// device properties and default settings of every device it registered, runs each device's
// media data loop through a scripted series of events (the actions of the script among them,
// each followed by the handler that received it and its arguments), stops the loop, asks the
// plugin to unregister and unloads it. Exit status: 0 when all of that worked, 1 when the
// plugin failed, 2 for a bad command line or action script.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#include "ActionScript.h"
#include "DialogRun.h"
#include "DeviceRun.h"
#include "PluginHost.h"
#include "PluginLibrary.h"

namespace {

using namespace vlm::formtest;

// The arguments in UTF-8: on Windows from the wide command line
std::vector<std::string> argumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
#ifdef _WIN32
  (void)argv;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 0; wide != nullptr && i < count; ++i) arguments.push_back(toUtf8(wide[i]));
  if (wide != nullptr) LocalFree(wide);
  if (!arguments.empty()) return arguments;
#endif
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

bool readFile(const std::string& path, std::string& text) {
#ifdef _WIN32
  std::ifstream in(fromUtf8(path).c_str(), std::ios::binary);
#else
  std::ifstream in(path, std::ios::binary);
#endif
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: PluginFormTest <plugin library> [<action script>] | --dialog <dialog library> "
               "[<plugin library>]\n");
  return 2;
}

// Asks the plugin to register its devices and prints what it registered.
bool registerPlugin(PluginRequestFunction request, PluginHost& host) {
  std::printf("PluginRequest(prPluginRegisterDevices)\n");
  std::fflush(stdout);
  const PluginRequestResult result = request(&host, prPluginRegisterDevices);
  std::printf("PluginRequest returned %d\n", static_cast<int>(result));
  if (host.devices().empty()) std::printf("The plugin registered no device\n");
  for (std::size_t i = 0; i < host.devices().size(); ++i) {
    const RegisteredDevice& device = host.devices()[i];
    std::printf("Device %zu registered with %s\n%s", i + 1, device.how.c_str(), device.describe().c_str());
  }
  std::fflush(stdout);
  return result == prOK && !host.devices().empty();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = argumentsOf(argc, argv);
  if (arguments.size() < 2 || arguments.size() > 4) return usage();
  if (arguments[1] == "--dialog") {
    if (arguments.size() < 3) return usage();
    return runDialog(arguments[2], arguments.size() == 4 ? arguments[3] : std::string());
  }
  if (arguments.size() > 3) return usage();

  ActionScript script;
  if (arguments.size() == 3) {
    std::string text;
    if (!readFile(arguments[2], text)) {
      std::fprintf(stderr, "PluginFormTest: cannot read the action script %s\n", arguments[2].c_str());
      return 2;
    }
    script = parseActionScript(text, arguments[2]);
    if (!script.error.empty()) {
      std::fprintf(stderr, "PluginFormTest: %s\n", script.error.c_str());
      return 2;
    }
  }

  PluginLibrary library(arguments[1]);
  if (library.entry() == nullptr) {
    std::fprintf(stderr, "PluginFormTest: %s\n", library.error().c_str());
    return 1;
  }
  std::printf("Loaded %s\n", arguments[1].c_str());

  PluginHost host;
  bool ok = registerPlugin(library.entry(), host);
  for (std::size_t i = 0; ok && i < host.devices().size(); ++i) {
    std::printf("Device %zu:\n", i + 1);
    ok = runDevice(host.devices()[i], script.actions);
  }

  std::printf("PluginRequest(prPluginUnregisterDevices)\n");
  std::fflush(stdout);
  const PluginRequestResult result = library.entry()(&host, prPluginUnregisterDevices);
  std::printf("PluginRequest returned %d\n", static_cast<int>(result));
  // A request that the plugin does not know is answered as not supported
  const PluginRequestType unknownRequest = static_cast<PluginRequestType>(99);
  std::printf("PluginRequest(99), a request the plugin does not know\n");
  std::fflush(stdout);
  const PluginRequestResult unknownResult = library.entry()(&host, unknownRequest);
  std::printf("PluginRequest returned %d%s\n", static_cast<int>(unknownResult),
              unknownResult == prNotSupported ? " (prNotSupported)" : "");
  if (unknownResult != prNotSupported) {
    std::printf("The plugin must answer a request it does not know with prNotSupported (%d)\n",
                static_cast<int>(prNotSupported));
    ok = false;
  }
  ok = host.releaseAndCheckReferences() && ok;
  if (!library.unload()) {
    std::fprintf(stderr, "PluginFormTest: %s\n", library.error().c_str());
    return 1;
  }
  std::printf("Unloaded the plugin\n");
  return ok ? 0 : 1;
}
