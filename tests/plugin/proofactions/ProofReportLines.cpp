/*
 * Assembles the source text of report statements from a catalog entry. Both public builders work
 * alike: they open with the name from handlerName, add the local channel where the handler has
 * one, append one piece per parameter in catalog order and close the report. The pieces come from
 * cppArgument and delphiArgument, which pick the printing routine by using the base type as an
 * index into a table. The two languages differ mainly in optional arguments: C++ passes the
 * pointer on, while Delphi tests and dereferences it in the generated line.
 */
#include "ProofReportLines.h"

#include <array>
#include <string_view>

namespace vlm::proof {

namespace {

// The printing function of each base type, in the order of BaseType
constexpr std::array<std::string_view, 14> kCppMethods = {
    "Int", "Int", "Number", "Bool", "Guid", "Text", "Ansi", "Time", "Channel", "Resource", "EventType", "Rect",
    "VideoResult", "Int"};
constexpr std::array<std::string_view, 14> kDelphiProcedures = {
    "ProofInt", "ProofInt", "ProofFloat", "ProofBool", "ProofGuid", "ProofWide", "ProofAnsi", "ProofTime",
    "ProofChannel", "ProofResource", "ProofEventType", "ProofRect", "ProofVideoResult", "ProofInt"};
// This ties the table length to SdkType being the last base type. It catches a type added before
// SdkType without a row, but not two rows in the wrong order.
static_assert(kCppMethods.size() == static_cast<std::size_t>(BaseType::SdkType) + 1, "one row per base type");
static_assert(kDelphiProcedures.size() == kCppMethods.size(), "one row per base type");

bool isText(BaseType type) { return type == BaseType::WideString || type == BaseType::AnsiString; }

std::string argumentName(const ActionParameter& parameter) { return "a" + std::string(parameter.name); }

// One argument in C++: optional ones are pointers, which ProofReport prints as "(none)" when null
std::string cppArgument(const ActionEntry& entry, std::size_t index) {
  const ActionParameter& parameter = entry.parameters[index];
  const std::string name = argumentName(parameter);
  // The buffer test comes before the table lookup because this call also names the next parameter,
  // the size. The size still gets a piece of its own when the loop reaches it.
  if (isBinaryBuffer(entry, index))
    return ".Bytes(\"" + name + "\", " + name + ", " + argumentName(entry.parameters[index + 1]) + ")";
  return "." + std::string(kCppMethods[static_cast<std::size_t>(parameter.baseType)]) + "(\"" + name + "\", " +
         name + ")";
}

// One argument in Delphi: optional ones other than texts are pointers, taken apart here
std::string delphiArgument(const ActionEntry& entry, std::size_t index) {
  const ActionParameter& parameter = entry.parameters[index];
  const std::string name = argumentName(parameter);
  const std::string procedure(kDelphiProcedures[static_cast<std::size_t>(parameter.baseType)]);
  if (isBinaryBuffer(entry, index)) {
    const ActionParameter& size = entry.parameters[index + 1];
    const std::string sizeName = argumentName(size);
    // The size parameter decides the form: if it is optional it arrives as a pointer, so the line
    // tests it for nil and dereferences it with ^.
    if (!size.optional) return " ProofBytes('" + name + "', " + name + ", " + sizeName + ");";
    return " if " + sizeName + " <> nil then ProofBytes('" + name + "', " + name + ", " + sizeName +
           "^) else ProofNone('" + name + "');";
  }
  // Optional texts take the plain form too, since they are no pointers in Delphi and a nil test
  // would not fit them.
  if (!parameter.optional || isText(parameter.baseType)) {
    // Ord turns an enumeration into the integer that ProofInt takes; the branch for optional
    // values below does the same after dereferencing.
    const std::string value = parameter.baseType == BaseType::SdkType ? "Ord(" + name + ")" : name;
    return " " + procedure + "('" + name + "', " + value + ");";
  }
  const std::string value = parameter.baseType == BaseType::SdkType ? "Ord(" + name + "^)" : name + "^";
  return " if " + name + " <> nil then " + procedure + "('" + name + "', " + value + ") else ProofNone('" + name +
         "');";
}

// Hooked handlers get no localChannel argument, whatever the entry says, so naming it in their
// report would not compile.
bool hasLocalChannel(const ActionEntry& entry, bool hooked) { return !hooked && entry.hasLocalChannel(); }

}  // namespace

std::string handlerName(const ActionEntry& entry, bool hooked) {
  return std::string(hooked ? "OnHook" : "On") + std::string(entry.name);
}

std::string cppReportLine(const ActionEntry& entry, bool hooked) {
  std::string line = "ProofReport(\"" + handlerName(entry, hooked) + "\")";
  if (hasLocalChannel(entry, hooked)) line += ".Int(\"localChannel\", localChannel)";
  for (std::size_t index = 0; index < entry.parameters.size(); ++index) line += cppArgument(entry, index);
  return line + ".End();";
}

std::string delphiReportLine(const ActionEntry& entry, bool hooked) {
  std::string line = "ProofBegin('" + handlerName(entry, hooked) + "');";
  if (hasLocalChannel(entry, hooked)) line += " ProofInt('localChannel', localChannel);";
  for (std::size_t index = 0; index < entry.parameters.size(); ++index) line += delphiArgument(entry, index);
  return line + " ProofEnd;";
}

}  // namespace vlm::proof
