/*
 * Finds actions by name and writes source text for them in C++ and Delphi: parameter types and
 * lists, handlers, method heads and parameter comments. The entries stand in catalog order, and a
 * separate index of positions serves the search by name. The append functions add to a string the
 * caller owns, so many actions can go into one text; the functions that return a string wrap them.
 * Where source text is asked for by action name, an unknown name gives an empty text. Types come
 * from one table, except SDK types, which are built from their own name.
 */
#include "actions/ActionCatalog.h"

#include <algorithm>

#include "actions/ActionCatalogIndex.h"
#include "base/ClosestNames.h"
#include "base/Text.h"

namespace vlm {
namespace {

// How a base type is written: its own name, and its C++ and Delphi forms for a mandatory and an
// optional parameter. One row per BaseType, in the enumeration's order; SdkType is composed from
// the type's name instead.
struct TypeForms {
  BaseType base;
  std::string_view name;
  std::string_view cppMandatory;
  std::string_view cppOptional;
  std::string_view delphiMandatory;
  std::string_view delphiOptional;
};

// GUID, TPlcEventTypeID and TPlcVideoResultDataSet never occur as optional parameters; their
// optional forms follow the pattern of the other records.
constexpr TypeForms kTypeForms[] = {
    {BaseType::Int32, "__int32", "const __int32", "const __int32*", "Integer", "PInteger"},
    {BaseType::Int64, "__int64", "const __int64&", "const __int64*", "Int64", "PInt64"},
    {BaseType::Double, "double", "const double&", "const double*", "Double", "PDouble"},
    {BaseType::Bool, "bool", "const bool", "const bool*", "Boolean", "PBoolean"},
    {BaseType::Guid, "GUID", "const GUID&", "const GUID*", "TGuid", "PGuid"},
    {BaseType::WideString, "wchar_t", "const wchar_t*", "const wchar_t*", "PWideChar", "PWChar"},
    {BaseType::AnsiString, "char", "const char*", "const char*", "PAnsiChar", "PAnsiChar"},
    {BaseType::DateTime, "TQLibDateTime", "const TQLibDateTime&", "const TQLibDateTime*", "TQLibDateTime",
     "PTQLibDateTime"},
    {BaseType::MediaChannelID, "TPlcMediaChannelID", "const TPlcMediaChannelID&", "const TPlcMediaChannelID*",
     "TPlcMediaChannelID", "PTPlcMediaChannelID"},
    {BaseType::ResourceID, "TPlcResourceID", "const TPlcResourceID&", "const TPlcResourceID*", "TPlcResourceID",
     "PTPlcResourceID"},
    {BaseType::EventTypeID, "TPlcEventTypeID", "const TPlcEventTypeID&", "const TPlcEventTypeID*",
     "TPlcEventTypeID", "PTPlcEventTypeID"},
    {BaseType::Rect, "TPlcRect", "const TPlcRect&", "const TPlcRect*", "TPlcRect", "PTPlcRect"},
    {BaseType::VideoResultDataSet, "TPlcVideoResultDataSet", "const TPlcVideoResultDataSet&",
     "const TPlcVideoResultDataSet*", "TPlcVideoResultDataSet", "PTPlcVideoResultDataSet"},
};

// Proves at compile time that row i belongs to the enumerator with value i and that the table ends
// just before SdkType. A new base type therefore needs a row at its own place, ahead of SdkType,
// or the build fails; formsOf relies on this to index without a check.
constexpr bool typeFormsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kTypeForms); ++i)
    if (static_cast<std::size_t>(kTypeForms[i].base) != i) return false;
  return std::size(kTypeForms) == static_cast<std::size_t>(BaseType::SdkType);
}
static_assert(typeFormsInEnumOrder());

// Not for SdkType, whose value is one past the last row; callers test for it first.
const TypeForms& formsOf(BaseType base) { return kTypeForms[static_cast<std::size_t>(base)]; }

// The longest action name: aligned Delphi heads pad the name to it.
constexpr std::size_t kAlignedNameWidth = 43;

constexpr std::string_view kLocalChannelCpp = "unsigned int localChannel";
constexpr std::string_view kLocalChannelDelphi = "const localChannel : Cardinal; ";

