/*
 * Builds dispatcher source text for one action, with a separate helper for each text kind. The
 * hooked flag becomes a prefix that the helpers hand to the catalog's append functions, which
 * write the signatures. A null entry skips those calls and leaves the fixed text around them.
 */
#include "actions/ActionTexts.h"

#include "base/Text.h"

namespace vlm {
namespace {

constexpr std::string_view kHookPrefix = "Hook";

bool hasDateTimeParameter(const ActionEntry& entry) {
  for (const ActionParameter& parameter : entry.parameters)
    if (parameter.baseType == BaseType::DateTime) return true;
  return false;
}

std::string cppMethod(std::string_view prefix, const ActionEntry* entry) {
  std::string out;
  if (entry) appendActionCppHandler(out, *entry, prefix);
  out += "\r\n\r\n";
  return out;
}

std::string delphiDeclaration(std::string_view prefix, const ActionEntry* entry) {
  std::string out = "  function ";
  if (entry) appendActionDelphiHead(out, *entry, true, prefix);
  out += " : PluginContinueMode; Override;\r\n";
  return out;
}

std::string delphiMethod(std::string_view name, std::string_view prefix, const ActionEntry* entry) {
  std::string head;
  if (entry) appendActionDelphiHead(head, *entry, false, prefix);
  if (entry && hasDateTimeParameter(*entry)) {  // only date-time parameters write these type names
    // The leading space keeps the two replacements apart: " TQLibDateTime" cannot match inside "
    // PTQLibDateTime", nor after "VlmDBI.", so no type name is qualified twice.
    replaceAllIn(head, " PTQLibDateTime", " VlmDBI.PQLibDateTime");
    replaceAllIn(head, " TQLibDateTime", " VlmDBI.TQLibDateTime");
  }
  std::string out = "\r\n// Function called on";
  // The local list has an empty prefix and reads "called on action"; the hooked one reads "called
  // on hook action".
  if (!prefix.empty()) out += " " + toLowerAscii(prefix);
  out += " action ";
  out += name;
  out += "\r\n//\r\n// Parameters: \r\n";
  if (entry) appendActionParameterComments(out, *entry);
  out += "function TActionDispatcher.";
  out += head;
  out += " : PluginContinueMode; \r\nbegin\r\n    // Enter code to handle action ";
  out += name;
  out += "\r\n{$Message Hint 'Enter code to handle action ";
  out += name;
  out += "'}\r\n    Result := pcmContinueProcessingCurrentActionType;\r\nend;\r\n";
  return out;
}

}  // namespace

std::string makeActionText(std::string_view name, const ActionEntry* entry, ActionTextKind kind, bool hooked) {
  const std::string_view prefix = hooked ? kHookPrefix : std::string_view();
  switch (kind) {
    case ActionTextKind::CppMethod:
      return cppMethod(prefix, entry);
    case ActionTextKind::DelphiDeclaration:
      return delphiDeclaration(prefix, entry);
    case ActionTextKind::DelphiMethod:
      return delphiMethod(name, prefix, entry);
  }
  // Reached only when kind holds a value outside the enumerators.
  return {};
}

}  // namespace vlm
