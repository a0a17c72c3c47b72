#pragma once
// The C++ headers and Delphi units of the plugin interface, written from the one definition
// (SdkDefinition.h): enumerations, records, callback types and interfaces, in the same order and
// with the same binary form in both languages. Every line ends with CR LF.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "SdkDefinition.h"

namespace vlm::sdkdef {

inline constexpr std::string_view kCppInterfacesFileName = "VlmPluginInterfaces.h";
inline constexpr std::string_view kDelphiInterfacesFileName = "VlmPluginInterfaces.inc";
inline constexpr std::string_view kCppActionTypesFileName = "VlmPLCTypes.h";
inline constexpr std::string_view kDelphiActionTypesFileName = "VlmActionsTypes.pas";
inline constexpr std::string_view kCppDatabaseFileName = "VlmDBI.h";
inline constexpr std::string_view kDelphiDatabaseFileName = "VlmDBI.pas";

namespace text {

inline constexpr std::string_view kEnd = "\r\n";

inline std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// Found by name in the definition, or null.
template <class Item>
const Item* findNamed(const std::vector<Item>& items, std::string_view name) {
  for (const Item& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

inline const TypeSpelling* basicType(std::string_view name) {
  for (const TypeSpelling& spelling : kSdkTypeSpellings)
    if (spelling.name == name) return &spelling;
  return nullptr;
}

enum class TypeKind { Basic, Enum, Record, Interface, Callback, Guid };

inline TypeKind kindOf(std::string_view type) {
  const SdkDefinition& definition = sdkDefinition();
  if (basicType(type)) return TypeKind::Basic;
  if (findNamed(definition.enums, type)) return TypeKind::Enum;
  if (findNamed(definition.records, type)) return TypeKind::Record;
  if (findNamed(definition.interfaces, type) || type == "IUnknown") return TypeKind::Interface;
  if (findNamed(definition.callbacks, type)) return TypeKind::Callback;
  if (type == "GUID") return TypeKind::Guid;
  throw std::logic_error("the interface definition names an unknown type: " + std::string(type));
}

// The C++ name of a type as a value, qualified with its namespace.
inline std::string cppTypeName(std::string_view type) {
  if (const TypeSpelling* spelling = basicType(type)) return std::string(spelling->cpp);
  if (const EnumDef* entry = findNamed(sdkDefinition().enums, type); entry && !entry->cppNamespace.empty())
    return std::string(entry->cppNamespace) + "::" + std::string(type);
  if (const RecordDef* entry = findNamed(sdkDefinition().records, type); entry && !entry->cppNamespace.empty())
    return std::string(entry->cppNamespace) + "::" + std::string(type);
  return std::string(type);
}

inline std::string delphiTypeName(std::string_view type) {
  if (const TypeSpelling* spelling = basicType(type)) return std::string(spelling->delphi);
  if (type == "GUID") return "TGuid";
  return std::string(type);
}

// The name of the Delphi pointer type of a record.
inline std::string delphiPointerName(const RecordDef& record) {
  if (record.file == SdkFile::Plugin) return "P" + std::string(record.name);
  return "P" + std::string(record.name.substr(1));  // TQLibDateTime -> PQLibDateTime
}

inline std::string delphiPointerName(std::string_view type) {
  if (const RecordDef* record = findNamed(sdkDefinition().records, type)) return delphiPointerName(*record);
  return "P" + std::string(type);
}

inline std::string cppParameter(const ParameterDef& parameter) {
  const TypeKind kind = kindOf(parameter.type);
  std::string type = cppTypeName(parameter.type);
  if (kind == TypeKind::Interface) type += '*';
  switch (parameter.mode) {
    case ParameterMode::In: break;
    case ParameterMode::Out: type += '*'; break;
    case ParameterMode::Ref: type += '&'; break;
    case ParameterMode::InPointer: type = "const " + type + "*"; break;
    case ParameterMode::InRef: type = "const " + type + "&"; break;
  }
  return type + " " + std::string(parameter.name);
}

inline std::string delphiParameter(const ParameterDef& parameter) {
  const std::string name(parameter.name);
  switch (parameter.mode) {
    case ParameterMode::In: return name + " : " + delphiTypeName(parameter.type);
    case ParameterMode::Out: return "out " + name + " : " + delphiTypeName(parameter.type);
    case ParameterMode::Ref: return "var " + name + " : " + delphiTypeName(parameter.type);
    case ParameterMode::InPointer:
    case ParameterMode::InRef: return name + " : " + delphiPointerName(parameter.type);
  }
  return name;
}

template <class Format>
std::string joined(const std::vector<ParameterDef>& parameters, std::string_view separator, Format format) {
  std::string out;
  for (const ParameterDef& parameter : parameters) {
    if (!out.empty()) out += separator;
    out += format(parameter);
  }
  return out;
}

inline std::string cppComment(std::string_view comment, std::string_view indent) {
  return comment.empty() ? std::string() : std::string(indent) + "// " + std::string(comment) + std::string(kEnd);
}

// ---- C++ ----

inline std::string cppEnum(const EnumDef& entry, std::string_view indent) {
  std::size_t width = 0;
  for (const EnumMember& member : entry.members) width = std::max(width, member.name.size());
  std::string out = cppComment(entry.comment, indent);
  out += std::string(indent) + "enum " + std::string(entry.name) + std::string(kEnd);
  out += std::string(indent) + "{" + std::string(kEnd);
  for (std::size_t i = 0; i < entry.members.size(); ++i) {
    const EnumMember& member = entry.members[i];
    std::string line = std::string(indent) + "    " + padded(member.name, width) + " = " + std::to_string(member.value);
    if (entry.flags && member.value != 0) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02llX", member.value);
      line = std::string(indent) + "    " + padded(member.name, width) + " = " + hex;
    }
    if (i + 1 < entry.members.size()) line += ',';
    if (!member.comment.empty()) line = padded(line, indent.size() + width + 13) + "// " + std::string(member.comment);
    out += line + std::string(kEnd);
  }
  out += std::string(indent) + "};" + std::string(kEnd);
  return out;
}

inline std::string cppRecord(const RecordDef& record, std::string_view indent) {
  std::size_t typeWidth = 0;
  std::size_t nameWidth = 0;
  for (const FieldDef& field : record.fields) {
    typeWidth = std::max(typeWidth, cppTypeName(field.type).size());
    nameWidth = std::max(nameWidth, field.name.size() + (field.arrayLength ? std::to_string(field.arrayLength).size() + 2 : 0) + 1);
  }
  const std::string in(indent);
  std::string out = in + "//" + std::string(kEnd) + in + "// \\struct " + std::string(record.name) + std::string(kEnd) +
                    in + "// \\brief " + std::string(record.comment) + std::string(kEnd) + in + "//" + std::string(kEnd);
  out += in + "struct " + std::string(record.name) + std::string(kEnd) + in + "{" + std::string(kEnd);
  for (const FieldDef& field : record.fields) {
    std::string declarator(field.name);
    if (field.arrayLength) declarator += "[" + std::to_string(field.arrayLength) + "]";
    declarator += ';';
    std::string line = in + "    " + padded(cppTypeName(field.type), typeWidth) + " " + declarator;
    if (!field.comment.empty())
      line = padded(line, indent.size() + 4 + typeWidth + 1 + nameWidth + 1) + "// " + std::string(field.comment);
    out += line + std::string(kEnd);
  }
  if (!record.cppMembers.empty()) out += std::string(kEnd) + std::string(record.cppMembers);
  out += in + "};" + std::string(kEnd);
  return out;
}

inline unsigned long hexValue(std::string_view digits) { return std::stoul(std::string(digits), nullptr, 16); }

inline std::string cppGuidInitializer(std::string_view iid) {
  // 8-4-4-4-12
  char buffer[160];
  std::snprintf(buffer, sizeof buffer,
                "{ 0x%s, 0x%s, 0x%s, { 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s } }",
                std::string(iid.substr(0, 8)).c_str(), std::string(iid.substr(9, 4)).c_str(),
                std::string(iid.substr(14, 4)).c_str(), std::string(iid.substr(19, 2)).c_str(),
                std::string(iid.substr(21, 2)).c_str(), std::string(iid.substr(24, 2)).c_str(),
                std::string(iid.substr(26, 2)).c_str(), std::string(iid.substr(28, 2)).c_str(),
                std::string(iid.substr(30, 2)).c_str(), std::string(iid.substr(32, 2)).c_str(),
                std::string(iid.substr(34, 2)).c_str());
  return buffer;
}

inline std::string cppReturnType(std::string_view type) {
  return type == "void" ? std::string("void") : cppTypeName(type);
}

inline std::string cppInterface(const InterfaceDef& entry) {
  std::string out = "//\r\n// \\interface " + std::string(entry.name) + "\r\n// \\brief " + std::string(entry.comment) +
                    "\r\n//\r\n";
  out += "struct VLM_UUID(\"" + std::string(entry.iid) + "\") " + std::string(entry.name) + " : public " +
         std::string(entry.base) + "\r\n{\r\n";
  for (const MethodDef& method : entry.methods) {
    out += cppComment(method.comment, "    ");
    out += "    virtual " + cppReturnType(method.returnType) + " __stdcall " + std::string(method.name) + "(" +
           joined(method.parameters, ", ", cppParameter) + ") = 0;\r\n";
  }
  out += "\r\n    // The ID of the interface, for QueryInterface\r\n";
  out += "    static const GUID& InterfaceId()\r\n    {\r\n";
  out += "        static const GUID id = " + cppGuidInitializer(entry.iid) + ";\r\n";
  out += "        return id;\r\n    }\r\n};\r\n";
  return out;
}

inline std::string cppCallback(const CallbackDef& entry) {
  return cppComment(entry.comment, "") + "typedef void (__stdcall *" + std::string(entry.name) + ")(" +
         joined(entry.parameters, ", ", cppParameter) + ");\r\n";
}

inline std::string generatedNote(std::string_view commentStart) {
  return std::string(commentStart) + " Generated by vlm-sdk-handlers from the definition of the plugin interface: do not edit.\r\n";
}

inline std::string cppEnumsAndRecords(SdkFile file, std::string_view ns, std::string_view indent) {
  std::string out;
  for (const EnumDef& entry : sdkDefinition().enums)
    if (entry.file == file && entry.cppNamespace == ns) out += std::string(kEnd) + cppEnum(entry, indent);
  for (const RecordDef& record : sdkDefinition().records)
    if (record.file == file && record.cppNamespace == ns) out += std::string(kEnd) + cppRecord(record, indent);
  return out;
}

// ---- Delphi ----

inline std::string delphiEnum(const EnumDef& entry) {
  std::size_t width = 0;
  for (const EnumMember& member : entry.members) width = std::max(width, member.name.size());
  std::string out = "  // " + std::string(entry.comment) + "\r\n  " + std::string(entry.name) + " = (\r\n";
  for (std::size_t i = 0; i < entry.members.size(); ++i) {
    const EnumMember& member = entry.members[i];
    std::string line = "    " + padded(member.name, width) + " = " + std::to_string(member.value);
    if (i + 1 < entry.members.size()) line += ',';
    if (!member.comment.empty()) line = padded(line, width + 13) + "// " + std::string(member.comment);
    out += line + "\r\n";
  }
  out += "  );\r\n";
  return out;
}

inline std::string delphiRecord(const RecordDef& record, bool withPointer) {
  std::size_t nameWidth = 0;
  std::size_t typeWidth = 0;
  auto typeText = [](const FieldDef& field) {
    if (field.arrayLength)
      return "array[0.." + std::to_string(field.arrayLength - 1) + "] of " + delphiTypeName(field.type) + ";";
    return delphiTypeName(field.type) + ";";
  };
  for (const FieldDef& field : record.fields) {
    nameWidth = std::max(nameWidth, field.name.size());
    typeWidth = std::max(typeWidth, typeText(field).size());
  }
  std::string out = "  // " + std::string(record.comment) + "\r\n  " + std::string(record.name) + " = record\r\n";
  for (const FieldDef& field : record.fields) {
    std::string line = "    " + padded(field.name, nameWidth) + " : " + typeText(field);
    if (!field.comment.empty()) line = padded(line, 4 + nameWidth + 3 + typeWidth + 1) + "// " + std::string(field.comment);
    out += line + "\r\n";
  }
  out += "  end;\r\n";
  if (withPointer) out += "  " + delphiPointerName(record) + " = ^" + std::string(record.name) + ";\r\n";
  return out;
}

inline std::string delphiRoutineHead(std::string_view name, const std::vector<ParameterDef>& parameters,
                                     std::string_view returnType) {
  const bool function = returnType != "void";
  std::string out = function ? "function " : "procedure ";
  out += name;
  if (!parameters.empty()) out += "(" + joined(parameters, "; ", delphiParameter) + ")";
  if (function) out += " : " + delphiTypeName(returnType);
  return out + "; stdcall;";
}

inline std::string delphiInterface(const InterfaceDef& entry) {
  std::string out = "  // " + std::string(entry.comment) + "\r\n  " + std::string(entry.name) + " = interface(" +
                    std::string(entry.base) + ")\r\n    ['{" + std::string(entry.iid) + "}']\r\n";
  for (const MethodDef& method : entry.methods) {
    if (!method.comment.empty()) out += "    // " + std::string(method.comment) + "\r\n";
    out += "    " + delphiRoutineHead(method.name, method.parameters, method.returnType) + "\r\n";
  }
  out += "  end;\r\n";
  return out;
}

inline std::string delphiCallback(const CallbackDef& entry) {
  return "  // " + std::string(entry.comment) + "\r\n  " + std::string(entry.name) + " = procedure(" +
         joined(entry.parameters, "; ", delphiParameter) + "); stdcall;\r\n";
}

}  // namespace text

// ---- The files ----

inline std::string cppInterfacesFile() {
  using namespace text;
  std::string out =
      "//\r\n"
      "// VlmPluginInterfaces.h - the binary interface between the host and a plugin\r\n"
      "//\r\n"
      "// The enumerations, the records that cross the boundary, the callback types and the\r\n"
      "// interfaces with their IDs and methods in order. The Delphi units declare the same\r\n"
      "// (VlmPluginInterfaces.inc). Texts cross the boundary as zero-terminated UTF-16 (VlmChar).\r\n"
      "//\r\n" +
      generatedNote("//") +
      "//\r\n"
      "#ifndef VLM_PLUGIN_INTERFACES_H\r\n"
      "#define VLM_PLUGIN_INTERFACES_H\r\n"
      "\r\n"
      "#include \"VlmPluginPlatform.h\"\r\n"
      "\r\n"
      "namespace VlmMediaPlugins\r\n"
      "{";
  out += cppEnumsAndRecords(SdkFile::Plugin, "VlmMediaPlugins", "    ");
  out += "}\r\n";
  out += cppEnumsAndRecords(SdkFile::Plugin, "", "");
  out += "\r\n";
  for (const InterfaceDef& entry : sdkDefinition().interfaces) out += "struct " + std::string(entry.name) + ";\r\n";
  for (const CallbackDef& entry : sdkDefinition().callbacks) out += "\r\n" + cppCallback(entry);
  for (const InterfaceDef& entry : sdkDefinition().interfaces) out += "\r\n" + cppInterface(entry);
  out += "\r\n#endif // VLM_PLUGIN_INTERFACES_H\r\n";
  return out;
}

inline std::string delphiInterfacesFile() {
  using namespace text;
  std::string out =
      "//\r\n"
      "// VlmPluginInterfaces.inc - the binary interface between the host and a plugin\r\n"
      "//\r\n"
      "// Included in the type section of the unit VelmorandMediaPlugin. The enumerations, the\r\n"
      "// records that cross the boundary, the callback types and the interfaces with their IDs and\r\n"
      "// methods in order, as VlmPluginInterfaces.h declares them for C++. Texts cross the boundary\r\n"
      "// as zero-terminated UTF-16 (PWideChar).\r\n"
      "//\r\n" +
      generatedNote("//") + "//\r\n";
  for (const EnumDef& entry : sdkDefinition().enums)
    if (entry.file == SdkFile::Plugin) out += "\r\n" + delphiEnum(entry);
  for (const RecordDef& record : sdkDefinition().records)
    if (record.file == SdkFile::Plugin) out += "\r\n" + delphiRecord(record, true);
  out += "\r\n";
  for (const InterfaceDef& entry : sdkDefinition().interfaces) out += "  " + std::string(entry.name) + " = interface;\r\n";
  for (const CallbackDef& entry : sdkDefinition().callbacks) out += "\r\n" + delphiCallback(entry);
  for (const InterfaceDef& entry : sdkDefinition().interfaces) out += "\r\n" + delphiInterface(entry);
  return out;
}

inline std::string cppActionTypesFile() {
  using namespace text;
  return "//\r\n"
         "// VlmPLCTypes.h - the types of the parameters of the host's actions\r\n"
         "//\r\n"
         "// Actions are the messages that the parts of the recording system exchange: each has a name and\r\n"
         "// typed parameters. The action handlers of a plugin (PluginActionsDispatcher) receive the\r\n"
         "// parameters in these types.\r\n"
         "//\r\n" +
         generatedNote("//") +
         "//\r\n"
         "#ifndef VLM_PLC_TYPES_H\r\n"
         "#define VLM_PLC_TYPES_H\r\n"
         "\r\n"
         "#include \"VlmPluginPlatform.h\"\r\n"
         "#include \"VlmDBI.h\"\r\n"
         "\r\n"
         "namespace VlmPLC\r\n"
         "{" +
         cppEnumsAndRecords(SdkFile::Actions, "VlmPLC", "    ") +
         "}\r\n"
         "\r\n"
         "#endif // VLM_PLC_TYPES_H\r\n";
}

inline std::string cppDatabaseFile() {
  using namespace text;
  return "//\r\n"
         "// VlmDBI.h - date and time values of the host's database interface\r\n"
         "//\r\n" +
         generatedNote("//") +
         "//\r\n"
         "#ifndef VLM_DBI_H\r\n"
         "#define VLM_DBI_H\r\n"
         "\r\n"
         "#include \"VlmPluginPlatform.h\"\r\n" +
         cppEnumsAndRecords(SdkFile::Database, "", "") +
         "\r\n"
         "typedef TQLibDateTime* PQLibDateTime;\r\n"
         "\r\n"
         "#endif // VLM_DBI_H\r\n";
}

inline std::string delphiActionTypesFile() {
  using namespace text;
  std::string out =
      "//\r\n"
      "// VlmActionsTypes - the types of the parameters of the host's actions\r\n"
      "//\r\n"
      "// Actions are the messages that the parts of the recording system exchange: each has a name and\r\n"
      "// typed parameters. The action handlers of a plugin (TPluginActionDispatcher) receive the\r\n"
      "// parameters in these types.\r\n"
      "//\r\n" +
      generatedNote("//") +
      "//\r\n"
      "unit VlmActionsTypes;\r\n"
      "\r\n"
      "{$Z4}\r\n"
      "\r\n"
      "interface\r\n"
      "\r\n"
      "uses VlmDBI;\r\n"
      "\r\n"
      "type\r\n"
      "  // ---- Enumerations ----\r\n";
  for (const EnumDef& entry : sdkDefinition().enums)
    if (entry.file == SdkFile::Actions) out += "\r\n" + delphiEnum(entry);
  out += "\r\n  // ---- Records ----\r\n";
  for (const RecordDef& record : sdkDefinition().records)
    if (record.file == SdkFile::Actions) out += "\r\n" + delphiRecord(record, false);
  out += "\r\n  // ---- Pointer types of optional parameters ----\r\n\r\n  PWChar = PWideChar;\r\n";
  for (const RecordDef& record : sdkDefinition().records) {
    if (record.file == SdkFile::Actions)
      out += "  P" + std::string(record.name) + " = ^" + std::string(record.name) + ";\r\n";
    if (record.file == SdkFile::Database)
      out += "  P" + std::string(record.name) + " = " + delphiPointerName(record) + ";\r\n";
  }
  out += "\r\n";
  for (const EnumDef& entry : sdkDefinition().enums)
    if (entry.file == SdkFile::Actions) out += "  P" + std::string(entry.name) + " = ^" + std::string(entry.name) + ";\r\n";
  out += "\r\nimplementation\r\n\r\nend.\r\n";
  return out;
}

inline std::string delphiDatabaseFile() {
  using namespace text;
  std::string out =
      "//\r\n"
      "// VlmDBI - date and time values of the host's database interface\r\n"
      "//\r\n" +
      generatedNote("//") +
      "//\r\n"
      "unit VlmDBI;\r\n"
      "\r\n"
      "interface\r\n"
      "\r\n"
      "type\r\n";
  bool first = true;
  for (const RecordDef& record : sdkDefinition().records)
    if (record.file == SdkFile::Database) {
      out += (first ? "" : "\r\n") + delphiRecord(record, true);
      first = false;
    }
  out += "\r\nimplementation\r\n\r\nend.\r\n";
  return out;
}

}  // namespace vlm::sdkdef
