#pragma once
// The handler declarations of the sample SDK's action dispatcher base classes, made from the
// action catalog: one virtual handler per action and prefix ("On" + name for the local form,
// "OnHook" + name for the hooked form), with the parameter lists that the generated
// dispatchers override. The SDK keeps the texts in three files of its include directory; the
// tool vlm-sdk-handlers writes them and a unit test checks that the committed files match.
#include <string>
#include <string_view>

#include "actions/ActionCatalog.h"

namespace vlm::sdkhandlers {

inline constexpr std::string_view kCppFileName = "PluginActionsHandlers.h";
inline constexpr std::string_view kDelphiDeclarationsFileName = "PluginActionsHandlers.inc";
inline constexpr std::string_view kDelphiImplementationsFileName = "PluginActionsHandlersImpl.inc";

inline constexpr std::string_view kPrefixes[] = {"", "Hook"};

// The C++ parameter list of the base class: the types of the catalog with the names as
// comments, so that the base handlers leave their parameters unused without a warning.
inline std::string cppBaseParameterList(const ActionEntry& entry, std::string_view prefix) {
  std::string list;
  if (prefix.empty() && entry.hasLocalChannel()) list += "unsigned int /*localChannel*/";
  for (const ActionParameter& parameter : entry.parameters) {
    if (!list.empty()) list += ", ";
    list += cppTypeText(parameter);
    list += " /*a";
    list += parameter.name;
    list += "*/";
  }
  return list;
}

// Included inside class VlmMediaPlugins::PluginActionsDispatcher.
inline std::string cppHandlerDeclarations() {
  std::string text =
      "//\r\n"
      "// PluginActionsHandlers.h - the handlers of PluginActionsDispatcher, one per action\r\n"
      "//\r\n"
      "// Included inside the class PluginActionsDispatcher. Generated from the action catalog of\r\n"
      "// the project creator: do not edit.\r\n"
      "//\r\n";
  for (std::string_view prefix : kPrefixes) {
    text += prefix.empty() ? "\r\n        // ---- Local actions of the plugin ----\r\n"
                           : "\r\n        // ---- Hooked global actions ----\r\n";
    for (const ActionEntry& entry : actionEntries()) {
      text += "        virtual PluginContinueMode On";
      text += prefix;
      text += entry.name;
      text += "(";
      text += cppBaseParameterList(entry, prefix);
      text += ") { return OnUnhandledAction(); }\r\n";
    }
  }
  return text;
}

// Included in the declaration of TPluginActionDispatcher.
inline std::string delphiHandlerDeclarations() {
  std::string text =
      "//\r\n"
      "// PluginActionsHandlers.inc - the handlers of TPluginActionDispatcher, one per action\r\n"
      "//\r\n"
      "// Included in the class declaration of TPluginActionDispatcher. Generated from the action\r\n"
      "// catalog of the project creator: do not edit.\r\n"
      "//\r\n";
  for (std::string_view prefix : kPrefixes) {
    text += prefix.empty() ? "\r\n    // ---- Local actions of the plugin ----\r\n"
                           : "\r\n    // ---- Hooked global actions ----\r\n";
    for (const ActionEntry& entry : actionEntries()) {
      text += "    function ";
      text += GetActionDelphiHead(entry.name, true, prefix);
      text += " : PluginContinueMode; Virtual;\r\n";
    }
  }
  return text;
}

// Included in the implementation section of the unit PluginActions.
inline std::string delphiHandlerImplementations() {
  std::string text =
      "//\r\n"
      "// PluginActionsHandlersImpl.inc - the handlers of TPluginActionDispatcher, one per action\r\n"
      "//\r\n"
      "// Included in the implementation of the unit PluginActions. Generated from the action\r\n"
      "// catalog of the project creator: do not edit.\r\n"
      "//\r\n";
  for (std::string_view prefix : kPrefixes) {
    for (const ActionEntry& entry : actionEntries()) {
      text += "\r\nfunction TPluginActionDispatcher.";
      text += GetActionDelphiHead(entry.name, false, prefix);
      text += " : PluginContinueMode;\r\nbegin\r\n  Result := OnUnhandledAction;\r\nend;\r\n";
    }
  }
  return text;
}

}  // namespace vlm::sdkhandlers