// A prefix turns the local channel off, even for an action that has one.
bool usesLocalForm(const ActionEntry& entry, std::string_view prefix) {
  return prefix.empty() && entry.hasLocalChannel();
}

void appendCppType(std::string& out, const ActionParameter& parameter) {
  if (parameter.baseType == BaseType::SdkType) {
    // An SDK type called TName gives const TName when mandatory and const TName* when optional.
    out += "const ";
    out += parameter.sdkType;
    if (parameter.optional) out += '*';
    return;
  }
  const TypeForms& forms = formsOf(parameter.baseType);
  out += parameter.optional ? forms.cppOptional : forms.cppMandatory;
}

void appendDelphiType(std::string& out, const ActionParameter& parameter) {
  if (parameter.baseType == BaseType::SdkType) {
    if (parameter.optional) out += 'P';
    out += parameter.sdkType;
    return;
  }
  const TypeForms& forms = formsOf(parameter.baseType);
  out += parameter.optional ? forms.delphiOptional : forms.delphiMandatory;
}

// For an action with a local channel and one mandatory Int32 parameter named Count, and no prefix,
// the result is "unsigned int localChannel, const __int32 aCount".
void appendCppList(std::string& out, const ActionEntry& entry, std::string_view prefix) {
  bool first = true;
  if (usesLocalForm(entry, prefix)) {
    out += kLocalChannelCpp;
    first = false;
  }
  for (const ActionParameter& parameter : entry.parameters) {
    if (!first) out += ", ";
    first = false;
    appendCppType(out, parameter);
    out += " a";
    out += parameter.name;
  }
}

void appendDelphiList(std::string& out, const ActionEntry& entry, std::string_view prefix) {
  if (usesLocalForm(entry, prefix)) out += kLocalChannelDelphi;
  // Stays true after the local channel, unlike in the C++ list, because that text already ends in
  // a semicolon and a blank. A mandatory Int32 parameter named Count alone gives " const aCount:
  // Integer", with the leading blank.
  bool first = true;
  for (const ActionParameter& parameter : entry.parameters) {
    out += first ? " const a" : "; const a";
    first = false;
    out += parameter.name;
    out += ": ";
    appendDelphiType(out, parameter);
  }
}

}  // namespace

const ActionEntry* FindAction(std::string_view name) {
  const std::span<const ActionEntry> entries = actionEntries();
  const std::span<const std::uint16_t> index = actionNameIndex();
  // The index holds positions into the entries, and must be sorted by the same nameIndexLess that
  // the search compares with, or names would be missed.
  const auto hit = std::lower_bound(index.begin(), index.end(), name, [&](std::uint16_t position, std::string_view key) {
    return nameIndexLess(entries[position].name, key);
  });
  // The search stops at the first name that is not less than the key, which may be a different
  // one, so it is compared again. That test is exact: another letter case is not found.
  if (hit == index.end() || entries[*hit].name != name) return nullptr;
  return &entries[*hit];
}

std::string cppTypeText(const ActionParameter& parameter) {
  std::string out;
  appendCppType(out, parameter);
  return out;
}

std::string delphiTypeText(const ActionParameter& parameter) {
  std::string out;
  appendDelphiType(out, parameter);
  return out;
}

std::string_view baseTypeName(const ActionParameter& parameter) {
  return parameter.baseType == BaseType::SdkType ? parameter.sdkType : formsOf(parameter.baseType).name;
}

bool isBinaryBuffer(const ActionEntry& entry, std::size_t index) {
  // Adding to the index, not subtracting from the size, keeps this right for an action without
  // parameters. The last parameter has no partner and is no buffer.
  if (index + 1 >= entry.parameters.size()) return false;
  const ActionParameter& buffer = entry.parameters[index];
  const ActionParameter& size = entry.parameters[index + 1];
  // Matches a pair such as data and dataSize, 4 + 4 = 8 characters. The length test makes the two
  // name tests cover the whole name, so dataBlockSize is not taken for the size of data.
  return buffer.baseType == BaseType::AnsiString && size.baseType == BaseType::Int32 &&
         size.name.size() == buffer.name.size() + 4 && size.name.starts_with(buffer.name) &&
         size.name.ends_with("Size");
}

