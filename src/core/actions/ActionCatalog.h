#pragma once
// The built-in catalog of the host's actions: 353 entries in 20 groups, each entry with its
// ordered parameters, and the texts that the generated action dispatcher takes from an entry.
// The catalog is compiled into the program and never changes; its table is ActionCatalogData.cpp.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// The SDK type of a parameter's value. SdkType stands for any further type of the host SDK
// (enumerations such as PlcDayNightMode); the parameter then names it in `sdkType`.
enum class BaseType : unsigned char {
  Int32,               // __int32
  Int64,               // __int64
  Double,              // double
  Bool,                // bool
  Guid,                // GUID
  WideString,          // wchar_t
  AnsiString,          // char
  DateTime,            // TQLibDateTime
  MediaChannelID,      // TPlcMediaChannelID
  ResourceID,          // TPlcResourceID
  EventTypeID,         // TPlcEventTypeID
  Rect,                // TPlcRect
  VideoResultDataSet,  // TPlcVideoResultDataSet
  SdkType,
};

struct ActionParameter {
  std::string_view name;     // without the leading "a": code writes "a" + name
  BaseType baseType;
  std::string_view sdkType;  // the type's name when baseType is SdkType, else empty
  bool optional;             // the host may leave the value out: the pointer form
  std::string_view comment;  // one line
};

struct ActionEntry {
  std::string_view name;                        // exact case, as the host spells it
  std::span<const ActionParameter> parameters;  // in the host's order, 0 to 22
  std::size_t group;                            // index into actionGroups()

  // True when a parameter, optional or not, is a media channel: the local form of the
  // parameter lists then starts with the plugin's local channel.
  constexpr bool hasLocalChannel() const {
    for (const ActionParameter& parameter : parameters)
      if (parameter.baseType == BaseType::MediaChannelID) return true;
    return false;
  }
};

struct ActionGroup {
  std::string_view label;                // "System Actions": also the title row of the lists
  std::span<const ActionEntry> entries;  // in list order
};

// The 20 groups in list order.
std::span<const ActionGroup> actionGroups();

// All 353 entries in list order (group by group).
std::span<const ActionEntry> actionEntries();

// The entry of exactly that name (whole text, case-sensitive), or null.
const ActionEntry* FindAction(std::string_view name);

// ---- Type forms of a parameter ----

// "const __int64&", "const wchar_t*", "const PlcDayNightMode", "const TQLibDateTime*", ...
std::string cppTypeText(const ActionParameter& parameter);
// "Int64", "PWideChar", "PWChar", "PlcDayNightMode", "PPPCableKind", ...
std::string delphiTypeText(const ActionParameter& parameter);
// The base type as the host spells it: "__int32", "wchar_t", "TPlcRect", or the SDK type's name.
std::string_view baseTypeName(const ActionParameter& parameter);

// Whether parameter `index` of the entry is a binary buffer: an AnsiString followed by the Int32
// named like it with "Size" appended, which gives its length in bytes. The buffer may hold zero
// bytes and has no terminator; it travels as binary data (pvkBinary).
bool isBinaryBuffer(const ActionEntry& entry, std::size_t index);

// ---- Texts of an action; an unknown name gives the empty text ----

// The empty prefix selects the local form (with "unsigned int localChannel" first when the entry
// has a local channel); any other prefix the hooked form.
std::string cppParameterList(const ActionEntry& entry, std::string_view prefix);
std::string delphiParameterList(const ActionEntry& entry, std::string_view prefix);

// One line per parameter: "//", five blanks, the name padded to the longest, ": ", the comment.
std::string GetActionParameterComments(std::string_view name);
// The seven-line C++ handler method, each line ending with CR LF.
std::string GetActionCppHandler(std::string_view name, std::string_view prefix);
// "On" + prefix + name + "(" + Delphi list + ")"; aligned pads the name to 43 characters.
std::string GetActionDelphiHead(std::string_view name, bool aligned, std::string_view prefix);

// Appending forms of the two texts above, for callers that assemble many of them.
void appendActionParameterComments(std::string& out, const ActionEntry& entry);
void appendActionCppHandler(std::string& out, const ActionEntry& entry, std::string_view prefix);
void appendActionDelphiHead(std::string& out, const ActionEntry& entry, bool aligned,
                            std::string_view prefix);

// ---- Names ----

// The 353 names in list order.
std::vector<std::string> allActionNames();

// Up to `count` catalog names nearest to `name` (edit distance without regard to case, ties in
// list order): the hint for a name that is not in the catalog.
std::vector<std::string> closestActionNames(std::string_view name, std::size_t count);

// The catalog names among `names` in list order, each once; names not in the catalog are dropped.
std::vector<std::string> sortInCatalogOrder(const std::vector<std::string>& names);

}  // namespace vlm
