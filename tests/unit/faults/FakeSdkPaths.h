#pragma once
// Where the fault tests on the fake file system keep the SDK's VC 7.1 templates and the user's
// project directory, and the error line a failed run into that directory ends with.
#include <string>

#include "support/FakePlatform.h"

namespace vlm::faults {

inline const std::string kProjects = test::fakePath("/p/Projects");
inline const std::string kSdk = test::fakePath(kProjects + "/Media/VlmMediaAPI/SDK/VlmRecPluginSDK");
inline const std::string kPluginDir = test::fakePath(kSdk + "/Templates/CPP/VC7_1");
inline const std::string kDialogDir = test::fakePath(kSdk + "/TemplatesSettingsDialog/CPP/VC7_1");
inline const std::string kOut = test::fakePath("/home/alice/Plugins/Cam");
inline const std::string kError = "#### Error creating / copying " + kOut;

}  // namespace vlm::faults