std::string cppParameterList(const ActionEntry& entry, std::string_view prefix) {
  std::string out;
  appendCppList(out, entry, prefix);
  return out;
}

std::string delphiParameterList(const ActionEntry& entry, std::string_view prefix) {
  std::string out;
  appendDelphiList(out, entry, prefix);
  return out;
}

void appendActionParameterComments(std::string& out, const ActionEntry& entry) {
  std::size_t width = 0;
  for (const ActionParameter& parameter : entry.parameters) width = std::max(width, parameter.name.size());
  for (const ActionParameter& parameter : entry.parameters) {
    out += "//     ";
    out += parameter.name;
    // width is the longest name's length, so the difference cannot drop below zero. With the names
    // Id and Channel, Id gets 7 - 2 = 5 blanks.
    out.append(width - parameter.name.size(), ' ');
    out += ": ";
    out += parameter.comment;
    out += kCrLf;
  }
}

void appendActionCppHandler(std::string& out, const ActionEntry& entry, std::string_view prefix) {
  out += "    // Function called on action ";
  out += entry.name;
  out += "\r\n    virtual PluginContinueMode On";
  out += prefix;
  out += entry.name;
  out += '(';
  appendCppList(out, entry, prefix);
  out += ") _OVERRIDE_FUNCTION // expands to override for VC 8.0 and above\r\n"
         "    {\r\n"
         "        // Enter code to handle action ";
  out += entry.name;
  // Makes the compiler print a reminder when the generated file is compiled, until the developer
  // removes the line.
  out += "\r\n#pragma message(\"Enter code to handle action ";
  out += entry.name;
  out += "\")\r\n"
         "        return pcmContinueProcessingCurrentActionType;\r\n"
         "    }\r\n";
}

void appendActionDelphiHead(std::string& out, const ActionEntry& entry, bool aligned, std::string_view prefix) {
  out += "On";
  out += prefix;
  out += entry.name;
  // A name of 10 characters gets 33 blanks. The prefix is not counted, and the size test keeps the
  // unsigned difference from wrapping for a name longer than the width.
  if (aligned && entry.name.size() < kAlignedNameWidth) out.append(kAlignedNameWidth - entry.name.size(), ' ');
  out += '(';
  appendDelphiList(out, entry, prefix);
  out += ')';
}

std::string GetActionParameterComments(std::string_view name) {
  std::string out;
  if (const ActionEntry* entry = FindAction(name)) appendActionParameterComments(out, *entry);
  return out;
}

std::string GetActionCppHandler(std::string_view name, std::string_view prefix) {
  std::string out;
  if (const ActionEntry* entry = FindAction(name)) appendActionCppHandler(out, *entry, prefix);
  return out;
}

std::string GetActionDelphiHead(std::string_view name, bool aligned, std::string_view prefix) {
  std::string out;
  if (const ActionEntry* entry = FindAction(name)) appendActionDelphiHead(out, *entry, aligned, prefix);
  return out;
}

std::vector<std::string> allActionNames() {
  std::vector<std::string> names;
  names.reserve(actionEntries().size());
  for (const ActionEntry& entry : actionEntries()) names.emplace_back(entry.name);
  return names;
}

std::vector<std::string> closestActionNames(std::string_view name, std::size_t count) {
  const std::span<const ActionEntry> entries = actionEntries();
  std::vector<std::string_view> names;
  names.reserve(entries.size());
  for (const ActionEntry& entry : entries) names.emplace_back(entry.name);
  return closestNames(name, names, count);
}

std::vector<std::string> sortInCatalogOrder(const std::vector<std::string>& names) {
  const std::span<const ActionEntry> entries = actionEntries();
  std::vector<bool> chosen(entries.size(), false);
  // FindAction returns a pointer into this same list, so its distance from the first entry is the
  // catalog position. Unknown names are dropped and a repeated one sets its flag again: Third,
  // First, First comes out as First, Third.
  for (const std::string& name : names)
    if (const ActionEntry* entry = FindAction(name)) chosen[static_cast<std::size_t>(entry - entries.data())] = true;
  std::vector<std::string> sorted;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (chosen[i]) sorted.emplace_back(entries[i].name);
  return sorted;
}

}  // namespace vlm
