#include "actions/ActionDispatcher.h"

#include <optional>

#include "actions/ActionCatalog.h"
#include "base/Text.h"

namespace vlm {
namespace {

constexpr std::string_view kHookPrefix = "Hook";

constexpr std::string_view kBannerStars =
    "/// ********************************************************************************* ///";
constexpr std::string_view kBannerBlank =
    "///                                                                                   ///";
constexpr std::string_view kBannerTitle =
    "///                            ACTION METHODS - ADD CODE TO HANDLE ACTIONS            ///";
static_assert(kBannerStars.size() == 89 && kBannerBlank.size() == 89 && kBannerTitle.size() == 89);

// Rough sizes of one generated method and one declaration line, so that texts grow in place.
constexpr std::size_t kCppMethodSize = 600;
constexpr std::size_t kDelphiMethodSize = 900;
constexpr std::size_t kDeclarationSize = 160;

// The C++ include line of the actions, at every "{actionInclude}" of the main source.
void putActionInclude(std::string& mainSource) {
  replaceAllIn(mainSource, "{actionInclude}", "#include \"PluginActions.h\"");
}

bool hasDateTimeParameter(const ActionEntry& entry) {
  for (const ActionParameter& parameter : entry.parameters)
    if (parameter.baseType == BaseType::DateTime) return true;
  return false;
}

// The texts of a name that is not in the catalog are empty (names come from the action rows, so
// this does not arise); the name itself still stands where the block spells it. `head` is scratch
// space that the caller reuses from one method to the next.
void appendDelphiImplementation(std::string& out, std::string_view name, const ActionEntry* entry,
                                std::string_view prefix, std::string_view callLabel, std::string& head) {
  head.clear();
  if (entry) appendActionDelphiHead(head, *entry, false, prefix);
  if (entry && hasDateTimeParameter(*entry)) {  // only date-time parameters write these type names
    replaceAllIn(head, " PTQLibDateTime", " VlmDBI.PQLibDateTime");
    replaceAllIn(head, " TQLibDateTime", " VlmDBI.TQLibDateTime");
  }

  out += "\r\n// Function called on";
  out += callLabel;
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
}

// GenerateActionMethods, appending the method text to `methods`.
void appendActionMethods(std::string& methods, const std::vector<std::string>& actions, std::string_view prefix,
                         bool isDelphi, std::string& mainSource, std::string& declarations) {
  if (!isDelphi) {
    putActionInclude(mainSource);
    for (const std::string& name : actions) {
      if (const ActionEntry* entry = FindAction(name)) appendActionCppHandler(methods, *entry, prefix);
      methods += "\r\n\r\n";
    }
    return;
  }

  std::vector<const ActionEntry*> entries;
  entries.reserve(actions.size());
  for (const std::string& name : actions) entries.push_back(FindAction(name));

  declarations.reserve(declarations.size() + actions.size() * kDeclarationSize);
  for (const ActionEntry* entry : entries) {
    declarations += "  function ";
    if (entry) appendActionDelphiHead(declarations, *entry, true, prefix);
    declarations += " : PluginContinueMode; Override;\r\n";
  }
  methods += joinCrLf({kBannerStars, kBannerBlank, kBannerTitle, kBannerBlank, kBannerStars, "", ""});
  const std::string callLabel = prefix.empty() ? std::string() : " " + toLowerAscii(prefix);
  std::string head;
  for (std::size_t i = 0; i < actions.size(); ++i)
    appendDelphiImplementation(methods, actions[i], entries[i], prefix, callLabel, head);
}

// The dispatcher texts of both lists, generated.
ActionDispatcherTexts generateDispatcher(const std::vector<std::string>& localActions,
                                         const std::vector<std::string>& hookedActions, bool isDelphi,
                                         std::string& mainSource);

// The texts last generated for each language and the lists they were generated for: a batch asks
// for the same dispatcher for several targets in a row, and with every action ticked each is a few
// hundred kilobytes of text.
struct RememberedDispatcher {
  std::vector<std::string> localActions;
  std::vector<std::string> hookedActions;
  ActionDispatcherTexts texts;
};

}  // namespace

std::string GenerateActionMethods(const std::vector<std::string>& actions, std::string_view prefix, bool isDelphi,
                                  std::string& mainSource, std::string& declarations) {
  std::string methods;
  methods.reserve(actions.size() * (isDelphi ? kDelphiMethodSize : kCppMethodSize));
  appendActionMethods(methods, actions, prefix, isDelphi, mainSource, declarations);
  return methods;
}

const ActionDispatcherTexts& GenerateActionDispatcher(const std::vector<std::string>& localActions,
                                                      const std::vector<std::string>& hookedActions, bool isDelphi,
                                                      std::string& mainSource) {
  static const ActionDispatcherTexts kNoTexts;
  if (localActions.empty() && hookedActions.empty()) return kNoTexts;
  thread_local std::optional<RememberedDispatcher> remembered[2];  // C++, Delphi
  std::optional<RememberedDispatcher>& last = remembered[isDelphi ? 1 : 0];
  if (last && last->localActions == localActions && last->hookedActions == hookedActions) {
    if (!isDelphi) putActionInclude(mainSource);
    return last->texts;
  }
  last.reset();
  last = RememberedDispatcher{localActions, hookedActions,
                              generateDispatcher(localActions, hookedActions, isDelphi, mainSource)};
  return last->texts;
}

namespace {

ActionDispatcherTexts generateDispatcher(const std::vector<std::string>& localActions,
                                         const std::vector<std::string>& hookedActions, bool isDelphi,
                                         std::string& mainSource) {
  const bool hasLocal = !localActions.empty();
  const bool hasHooked = !hookedActions.empty();
  ActionDispatcherTexts texts;
  if (!hasLocal && !hasHooked) return texts;
  texts.anyAction = true;

  // The local methods, then the hooked ones, written straight into the action code.
  std::string& code = texts.actionCode;
  code.reserve((localActions.size() + hookedActions.size()) * (isDelphi ? kDelphiMethodSize : kCppMethodSize) + 512);
  if (!isDelphi)
    code += joinCrLf({"using namespace VlmPLC;", "", "class ActionDispatcher : public VlmMediaPlugins::PluginActionsDispatcher",
                      "{", "public:", ""});
  std::string localDeclarations;
  std::string hookedDeclarations;
  if (hasLocal) appendActionMethods(code, localActions, "", isDelphi, mainSource, localDeclarations);
  if (hasHooked) appendActionMethods(code, hookedActions, kHookPrefix, isDelphi, mainSource, hookedDeclarations);
  if (!isDelphi) {
    code += "};\r\n";
    return texts;
  }

  std::string& classText = texts.actionInterface;
  classText.reserve(localDeclarations.size() + hookedDeclarations.size() + 512);
  classText += joinCrLf({"// TActionDispatcher",
                         "//   This class will dispatch the ",
                         "//   action and call the appropriate virtual method",
                         "//   with the decoded parameters.",
                         "//   If the virtual method is not overwritten in TActionDispatcher then ",
                         "//   the method OnUnregisteredMessage will be called",
                         "type TActionDispatcher = class(TPluginActionDispatcher)",
                         "public",
                         "",
                         "// Plugin Local Actions"});
  classText += localDeclarations;
  if (hasHooked) {
    classText += joinCrLf({"", "// Global Velmorand Hooked Actions"});
    classText += hookedDeclarations;
  }
  classText += joinCrLf({"end;", ""});
  return texts;
}

}  // namespace

}  // namespace vlm
