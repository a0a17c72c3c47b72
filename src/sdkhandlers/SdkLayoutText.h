#pragma once
// The two programs of the layout check: one in C++, one in Free Pascal (Delphi mode), each
// printing the size of every enumeration and record of the interface definition and the
// offset and size of every record field, in the same form:
//
//   DevicePropertiesEx size 48
//   DevicePropertiesEx.pluginName 16 8
//
// The check compiles both against the committed SDK files and compares what they print.
#include <string>

#include "SdkInterfaceText.h"

namespace vlm::sdklayout {

inline std::string cppLayoutProgram() {
  using namespace sdkdef;
  std::string out =
      "// Layout of the SDK's shared types as the C++ compiler sees them (written by vlm-sdk-handlers)\n"
      "#include <cstddef>\n#include <cstdio>\n\n"
      "#include \"VlmPluginInterfaces.h\"\n#include \"VlmPLCTypes.h\"\n#include \"VlmDBI.h\"\n\n"
      "int main()\n{\n";
  for (const EnumDef& entry : sdkDefinition().enums)
    out += "    std::printf(\"" + std::string(entry.name) + " size %u\\n\", static_cast<unsigned>(sizeof(" +
           text::cppTypeName(entry.name) + ")));\n";
  for (const RecordDef& record : sdkDefinition().records) {
    const std::string type = text::cppTypeName(record.name);
    out += "    std::printf(\"" + std::string(record.name) + " size %u\\n\", static_cast<unsigned>(sizeof(" + type +
           ")));\n";
    for (const FieldDef& field : record.fields)
      out += "    std::printf(\"" + std::string(record.name) + "." + std::string(field.name) +
             " %u %u\\n\", static_cast<unsigned>(offsetof(" + type + ", " + std::string(field.name) +
             ")), static_cast<unsigned>(sizeof(" + type + "::" + std::string(field.name) + ")));\n";
  }
  out += "    return 0;\n}\n";
  return out;
}

inline std::string pascalLayoutProgram() {
  using namespace sdkdef;
  std::string out =
      "// Layout of the SDK's shared types as Free Pascal sees them (written by vlm-sdk-handlers)\n"
      "program LayoutPascal;\n\n{$mode delphi}\n\nuses VelmorandMediaPlugin, VlmActionsTypes, VlmDBI;\n\nbegin\n";
  for (const EnumDef& entry : sdkDefinition().enums)
    out += "  writeln('" + std::string(entry.name) + " size ', SizeOf(" + std::string(entry.name) + "));\n";
  for (const RecordDef& record : sdkDefinition().records) {
    const std::string type(record.name);
    out += "  writeln('" + type + " size ', SizeOf(" + type + "));\n";
    for (const FieldDef& field : record.fields) {
      const std::string member = type + "(nil^)." + std::string(field.name);
      out += "  writeln('" + type + "." + std::string(field.name) + " ', PtrUInt(@" + member + "), ' ', SizeOf(" +
             member + "));\n";
    }
  }
  out += "end.\n";
  return out;
}

}  // namespace vlm::sdklayout
