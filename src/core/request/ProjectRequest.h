#pragma once
// Every choice of one generation run, as the window's controls hold it.
#include <string>
#include <vector>

namespace vlm {

// One row of a name/value grid: a setting (name, value) or a resolution (width, height).
struct GridRow {
  std::string first;
  std::string second;
  friend bool operator==(const GridRow&, const GridRow&) = default;
};

inline const std::vector<std::string> kPluginCategories = {"Plugin", "IPCameraPlugin",
                                                           "InterfacePlugin", "HardwarePlugin"};

struct ProjectRequest {
  std::string compiler = "Delphi 7";
  std::string guiFramework = "-";
  std::string projectName = "Enter_Project_Name";
  std::string projectDirectory;
  std::string pluginDestinationDir;
  std::string pluginName = "Enter_Name_of_Plugin";
  std::string serialNumber = "Enter_Serial_Number_of_plugin";
  std::string pluginCategory = "Plugin";
  std::string pluginDescription;
  std::string videoChannels = "1";
  std::string inputChannels = "0";
  std::string outputChannels = "0";
  bool dualStream = false;
  int instanceMode = 0;  // 0 single instance, 1 multiple instances, 2 multiple with callback
  std::vector<std::string> localActions;   // catalog names, in catalog order
  std::vector<std::string> hookedActions;  // catalog names, in catalog order
  std::vector<GridRow> deviceSettingRows;
  std::vector<GridRow> channelSettingRows;
  std::vector<GridRow> resolutionRows;  // width, height
  bool createPluginProject = true;
  bool createDialogProject = false;
};

}  // namespace vlm
