#pragma once
// One action of the script as the plugin receives it (IPluginActionMessage), and the
// acknowledgement with which the plugin's dispatcher says which handler got which arguments.
#include <string>
#include <vector>

#include "ActionScript.h"
#include "ComObject.h"

namespace vlm::formtest {

class HostAction : public ComObject<IPluginActionMessage> {
 public:
  explicit HostAction(const ScriptAction& action);

  HRESULT __stdcall GetActionName(const VlmChar** name) override;
  bool __stdcall IsHooked() override;
  unsigned int __stdcall GetLocalChannel() override;
  unsigned int __stdcall GetParameterCount() override;
  HRESULT __stdcall GetParameter(unsigned int index, PluginActionParameter* parameter) override;
  HRESULT __stdcall FindParameter(const VlmChar* name, PluginActionParameter* parameter) override;
  HRESULT __stdcall AcknowledgeAction(const VlmChar* handlerName, const VlmChar* arguments,
                                      PluginActionOutcome outcome) override;

  bool acknowledged() const { return acknowledgements > 0; }
  bool hooked() const { return script.hooked; }
  const std::string& scriptLine() const { return script.line; }

 private:
  const ScriptAction& script;
  WideText name;
  std::vector<PluginActionParameter> records;
  int acknowledgements = 0;
};

// The outcome as the host prints it
std::string outcomeText(PluginActionOutcome outcome);

}  // namespace vlm::formtest
