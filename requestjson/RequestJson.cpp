/*
 * Fills a ProjectRequest from JSON text, driven by a table that maps each accepted key to a reader
 * function. Every key in the document is looked up there, and its reader checks the JSON type,
 * converts the value and stores it in one member. Keys that are absent leave their members as the
 * caller had them. Bad syntax, an unknown key or a wrong type ends in a RequestError, and fields
 * stored before the throw stay changed.
 */
#include "RequestJson.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "RequestError.h"

namespace vlm {
namespace {

using nlohmann::json;

// Always throws, so the readers below can call it as a guard and go on as if the value had the
// right kind.
[[noreturn]] void fail(const std::string& key, const std::string& what) {
  throw RequestError("request key \"" + key + "\": " + what);
}

std::string readText(const json& value, const std::string& key) {
  if (!value.is_string()) fail(key, "must be a string");
  std::string text = value.get<std::string>();
  if (text.find('\0') != std::string::npos) fail(key, "must not contain a NUL character");
  return text;
}

// A channel count: a string, or a JSON number taken as the text it is written as (the request's
// validation then says whether it is a whole number in range).
std::string readCount(const json& value, const std::string& key) {
  // The parsed number is written out anew: 4 gives "4", while 1e1 gives "10.0".
  if (value.is_number()) return value.dump();
  if (!value.is_string()) fail(key, "must be a number or a string");
  return readText(value, key);
}

bool readFlag(const json& value, const std::string& key) {
  if (!value.is_boolean()) fail(key, "must be true or false");
  return value.get<bool>();
}

std::vector<std::string> readNames(const json& value, const std::string& key) {
  if (!value.is_array()) fail(key, "must be an array of action names");
  std::vector<std::string> names;
  for (const json& item : value) names.push_back(readText(item, key));
  return names;
}

std::vector<GridRow> readRows(const json& value, const std::string& key) {
  if (!value.is_array()) fail(key, "must be an array of rows");
  std::vector<GridRow> rows;
  for (const json& row : value) {
    // The size is checked before row[0] and row[1] are read, since indexing a const array past its
    // end is undefined.
    if (!row.is_array() || row.size() != 2) fail(key, "each row must be an array of two strings");
    rows.push_back({readText(row[0], key), readText(row[1], key)});
  }
  return rows;
}

using FieldReader = std::function<void(const json&, const std::string&, ProjectRequest&)>;

// Binds a pointer to member into a reader for the table. The member is assigned only once the read
// has succeeded, so a refused value leaves it as it was; the four templates below work alike.
template <typename Member>
FieldReader text(Member member) {
  return [member](const json& v, const std::string& k, ProjectRequest& r) { r.*member = readText(v, k); };
}
template <typename Member>
FieldReader count(Member member) {
  return [member](const json& v, const std::string& k, ProjectRequest& r) { r.*member = readCount(v, k); };
}
template <typename Member>
FieldReader flag(Member member) {
  return [member](const json& v, const std::string& k, ProjectRequest& r) { r.*member = readFlag(v, k); };
}
template <typename Member>
FieldReader names(Member member) {
  return [member](const json& v, const std::string& k, ProjectRequest& r) { r.*member = readNames(v, k); };
}
template <typename Member>
FieldReader rows(Member member) {
  return [member](const json& v, const std::string& k, ProjectRequest& r) { r.*member = readRows(v, k); };
}

void readInstanceMode(const json& value, const std::string& key, ProjectRequest& request) {
  // The type test must come first, because get throws the library's own exception on a non-number.
  // 1.0 is refused as a floating-point value, and an unsigned number too large for long long turns
  // negative and fails the lower bound.
  if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 2) {
    fail(key, "must be the integer 0, 1 or 2");
  }
  request.instanceMode = value.get<int>();
}

// Built once, on the first call, and shared afterwards. Keys match exactly, case included.
const std::map<std::string, FieldReader>& fieldReaders() {
  static const std::map<std::string, FieldReader> readers = {
      {"compiler", text(&ProjectRequest::compiler)},
      {"guiFramework", text(&ProjectRequest::guiFramework)},
      {"projectName", text(&ProjectRequest::projectName)},
      {"projectDirectory", text(&ProjectRequest::projectDirectory)},
      {"pluginDestinationDir", text(&ProjectRequest::pluginDestinationDir)},
      {"pluginName", text(&ProjectRequest::pluginName)},
      {"serialNumber", text(&ProjectRequest::serialNumber)},
      {"pluginCategory", text(&ProjectRequest::pluginCategory)},
      {"pluginDescription", text(&ProjectRequest::pluginDescription)},
      {"videoChannels", count(&ProjectRequest::videoChannels)},
      {"inputChannels", count(&ProjectRequest::inputChannels)},
      {"outputChannels", count(&ProjectRequest::outputChannels)},
      {"dualStream", flag(&ProjectRequest::dualStream)},
      {"instanceMode", readInstanceMode},
      {"localActions", names(&ProjectRequest::localActions)},
      {"hookedActions", names(&ProjectRequest::hookedActions)},
      {"deviceSettingRows", rows(&ProjectRequest::deviceSettingRows)},
      {"channelSettingRows", rows(&ProjectRequest::channelSettingRows)},
      {"resolutionRows", rows(&ProjectRequest::resolutionRows)},
      {"createPluginProject", flag(&ProjectRequest::createPluginProject)},
      {"createDialogProject", flag(&ProjectRequest::createDialogProject)},
  };
  return readers;
}

}  // namespace

void applyRequestJson(const std::string& jsonText, ProjectRequest& request) {
  json document;
  // Only parsing is inside the try, so errors raised by the readers keep their own message.
  try {
    document = json::parse(jsonText);
  } catch (const json::exception& error) {  // a syntax error, or a number too large to hold
    throw RequestError(std::string("request is not valid JSON: ") + error.what());
  }
  if (!document.is_object()) throw RequestError("request must be a JSON object");
  // The library keeps objects sorted by key, so of several bad fields the alphabetically first is
  // reported, whatever their order in the text.
  for (const auto& [key, value] : document.items()) {
    auto reader = fieldReaders().find(key);
    if (reader == fieldReaders().end()) fail(key, "is not a field of the request");
    reader->second(value, key, request);
  }
}

}  // namespace vlm
