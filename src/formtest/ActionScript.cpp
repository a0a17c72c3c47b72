/*
 * Turns the text of an action script into ScriptAction records, one for each line that is neither
 * blank nor a comment. parseActionScript splits a line with wordsOf, actionOf takes the name and
 * channel from the words, and parameterOf and setValue convert the Name=kind:value words. The
 * helpers report bad input by throwing; parseActionScript catches this, adds the file name and
 * line number, and drops the actions read so far. A caller thus gets the whole script or an error
 * without actions.
 */
#include "ActionScript.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace vlm::formtest {

namespace {

// The words of a line: separated by blanks, double quotes group and are removed.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  // Set once a word has begun, even if it is still empty: a pair of quotes with nothing inside
  // yields an empty word, a run of blanks yields none. Quotes may open in mid-word, so text:"two
  // words" becomes the one word text:two words.
  bool any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (quoted) throw std::runtime_error("a double quote is not closed");
  if (any) words.push_back(word);
  return words;
}

// Splits at the first count - 1 commas and leaves the rest to the last field: with a count of 2,
// "3,a,b" gives "3" and "a,b", so a resource name may hold commas. In a list of numbers a surplus
// value lands in the last field, where the conversion rejects it.
std::vector<std::string> fieldsOf(const std::string& value, std::size_t count, const char* kind) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() + 1 < count) {
    const std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) break;
    fields.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(value.substr(start));
  if (fields.size() != count)
    throw std::runtime_error(std::string(kind) + " takes " + std::to_string(count) + " values separated by commas");
  return fields;
}

std::int64_t integerOf(const std::string& text) {
  std::size_t used = 0;
  long long value = 0;
  try {
    // Base 0 lets the prefix choose the base: 0x10 is 16, 010 is 8.
    value = std::stoll(text, &used, 0);
  } catch (const std::logic_error&) {
    used = 0;
  }
  // Text without digits and values out of range both arrive here with used at 0. Empty text needs
  // its own test, because there used equals the size. Trailing characters, as in "12ab", leave
  // used short of the end.
  if (text.empty() || used != text.size()) throw std::runtime_error("not a whole number: " + text);
  return value;
}

double numberOf(const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::logic_error&) {
    used = 0;
  }
  if (text.empty() || used != text.size()) throw std::runtime_error("not a number: " + text);
  return value;
}

// The value of a hexadecimal digit, or -1
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // toupper is undefined for negative char values, hence the cast to unsigned char first.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// Pairs of hexadecimal digits, one byte each
std::vector<unsigned char> bytesOf(const std::string& text) {
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = hexDigit(text[i]);
    // An odd number of digits leaves low at -1 for the last pair and is refused. "00FF0041" gives
    // the bytes 0, 255, 0 and 65; empty text gives none.
    const int low = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
    if (high < 0 || low < 0)
      throw std::runtime_error("binary data is written as pairs of hexadecimal digits: " + text);
    bytes.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return bytes;
}

// Keeps the record as raw bytes, so Record must be trivially copyable.
template <class Record>
void store(ScriptParameter& parameter, PluginValueKind kind, const Record& record) {
  parameter.kind = kind;
  parameter.data.resize(sizeof(Record));
  std::memcpy(parameter.data.data(), &record, sizeof(Record));
}

GUID guidOf(const std::string& text) {
  GUID id{};
  unsigned long data1 = 0;
  // Wider than the GUID's own members because %x writes an unsigned int; the values are narrowed
  // once all 11 conversions have succeeded.
  unsigned data2 = 0, data3 = 0, bytes[8] = {};
  if (std::sscanf(text.c_str(), "{%8lx-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &data1, &data2, &data3, &bytes[0],
                  &bytes[1], &bytes[2], &bytes[3], &bytes[4], &bytes[5], &bytes[6], &bytes[7]) != 11)
    throw std::runtime_error("not a GUID: " + text);
  id.Data1 = static_cast<decltype(id.Data1)>(data1);
  id.Data2 = static_cast<unsigned short>(data2);
  id.Data3 = static_cast<unsigned short>(data3);
  for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<unsigned char>(bytes[i]);
  return id;
}

// The width in %3u parts the milliseconds from the offset that follows directly: ".250+60" reads
// as 250 and 60, ".250-300" as 250 and -300. The variables start unset and may be read only after
// the test for 8 conversions.
TQLibDateTime timeOf(const std::string& text) {
  unsigned year, month, day, hour, minute, second, millisecond;
  int offset;
  if (std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%3u%d", &year, &month, &day, &hour, &minute, &second,
                  &millisecond, &offset) != 8)
    throw std::runtime_error("not a time (2009-05-01T12:30:00.250+60): " + text);
  TQLibDateTime time{};
  time.year = static_cast<unsigned short>(year);
  time.month = static_cast<unsigned short>(month);
  time.day = static_cast<unsigned short>(day);
  time.hour = static_cast<unsigned short>(hour);
  time.minute = static_cast<unsigned short>(minute);
  time.second = static_cast<unsigned short>(second);
  time.millisecond = static_cast<unsigned short>(millisecond);
  time.utcOffsetMinutes = static_cast<short>(offset);
  return time;
}

// Needs four fields from first on. fieldsOf guarantees them for both callers: rect has 4 and
// starts at 0, videoresult has 7 and starts at 3.
VlmPLC::TPlcRect rectOf(const std::vector<std::string>& fields, std::size_t first) {
  return {numberOf(fields[first]), numberOf(fields[first + 1]), numberOf(fields[first + 2]),
          numberOf(fields[first + 3])};
}

