#pragma once
// The values a request holds when the program starts.
#include <string_view>

#include "base/Platform.h"
#include "request/ProjectRequest.h"

namespace vlm {

// The start-up project directory: $HOME/Velmorand/NewPlugins (POSIX; empty without HOME),
// c:\Velmorand\NewPlugins (Windows).
std::string startupProjectDirectory(const Platform& platform);

// The build-tool macros a DLL destination is written with, in the order the start-up value tries
// them, and the environment variables they stand for.
struct DestinationMacro {
  std::string_view macro;
  std::string_view variable;
};
inline constexpr DestinationMacro kDestinationMacros[] = {
    {"$(VlmPath)", "VLMPATH"},
    {"$(VlmBinPath)", "VLMBINPATH"},
};

// The start-up DLL destination: the first macro whose variable is set (else c:\Velmorand\PluginDLL),
// then "\MediaPlugins".
std::string startupPluginDestinationDir(const Platform& platform);

// A request with every start-up value, the computed ones included.
ProjectRequest startupRequest(const Platform& platform);

}  // namespace vlm
