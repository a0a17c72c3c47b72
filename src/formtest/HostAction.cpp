/*
 * Presents one script action to the plugin as a message with a name, flags and parameters. The
 * parameter records are built once in the constructor and copied out on request, by index or by
 * name. Their pointers refer to the script's own strings and data, so the ScriptAction must
 * outlive this object and stay unchanged.
 */
#include "HostAction.h"

#include <cstdio>
#include <cstring>

namespace vlm::formtest {

namespace {

// The parameter must be the script's own element, not a temporary, since the record borrows its
// buffers. Zeroing first leaves the text, ansiText and data pointers null wherever the kind or an
// empty data block does not fill them.
PluginActionParameter recordOf(const ScriptParameter& parameter) {
  PluginActionParameter record;
  std::memset(&record, 0, sizeof record);
  record.name = parameter.name.c_str();
  record.kind = parameter.kind;
  record.integerValue = parameter.integer;
  record.doubleValue = parameter.number;
  if (parameter.kind == pvkText) record.text = parameter.wide.c_str();
  if (parameter.kind == pvkAnsiText) record.ansiText = parameter.ansi.c_str();
  if (!parameter.data.empty()) {
    record.data = parameter.data.data();
    record.size = static_cast<unsigned>(parameter.data.size());
  }
  return record;
}

}  // namespace

HostAction::HostAction(const ScriptAction& action) : script(action), name(fromUtf8(action.name)) {
  for (const ScriptParameter& parameter : action.parameters) records.push_back(recordOf(parameter));
}

HRESULT __stdcall HostAction::GetActionName(const VlmChar** actionName) {
  if (actionName == nullptr) return E_POINTER;
  *actionName = name.c_str();
  return S_OK;
}

bool __stdcall HostAction::IsHooked() { return script.hooked; }

unsigned int __stdcall HostAction::GetLocalChannel() { return script.localChannel; }

unsigned int __stdcall HostAction::GetParameterCount() { return static_cast<unsigned>(records.size()); }

HRESULT __stdcall HostAction::GetParameter(unsigned int index, PluginActionParameter* parameter) {
  if (parameter == nullptr) return E_POINTER;
  // Indexes count from zero: with two records, 0 and 1 are valid and 2 is refused.
  if (index >= records.size()) return E_INVALIDARG;
  *parameter = records[index];
  return S_OK;
}

HRESULT __stdcall HostAction::FindParameter(const VlmChar* wanted, PluginActionParameter* parameter) {
  if (parameter == nullptr || wanted == nullptr) return E_POINTER;
  for (const PluginActionParameter& record : records) {
    // Compared as strings, because comparing the raw pointers would only compare addresses. Case
    // matters, and the first of several equal names wins.
    if (WideText(record.name) == WideText(wanted)) {
      *parameter = record;
      return S_OK;
    }
  }
  // S_FALSE passes the SUCCEEDED test, so a caller has to compare with S_OK; the output record is
  // left untouched.
  return S_FALSE;
}

HRESULT __stdcall HostAction::AcknowledgeAction(const VlmChar* handlerName, const VlmChar* arguments,
                                                PluginActionOutcome outcome) {
  ++acknowledgements;
  std::printf("  handler %s(%s): %s\n", toUtf8(handlerName).c_str(), toUtf8(arguments).c_str(),
              outcomeText(outcome).c_str());
  std::fflush(stdout);
  return S_OK;
}

std::string outcomeText(PluginActionOutcome outcome) {
  switch (outcome) {
    case paoHandledContinue: return "handled, continue";
    case paoHandledStop: return "handled, stop";
    case paoNotHandled: return "not handled (OnUnregisteredMessage)";
    case paoNotDecoded: return "not decoded (OnUnregisteredMessage)";
  }
  // Reached for a number outside the enumerators above, which the plugin could pass.
  return "unknown outcome " + std::to_string(static_cast<int>(outcome));
}

}  // namespace vlm::formtest
