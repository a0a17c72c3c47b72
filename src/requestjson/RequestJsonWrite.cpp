/*
 * Writes a request as JSON text that applyRequestJson can read back, in full or with the project
 * directory blanked for the project record. The ordered JSON type keeps keys as they are inserted,
 * so the order of the assignments is the order in the text. Each key must match one in the
 * reader's table, which refuses unknown keys.
 */
#include <nlohmann/json.hpp>

#include "RequestJson.h"

namespace vlm {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson rowsJson(const std::vector<GridRow>& rows) {
  // Starting from an explicit array makes an empty grid [] and not null, which readRows would
  // refuse.
  OrderedJson array = OrderedJson::array();
  for (const GridRow& row : rows) array.push_back(OrderedJson::array({row.first, row.second}));
  return array;
}

}  // namespace

std::string requestJsonText(const ProjectRequest& request) {
  OrderedJson document = OrderedJson::object();
  document["compiler"] = request.compiler;
  document["guiFramework"] = request.guiFramework;
  document["projectName"] = request.projectName;
  document["projectDirectory"] = request.projectDirectory;
  document["pluginDestinationDir"] = request.pluginDestinationDir;
  document["pluginName"] = request.pluginName;
  document["serialNumber"] = request.serialNumber;
  document["pluginCategory"] = request.pluginCategory;
  document["pluginDescription"] = request.pluginDescription;
  // The counts are held as text, so a count of 2 is written as "2"; readCount accepts that form
  // too.
  document["videoChannels"] = request.videoChannels;
  document["inputChannels"] = request.inputChannels;
  document["outputChannels"] = request.outputChannels;
  document["dualStream"] = request.dualStream;
  document["instanceMode"] = request.instanceMode;
  document["localActions"] = request.localActions;
  document["hookedActions"] = request.hookedActions;
  document["deviceSettingRows"] = rowsJson(request.deviceSettingRows);
  document["channelSettingRows"] = rowsJson(request.channelSettingRows);
  document["resolutionRows"] = rowsJson(request.resolutionRows);
  document["createPluginProject"] = request.createPluginProject;
  document["createDialogProject"] = request.createDialogProject;
  // Text that is not UTF-8 is written with replacement characters instead of failing the save.
  return document.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

std::string recordedRequestJson(ProjectRequest request) {
  // The parameter is a copy, so the caller keeps its directory. The key is still written, as "",
  // and applying the record therefore empties the directory of the target request.
  request.projectDirectory.clear();
  return requestJsonText(request);
}

}  // namespace vlm