// The kind decides which member holds the value: integer for whole numbers, bool and enum, number
// for double, wide or ansi for text, data for binary data and records.
void setValue(ScriptParameter& parameter, const std::string& kind, const std::string& value) {
  using namespace VlmPLC;
  if (kind == "int32") {
    parameter.kind = pvkInt32;
    parameter.integer = integerOf(value);
  } else if (kind == "int64") {
    parameter.kind = pvkInt64;
    parameter.integer = integerOf(value);
  } else if (kind == "double") {
    parameter.kind = pvkDouble;
    parameter.number = numberOf(value);
  } else if (kind == "bool") {
    if (value != "true" && value != "false" && value != "1" && value != "0")
      throw std::runtime_error("a bool is true or false: " + value);
    parameter.kind = pvkBool;
    parameter.integer = (value == "true" || value == "1") ? 1 : 0;
  } else if (kind == "enum") {
    parameter.kind = pvkEnum;
    parameter.integer = integerOf(value);
  } else if (kind == "text") {
    parameter.kind = pvkText;
    parameter.wide = fromUtf8(value);
  } else if (kind == "ansi") {
    parameter.kind = pvkAnsiText;
    parameter.ansi = value;
  } else if (kind == "binary") {
    parameter.kind = pvkBinary;
    parameter.data = bytesOf(value);
  } else if (kind == "guid") {
    store(parameter, pvkGuid, guidOf(value));
  } else if (kind == "time") {
    store(parameter, pvkDateTime, timeOf(value));
  } else if (kind == "mediachannel") {
    const auto fields = fieldsOf(value, 2, "mediachannel");
    TPlcMediaChannelID channel{};
    channel.id = integerOf(fields[0]);
    channel.localChannel = static_cast<unsigned>(integerOf(fields[1]));
    store(parameter, pvkMediaChannelID, channel);
  } else if (kind == "resource") {
    const auto fields = fieldsOf(value, 2, "resource");
    TPlcResourceID resource{};
    resource.kind = static_cast<PlcResourceKind>(integerOf(fields[0]));
    const WideText name = fromUtf8(fields[1]);
    // Leaves room for the terminating zero, which the copy below includes by taking size() + 1
    // characters.
    if (name.size() >= sizeof(resource.name) / sizeof(resource.name[0]))
      throw std::runtime_error("a resource name has at most 127 characters");
    std::memcpy(resource.name, name.c_str(), (name.size() + 1) * sizeof(VlmChar));
    store(parameter, pvkResourceID, resource);
  } else if (kind == "eventtype") {
    TPlcEventTypeID type{};
    type.id = integerOf(value);
    store(parameter, pvkEventTypeID, type);
  } else if (kind == "rect") {
    store(parameter, pvkRect, rectOf(fieldsOf(value, 4, "rect"), 0));
  } else if (kind == "videoresult") {
    const auto fields = fieldsOf(value, 7, "videoresult");
    TPlcVideoResultDataSet result{};
    result.resultID = integerOf(fields[0]);
    result.resultType = static_cast<__int32>(integerOf(fields[1]));
    result.confidence = numberOf(fields[2]);
    result.area = rectOf(fields, 3);
    store(parameter, pvkVideoResultDataSet, result);
  } else {
    throw std::runtime_error("unknown kind of value: " + kind);
  }
}

// Cuts at the first '=' and then at the first ':' after it, so the value may contain both, as a
// time does with its colons.
ScriptParameter parameterOf(const std::string& word) {
  const std::size_t equals = word.find('=');
  if (equals == std::string::npos || equals == 0)
    throw std::runtime_error("a parameter is written Name=kind:value: " + word);
  ScriptParameter parameter;
  parameter.name = fromUtf8(word.substr(0, equals));
  parameter.text = word;
  const std::string rest = word.substr(equals + 1);
  if (rest == "none") return parameter;
  const std::size_t colon = rest.find(':');
  if (colon == std::string::npos) throw std::runtime_error("a parameter is written Name=kind:value: " + word);
  setValue(parameter, rest.substr(0, colon), rest.substr(colon + 1));
  return parameter;
}

// Reads words[0] unchecked: the caller must pass at least one word.
ScriptAction actionOf(const std::vector<std::string>& words) {
  ScriptAction action;
  std::size_t next = 0;
  if (words[next] == "hook") {
    action.hooked = true;
    ++next;
  }
  if (next == words.size()) throw std::runtime_error("the action name is missing");
  action.name = words[next++];
  for (; next < words.size(); ++next) {
    // The colon makes the difference: channel=3 sets the local channel, channel=int32:3 is a
    // parameter named channel.
    if (words[next].rfind("channel=", 0) == 0 && words[next].find(':') == std::string::npos)
      action.localChannel = static_cast<unsigned>(integerOf(words[next].substr(8)));
    else
      action.parameters.push_back(parameterOf(words[next]));
  }
  return action;
}

}  // namespace

ActionScript parseActionScript(const std::string& text, const std::string& fileName) {
  ActionScript script;
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines count too, since continue still runs the increment.
  for (int number = 1; std::getline(lines, line); ++number) {
    // getline keeps the '\r' of a CRLF ending, which would otherwise become part of the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      const std::vector<std::string> words = wordsOf(line);
      // The first word can be empty when written as ""; index 0 of an empty std::string is the
      // zero character, so the test still holds.
      if (words.empty() || words[0][0] == '#') continue;
      ScriptAction action = actionOf(words);
      action.line = line;
      script.actions.push_back(std::move(action));
    } catch (const std::exception& problem) {
      script.error = fileName + ":" + std::to_string(number) + ": " + problem.what();
      script.actions.clear();
      return script;
    }
  }
  return script;
}

}  // namespace vlm::formtest
