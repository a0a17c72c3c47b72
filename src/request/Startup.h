#pragma once
// The values a request holds when the program starts.
#include "base/Platform.h"
#include "request/ProjectRequest.h"

namespace vlm {

// The start-up project directory: $HOME/Velmorand/NewPlugins (POSIX; empty without HOME),
// c:\Velmorand\NewPlugins (Windows).
std::string startupProjectDirectory(const Platform& platform);

// The start-up DLL destination: a build-tool macro chosen by VLMPATH and VLMBINPATH, then "\MediaPlugins".
std::string startupPluginDestinationDir(const Platform& platform);

// A request with every start-up value, the computed ones included.
ProjectRequest startupRequest(const Platform& platform);

}  // namespace vlm
