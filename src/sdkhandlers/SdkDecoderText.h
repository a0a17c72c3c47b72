#pragma once
// The action decoders of the sample SDK, made from the action catalog: for every action one
// function that takes its parameters by name from the action (IPluginActionMessage), in the
// types of its handler, and calls the local or the hooked handler; and a table of the
// functions sorted by action name, through which DecodeAndDispatch finds an action's decoder.
// A binary buffer and its size parameter are taken as binary data and checked against each other.
// C++: PluginActionsDecoders.h, included by VlmRecPluginSDK.cpp; Delphi:
// PluginActionsDecodersImpl.inc, included in the implementation of the unit PluginActions.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "actions/ActionCatalog.h"

namespace vlm::sdkdecoders {

inline constexpr std::string_view kCppFileName = "PluginActionsDecoders.h";
inline constexpr std::string_view kDelphiFileName = "PluginActionsDecodersImpl.inc";

namespace detail {

// How a parameter's value is fetched and held, per base type.
struct DecodeForm {
  BaseType base;
  std::string_view cppValueType;   // "" for an SdkType: the type's own name
  std::string_view cppGetter;      // "Get", "GetEnum", "GetText", "GetAnsiText" (binary buffers: GetBuffer)
  std::string_view delphiValueType;
  std::string_view delphiGetter;   // with the optional form "Opt" + name after "Get"
  std::string_view valueKind;      // for GetRecord: the PluginValueKind
};

inline constexpr DecodeForm kDecodeForms[] = {
    {BaseType::Int32, "__int32", "Get", "Integer", "Int32", ""},
    {BaseType::Int64, "__int64", "Get", "Int64", "Int64", ""},
    {BaseType::Double, "double", "Get", "Double", "Double", ""},
    {BaseType::Bool, "bool", "Get", "Boolean", "Bool", ""},
    {BaseType::Guid, "GUID", "Get", "TGuid", "Record", "pvkGuid"},
    {BaseType::WideString, "const wchar_t*", "GetText", "PWideChar", "Text", ""},
    {BaseType::AnsiString, "const char*", "GetAnsiText", "PAnsiChar", "AnsiText", ""},
    {BaseType::DateTime, "TQLibDateTime", "Get", "TQLibDateTime", "Record", "pvkDateTime"},
    {BaseType::MediaChannelID, "TPlcMediaChannelID", "Get", "TPlcMediaChannelID", "Record", "pvkMediaChannelID"},
    {BaseType::ResourceID, "TPlcResourceID", "Get", "TPlcResourceID", "Record", "pvkResourceID"},
    {BaseType::EventTypeID, "TPlcEventTypeID", "Get", "TPlcEventTypeID", "Record", "pvkEventTypeID"},
    {BaseType::Rect, "TPlcRect", "Get", "TPlcRect", "Record", "pvkRect"},
    {BaseType::VideoResultDataSet, "TPlcVideoResultDataSet", "Get", "TPlcVideoResultDataSet", "Record",
     "pvkVideoResultDataSet"},
    {BaseType::SdkType, "", "GetEnum", "", "Enum", ""},
};

inline const DecodeForm& formOf(const ActionParameter& parameter) {
  for (const DecodeForm& form : kDecodeForms)
    if (form.base == parameter.baseType) return form;
  throw std::logic_error("no decoding for the type of parameter " + std::string(parameter.name));
}

inline bool isText(const ActionParameter& parameter) {
  return parameter.baseType == BaseType::WideString || parameter.baseType == BaseType::AnsiString;
}

inline std::string cppValueType(const ActionParameter& parameter) {
  const DecodeForm& form = formOf(parameter);
  return form.cppValueType.empty() ? std::string(parameter.sdkType) : std::string(form.cppValueType);
}

// The value a variable starts with: "__int64" is two words in some compilers' spelling, so
// numbers start from a literal
inline std::string cppInitialValue(const ActionParameter& parameter) {
  switch (parameter.baseType) {
    case BaseType::Int32:
    case BaseType::Int64:
    case BaseType::Double: return "0";
    case BaseType::Bool: return "false";
    default: return cppValueType(parameter) + "()";
  }
}

inline std::string delphiValueType(const ActionParameter& parameter) {
  const DecodeForm& form = formOf(parameter);
  return form.delphiValueType.empty() ? std::string(parameter.sdkType) : std::string(form.delphiValueType);
}

// A binary buffer (isBinaryBuffer) is taken with GetBuffer, which takes binary data; after its
// size parameter the decoder checks that the two go together (BufferSizeMatches).
inline bool closesBuffer(const ActionEntry& entry, std::size_t index) {
  return index > 0 && isBinaryBuffer(entry, index - 1);
}

// The check after a buffer's size parameter: `BufferSizeMatches("Buffer", "BufferSize")`, with the
// names quoted as the language quotes them
inline std::string bufferSizeCheck(const ActionEntry& entry, std::size_t sizeIndex, char quote) {
  const std::string q(1, quote);
  return "arguments.BufferSizeMatches(" + q + std::string(entry.parameters[sizeIndex - 1].name) + q + ", " + q +
         std::string(entry.parameters[sizeIndex].name) + q + ")";
}

// The entries sorted by name (byte order), as the look-up tables need them.
inline std::vector<const ActionEntry*> entriesByName() {
  std::vector<const ActionEntry*> sorted;
  for (const ActionEntry& entry : actionEntries()) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(),
            [](const ActionEntry* a, const ActionEntry* b) { return a->name < b->name; });
  return sorted;
}

inline std::string cppDecoder(const ActionEntry& entry) {
  const std::string name(entry.name);
  std::string out = "// " + name + "\r\nstatic bool Decode_" + name +
                    "(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)\r\n{\r\n";
  std::string checks;
  std::string passed;
  for (std::size_t index = 0; index < entry.parameters.size(); ++index) {
    const ActionParameter& parameter = entry.parameters[index];
    const std::string variable = "a" + std::string(parameter.name);
    const std::string type = cppValueType(parameter);
    const std::string getter = isBinaryBuffer(entry, index) ? "GetBuffer" : std::string(formOf(parameter).cppGetter);
    if (isText(parameter))
      out += "    " + type + " " + variable + " = 0;\r\n";
    else if (parameter.optional)
      out += "    OptionalArgument<" + type + " > " + variable + ";\r\n";
    else
      out += "    " + type + " " + variable + " = " + cppInitialValue(parameter) + ";\r\n";
    if (!checks.empty()) checks += "\r\n        && ";
    checks += "arguments." + getter + "(\"" + std::string(parameter.name) + "\", " + variable +
              (isText(parameter) ? (parameter.optional ? ", true" : ", false") : "") + ")";
    if (closesBuffer(entry, index)) checks += "\r\n        && " + bufferSizeCheck(entry, index, '"');
    passed += ", " + variable + (parameter.optional && !isText(parameter) ? ".pointer" : "");
  }
  if (!checks.empty()) out += "    if (!(" + checks + "))\r\n        return false;\r\n";
  const std::string hookedArguments = passed.empty() ? "" : passed.substr(2);
  const std::string localArguments =
      entry.hasLocalChannel() ? "arguments.LocalChannel()" + passed : hookedArguments;
  out += "    mode = arguments.IsHooked() ? dispatcher.OnHook" + name + "(" + hookedArguments + ")\r\n";
  out += "                                : dispatcher.On" + name + "(" + localArguments + ");\r\n";
  out += "    return true;\r\n}\r\n";
  return out;
}

inline std::string delphiDecoder(const ActionEntry& entry) {
  const std::string name(entry.name);
  std::string out = "\r\n// " + name + "\r\nfunction Decode_" + name +
                    "(dispatcher : TPluginActionDispatcher; arguments : TActionArguments; var mode : "
                    "PluginContinueMode) : Boolean;\r\n";
  std::string variables;
  std::string checks;
  std::string passed;
  for (std::size_t index = 0; index < entry.parameters.size(); ++index) {
    const ActionParameter& parameter = entry.parameters[index];
    const std::string variable = "a" + std::string(parameter.name);
    const std::string storage = "v" + std::string(parameter.name);
    const DecodeForm& form = formOf(parameter);
    variables += "    " + variable + " : " + delphiTypeText(parameter) + ";\r\n";
    if (parameter.optional && !isText(parameter))
      variables += "    " + storage + " : " + delphiValueType(parameter) + ";\r\n";
    std::string call = "arguments.";
    const std::string quoted = "'" + std::string(parameter.name) + "'";
    if (isText(parameter)) {
      call += (isBinaryBuffer(entry, index) ? std::string("GetBuffer") : "Get" + std::string(form.delphiGetter)) + "(" +
              quoted + ", " + variable + ", " +
              (parameter.optional ? "true" : "false") + ")";
    } else if (parameter.optional) {
      call += "Opt" + std::string(form.delphiGetter) + "(" + quoted + ", ";
      if (!form.valueKind.empty()) call += std::string(form.valueKind) + ", ";
      call += storage + ", ";
      if (!form.valueKind.empty()) call += "SizeOf(" + storage + "), ";
      call += variable + ")";
    } else {
      call += "Get" + std::string(form.delphiGetter) + "(" + quoted + ", ";
      if (!form.valueKind.empty()) call += std::string(form.valueKind) + ", ";
      call += variable;
      if (!form.valueKind.empty()) call += ", SizeOf(" + variable + ")";
      call += ")";
    }
    if (!checks.empty()) checks += " and\r\n            ";
    checks += call;
    if (closesBuffer(entry, index)) checks += " and\r\n            " + bufferSizeCheck(entry, index, '\'');
    passed += ", " + variable;
  }
  if (!variables.empty()) out += "var" + variables.substr(3);
  out += "begin\r\n";
  if (checks.empty())
    out += "  result := true;\r\n";
  else
    out += "  result := " + checks + ";\r\n  if not result then exit;\r\n";
  const std::string hookedArguments = passed.empty() ? "" : "(" + passed.substr(2) + ")";
  std::string localArguments = hookedArguments;
  if (entry.hasLocalChannel()) localArguments = "(arguments.LocalChannel" + passed + ")";
  out += "  if arguments.IsHooked then\r\n    mode := dispatcher.OnHook" + name + hookedArguments +
         "\r\n  else\r\n    mode := dispatcher.On" + name + localArguments + ";\r\nend;\r\n";
  return out;
}

}  // namespace detail

