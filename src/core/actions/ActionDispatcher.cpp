#include "actions/ActionDispatcher.h"

#include <span>
#include <string>
#include <vector>

#include "actions/ActionCatalog.h"
#include "actions/ActionTexts.h"
#include "actions/BuiltActionTexts.h"
#include "base/Text.h"

namespace vlm {
namespace {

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

// Appends the texts of that kind of the names, in list order: each run of names that follow each
// other in the catalog as one view of the built-in texts; for a name that is not in the catalog
// (names come from the action rows, so this does not arise), its text made here.
void appendActionTexts(TextPieces& out, const std::vector<std::string>& names, ActionTextKind kind, bool hooked) {
  const std::span<const ActionEntry> catalog = actionEntries();
  std::size_t first = 0;  // the run of catalog positions [first, end) not yet appended
  std::size_t end = 0;
  auto appendRun = [&] {
    if (end > first) out.appendView(builtActionTexts(kind, hooked, first, end), builtActionTextsAreAscii());
    first = end = 0;
  };
  for (const std::string& name : names) {
    if (end > first && end < catalog.size() && catalog[end].name == name) {
      ++end;
      continue;
    }
    appendRun();
    if (const ActionEntry* entry = FindAction(name)) {
      first = static_cast<std::size_t>(entry - catalog.data());
      end = first + 1;
    } else {
      out.append(makeActionText(name, nullptr, kind, hooked));
    }
  }
  appendRun();
}

// GenerateActionMethods for the local or the hooked list, appending the method text to `methods`.
void appendActionMethods(TextPieces& methods, const std::vector<std::string>& actions, bool hooked, bool isDelphi,
                         std::string& mainSource, TextPieces& declarations) {
  if (!isDelphi) {
    putActionInclude(mainSource);
    appendActionTexts(methods, actions, ActionTextKind::CppMethod, hooked);
    return;
  }
  appendActionTexts(declarations, actions, ActionTextKind::DelphiDeclaration, hooked);
  methods.appendView(kBanner, true);
  appendActionTexts(methods, actions, ActionTextKind::DelphiMethod, hooked);
}

}  // namespace

std::string GenerateActionMethods(const std::vector<std::string>& actions, std::string_view prefix, bool isDelphi,
                                  std::string& mainSource, std::string& declarations) {
  TextPieces methods;
  TextPieces declared;
  appendActionMethods(methods, actions, !prefix.empty(), isDelphi, mainSource, declared);
  declarations += declared.joined();
  return methods.joined();
}

ActionDispatcherTexts GenerateActionDispatcher(const std::vector<std::string>& localActions,
                                               const std::vector<std::string>& hookedActions, bool isDelphi,
                                               std::string& mainSource) {
  const bool hasLocal = !localActions.empty();
  const bool hasHooked = !hookedActions.empty();
  ActionDispatcherTexts texts;
  if (!hasLocal && !hasHooked) return texts;
  texts.anyAction = true;

  // The local methods, then the hooked ones.
  TextPieces& code = texts.actionCode;
  if (!isDelphi) code.appendView(kCppClassHead, true);
  TextPieces localDeclarations;
  TextPieces hookedDeclarations;
  if (hasLocal) appendActionMethods(code, localActions, false, isDelphi, mainSource, localDeclarations);
  if (hasHooked) appendActionMethods(code, hookedActions, true, isDelphi, mainSource, hookedDeclarations);
  if (!isDelphi) {
    code.appendView(kCppClassEnd, true);
    return texts;
  }

  TextPieces& classText = texts.actionInterface;
  classText.appendView(kDelphiClassHead, true);
  classText.append(localDeclarations);
  if (hasHooked) {
    classText.appendView(kDelphiHookedHead, true);
    classText.append(hookedDeclarations);
  }
  classText.appendView(kDelphiClassEnd, true);
  return texts;
}

}  // namespace vlm
