#pragma once
// The one definition of the plugin interface of the sample SDK: the enumerations, the records
// that cross the boundary between host and plugin, the callback types and the interfaces with
// their IDs and methods in order. vlm-sdk-handlers writes the C++ headers and the Delphi units
// from it (SdkInterfaceText.h), and the layout check compares what both compilers make of the
// records.
//
// Types are named once, language-neutrally (the rows of kSdkTypeSpellings); a parameter says how
// it is passed (ParameterMode), and the spellings of both languages follow from that.
#include <string_view>
#include <vector>

namespace vlm::sdkdef {

// Which pair of files an item goes into.
enum class SdkFile {
  Plugin,    // VlmPluginInterfaces.h / VlmPluginInterfaces.inc (unit VelmorandMediaPlugin)
  Actions,   // VlmPLCTypes.h / VlmActionsTypes.pas: the types of the action parameters
  Database,  // VlmDBI.h / VlmDBI.pas: the date and time of the host's database
};

struct EnumMember {
  std::string_view name;
  long long value;
  std::string_view comment;  // may be empty
};

struct EnumDef {
  std::string_view name;
  std::string_view comment;
  SdkFile file;
  std::string_view cppNamespace;  // empty: global
  std::vector<EnumMember> members;
  bool flags = false;             // members that may be or-ed: C++ writes their values in hexadecimal
};

struct FieldDef {
  std::string_view name;
  std::string_view type;  // a name of kSdkTypeSpellings, an enumeration or a record
  unsigned arrayLength;   // 0: a single value
  std::string_view comment;
};

struct RecordDef {
  std::string_view name;
  std::string_view comment;
  SdkFile file;
  std::string_view cppNamespace;
  std::vector<FieldDef> fields;
  std::string_view cppMembers;  // further C++ members (constructors), CR LF lines, may be empty
};

// How a parameter is passed. The binary form is the same in both languages.
enum class ParameterMode {
  In,        // by value; an interface as its pointer
  Out,       // the callee writes it: C++ pointer, Delphi out
  Ref,       // the callee reads and writes it: C++ reference, Delphi var
  InPointer, // a record read through its address: C++ const T*, Delphi PT
  InRef,     // a record read through its address: C++ const T&, Delphi PT
};

struct ParameterDef {
  std::string_view name;
  std::string_view type;
  ParameterMode mode;
};

struct MethodDef {
  std::string_view name;
  std::string_view returnType;  // "void" for none
  std::vector<ParameterDef> parameters;
  std::string_view comment;     // may be empty
};

struct InterfaceDef {
  std::string_view name;
  std::string_view base;  // "IUnknown" or an interface defined before it
  std::string_view iid;   // 8-4-4-4-12 hexadecimal digits
  std::string_view comment;
  std::vector<MethodDef> methods;
};

// A function type: the media data loops and the multiple-instance callbacks.
struct CallbackDef {
  std::string_view name;
  std::string_view comment;
  std::vector<ParameterDef> parameters;
};

struct SdkDefinition {
  std::vector<EnumDef> enums;
  std::vector<RecordDef> records;
  std::vector<CallbackDef> callbacks;
  std::vector<InterfaceDef> interfaces;
};

// The spellings of the basic types. Enumerations, records, interfaces and callbacks are spelt
// with their own names in both languages.
struct TypeSpelling {
  std::string_view name;
  std::string_view cpp;
  std::string_view delphi;
};

inline constexpr TypeSpelling kSdkTypeSpellings[] = {
    {"UInt32", "unsigned int", "Cardinal"},
    {"Int32", "__int32", "Integer"},
    {"Int64", "__int64", "Int64"},
    {"UInt16", "unsigned short", "Word"},
    {"Int16", "short", "SmallInt"},
    {"Double", "double", "Double"},
    {"Bool", "bool", "Boolean"},
    {"HRESULT", "HRESULT", "HRESULT"},
    {"Char", "VlmChar", "WideChar"},            // one UTF-16 code unit
    {"Text", "const VlmChar*", "PWideChar"},    // zero-terminated UTF-16
    {"AnsiText", "const char*", "PAnsiChar"},   // zero-terminated 8-bit text
    {"Bytes", "const unsigned char*", "PByte"}, // binary data; its size goes beside it
    {"Address", "const void*", "Pointer"},
    {"BSTR", "BSTR", "WideString"},             // a COM string the callee allocates
};

// Sequential members from 0, one name each, in a text separated by blanks.
inline std::vector<EnumMember> sequence(std::string_view names) {
  std::vector<EnumMember> members;
  long long value = 0;
  while (!names.empty()) {
    const std::size_t start = names.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    names.remove_prefix(start);
    const std::size_t end = std::min(names.find(' '), names.size());
    members.push_back({names.substr(0, end), value++, {}});
    names.remove_prefix(end);
  }
  return members;
}

inline EnumDef actionEnum(std::string_view name, std::string_view comment, std::string_view names) {
  return {name, comment, SdkFile::Actions, "VlmPLC", sequence(names)};
}

inline const SdkDefinition& sdkDefinition();

}  // namespace vlm::sdkdef

#include "SdkDefinitionData.h"