inline std::string cppDecoders() {
  std::string out =
      "//\r\n"
      "// PluginActionsDecoders.h - one decoder per action, for DecodeAndDispatch\r\n"
      "//\r\n"
      "// Included only by VlmRecPluginSDK.cpp. Each decoder takes the parameters of its action by\r\n"
      "// name, in the types of the handler, and calls the local or the hooked handler; it returns\r\n"
      "// false when a parameter is missing or of another kind, or when a binary buffer and its size\r\n"
      "// parameter do not agree. Generated from the action catalog of the project creator: do not\r\n"
      "// edit.\r\n"
      "//\r\n";
  for (const ActionEntry& entry : actionEntries()) out += "\r\n" + detail::cppDecoder(entry);
  out += "\r\n// The decoders, sorted by action name\r\nstatic const ActionDecoderEntry actionDecoders[] =\r\n{\r\n";
  for (const ActionEntry* entry : detail::entriesByName())
    out += "    { \"" + std::string(entry->name) + "\", Decode_" + std::string(entry->name) + " },\r\n";
  out += "};\r\n";
  return out;
}

inline std::string delphiDecoders() {
  std::string out =
      "//\r\n"
      "// PluginActionsDecodersImpl.inc - one decoder per action, for DecodeAndDispatch\r\n"
      "//\r\n"
      "// Included in the implementation of the unit PluginActions. Each decoder takes the parameters\r\n"
      "// of its action by name, in the types of the handler, and calls the local or the hooked\r\n"
      "// handler; it returns false when a parameter is missing or of another kind, or when a binary\r\n"
      "// buffer and its size parameter do not agree. Generated from the action catalog of the\r\n"
      "// project creator: do not edit.\r\n"
      "//\r\n";
  for (const ActionEntry& entry : actionEntries()) out += detail::delphiDecoder(entry);
  const std::vector<const ActionEntry*> sorted = detail::entriesByName();
  out += "\r\n// The decoders, sorted by action name\r\nconst\r\n  ActionDecoders : array[0.." +
         std::to_string(sorted.size() - 1) + "] of TActionDecoderEntry = (\r\n";
  for (std::size_t i = 0; i < sorted.size(); ++i)
    out += "    (name : '" + std::string(sorted[i]->name) + "'; decode : Decode_" + std::string(sorted[i]->name) + ")" +
           (i + 1 < sorted.size() ? ",\r\n" : "\r\n");
  out += "  );\r\n";
  return out;
}

}  // namespace vlm::sdkdecoders
