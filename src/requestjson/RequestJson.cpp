#include "RequestJson.h"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "RequestError.h"
#include "RequestText.h"
#include "base/ClosestNames.h"
#include "templates/CompilerTargets.h"

namespace vlm {
namespace {

using nlohmann::json;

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
    if (!row.is_array() || row.size() != 2) fail(key, "each row must be an array of two strings");
    rows.push_back({readText(row[0], key), readText(row[1], key)});
  }
  return rows;
}

// The compiler as a display name: a short key or batch key, or a display name in another letter
// case, becomes the display name of its row; any other text stays, for the validation to name.
std::string readCompiler(const json& value, const std::string& key) {
  std::string text = readText(value, key);
  return compilerDisplayNameFor(text).value_or(text);
}

using FieldReader = std::function<void(const json&, const std::string&, ProjectRequest&)>;

// A field read by one of the readers above.
template <typename Member, typename Read>
FieldReader field(Member member, Read read) {
  return [member, read](const json& v, const std::string& k, ProjectRequest& r) { r.*member = read(v, k); };
}

void readInstanceMode(const json& value, const std::string& key, ProjectRequest& request) {
  if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 2) {
    fail(key, "must be the integer 0, 1 or 2");
  }
  request.instanceMode = value.get<int>();
}

const std::map<std::string, FieldReader>& fieldReaders() {
  static const std::map<std::string, FieldReader> readers = {
      {"compiler", field(&ProjectRequest::compiler, readCompiler)},
      {"guiFramework", field(&ProjectRequest::guiFramework, readText)},
      {"projectName", field(&ProjectRequest::projectName, readText)},
      {"projectDirectory", field(&ProjectRequest::projectDirectory, readText)},
      {"pluginDestinationDir", field(&ProjectRequest::pluginDestinationDir, readText)},
      {"pluginName", field(&ProjectRequest::pluginName, readText)},
      {"serialNumber", field(&ProjectRequest::serialNumber, readText)},
      {"pluginCategory", field(&ProjectRequest::pluginCategory, readText)},
      {"pluginDescription", field(&ProjectRequest::pluginDescription, readText)},
      {"videoChannels", field(&ProjectRequest::videoChannels, readCount)},
      {"inputChannels", field(&ProjectRequest::inputChannels, readCount)},
      {"outputChannels", field(&ProjectRequest::outputChannels, readCount)},
      {"dualStream", field(&ProjectRequest::dualStream, readFlag)},
      {"instanceMode", readInstanceMode},
      {"localActions", field(&ProjectRequest::localActions, readNames)},
      {"hookedActions", field(&ProjectRequest::hookedActions, readNames)},
      {"deviceSettingRows", field(&ProjectRequest::deviceSettingRows, readRows)},
      {"channelSettingRows", field(&ProjectRequest::channelSettingRows, readRows)},
      {"resolutionRows", field(&ProjectRequest::resolutionRows, readRows)},
      {"createPluginProject", field(&ProjectRequest::createPluginProject, readFlag)},
      {"createDialogProject", field(&ProjectRequest::createDialogProject, readFlag)},
  };
  return readers;
}

// The request key nearest to a key that is none (ties in alphabetical order).
std::string closestKey(const std::string& key) {
  std::vector<std::string_view> keys;
  for (const auto& [known, reader] : fieldReaders()) keys.push_back(known);
  return closestNames(key, keys, 1).front();
}

// A pass over the text that refuses an object naming one key twice (the parser alone would keep
// the last value without a word). It keeps only the keys of the objects still open, so it is
// linear in the text, unlike a parse callback, which looks through an array's elements again at
// the end of every object in it.
class DuplicateKeyCheck final : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    keysOfOpenObjects_.emplace_back();
    return true;
  }
  bool key(string_t& key) override {
    if (!keysOfOpenObjects_.back().insert(key).second) fail(key, "appears more than once");
    return true;
  }
  bool end_object() override {
    keysOfOpenObjects_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // A syntax error stops the pass; the parse that follows reports it.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  std::vector<std::set<std::string>> keysOfOpenObjects_;
};

json parseWithoutDuplicateKeys(const std::string& jsonText) {
  DuplicateKeyCheck check;
  json::sax_parse(jsonText, &check);
  return json::parse(jsonText);
}

}  // namespace

void applyRequestJson(const std::string& jsonText, ProjectRequest& request) {
  checkRequestTextBounds(jsonText);  // before the parser spends memory on it
  json document;
  try {
    document = parseWithoutDuplicateKeys(jsonText);
  } catch (const json::exception& error) {  // a syntax error, or a number too large to hold
    throw RequestError(std::string("request is not valid JSON: ") + error.what());
  }
  if (!document.is_object()) throw RequestError("request must be a JSON object");
  for (const auto& [key, value] : document.items()) {
    auto reader = fieldReaders().find(key);
    if (reader == fieldReaders().end()) fail(key, "is not a field of the request; closest: " + closestKey(key));
    reader->second(value, key, request);
  }
}

}  // namespace vlm
