#include "actions/ActionDispatcher.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "actions/ActionCatalog.h"
#include "actions/ActionTexts.h"
#include "actions/BuiltActionTexts.h"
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

// The texts around the actions' own: C++ class, Delphi class declaration.
const std::string kCppClassHead = joinCrLf(
    {"using namespace VlmPLC;", "", "class ActionDispatcher : public VlmMediaPlugins::PluginActionsDispatcher", "{",
     "public:", ""});
constexpr std::string_view kCppClassEnd = "};\r\n";
const std::string kDelphiClassHead = joinCrLf({"// TActionDispatcher",
                                               "//   This class will dispatch the ",
                                               "//   action and call the appropriate virtual method",
                                               "//   with the decoded parameters.",
                                               "//   If the virtual method is not overwritten in TActionDispatcher then ",
                                               "//   the method OnUnregisteredMessage will be called",
                                               "type TActionDispatcher = class(TPluginActionDispatcher)",
                                               "public",
                                               "",
                                               "// Plugin Local Actions"});
const std::string kDelphiHookedHead = joinCrLf({"", "// Global Velmorand Hooked Actions"});
constexpr std::string_view kDelphiClassEnd = "end;\r\n\r\n";

// The banner above the Delphi methods of each list, and the blank line after it.
const std::string kBanner = joinCrLf({kBannerStars, kBannerBlank, kBannerTitle, kBannerBlank, kBannerStars, "", ""});

// The C++ include line of the actions, at every "{actionInclude}" of the main source.
void putActionInclude(std::string& mainSource) {
  replaceAllIn(mainSource, "{actionInclude}", "#include \"PluginActions.h\"");
}

// The catalog entries of the names, null for a name that is not in the catalog (names come from
// the action rows, so this does not arise). A list holds its names in catalog order, so each name
// is first looked for right after the one before.
std::vector<const ActionEntry*> entriesOf(const std::vector<std::string>& names) {
  const std::span<const ActionEntry> catalog = actionEntries();
  std::vector<const ActionEntry*> entries;
  entries.reserve(names.size());
  std::size_t next = 0;
  for (const std::string& name : names) {
    const ActionEntry* entry = next < catalog.size() && catalog[next].name == name ? &catalog[next] : FindAction(name);
    if (entry) next = static_cast<std::size_t>(entry - catalog.data()) + 1;
    entries.push_back(entry);
  }
  return entries;
}

// The text of one action of a list: the built-in one of a catalog entry, or made for its name.
void appendActionText(std::string& out, std::string_view name, const ActionEntry* entry, ActionTextKind kind,
                      bool hooked) {
  if (entry) {
    out += builtActionText(static_cast<std::size_t>(entry - actionEntries().data()), kind, hooked);
  } else {
    out += makeActionText(name, nullptr, kind, hooked);
  }
}

// GenerateActionMethods, appending the method text to `methods`.
void appendActionMethods(std::string& methods, const std::vector<std::string>& actions, std::string_view prefix,
                         bool isDelphi, std::string& mainSource, std::string& declarations) {
  const bool hooked = !prefix.empty();
  const std::vector<const ActionEntry*> entries = entriesOf(actions);
  if (!isDelphi) {
    putActionInclude(mainSource);
    for (std::size_t i = 0; i < actions.size(); ++i)
      appendActionText(methods, actions[i], entries[i], ActionTextKind::CppMethod, hooked);
    return;
  }
  for (std::size_t i = 0; i < actions.size(); ++i)
    appendActionText(declarations, actions[i], entries[i], ActionTextKind::DelphiDeclaration, hooked);
  methods += kBanner;
  for (std::size_t i = 0; i < actions.size(); ++i)
    appendActionText(methods, actions[i], entries[i], ActionTextKind::DelphiMethod, hooked);
}

// Whether every text of the lists is ASCII: the built-in texts are, and every name is a catalog one.
bool textsAreAscii(const std::vector<std::string>& localActions, const std::vector<std::string>& hookedActions) {
  if (!builtActionTextsAreAscii()) return false;
  for (const std::vector<std::string>* names : {&localActions, &hookedActions}) {
    for (const ActionEntry* entry : entriesOf(*names))
      if (entry == nullptr) return false;
  }
  return true;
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

  // The local methods, then the hooked ones; each text is held as one piece, which the main
  // sources that take it share (a file is written faster from one piece than from hundreds).
  std::string code;
  if (!isDelphi) code += kCppClassHead;
  std::string localDeclarations;
  std::string hookedDeclarations;
  if (hasLocal) appendActionMethods(code, localActions, "", isDelphi, mainSource, localDeclarations);
  if (hasHooked) appendActionMethods(code, hookedActions, kHookPrefix, isDelphi, mainSource, hookedDeclarations);
  const bool ascii = textsAreAscii(localActions, hookedActions);
  if (!isDelphi) {
    code += kCppClassEnd;
    texts.actionCode.appendView(texts.actionCode.hold(std::move(code)), ascii);
    return texts;
  }
  texts.actionCode.appendView(texts.actionCode.hold(std::move(code)), ascii);

  std::string classText = kDelphiClassHead + localDeclarations;
  if (hasHooked) classText += kDelphiHookedHead + hookedDeclarations;
  classText += kDelphiClassEnd;
  texts.actionInterface.appendView(texts.actionInterface.hold(std::move(classText)), ascii);
  return texts;
}

}  // namespace

}  // namespace vlm
