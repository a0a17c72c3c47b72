/*
 * Looks up, in a constant table, which files of a template tree reach a project under their own
 * names. The lookup compares the given subdirectory with the rows in turn and hands back a view of
 * the matching row's name list; trees that hold the same names share one list. The table and lists
 * have static lifetime, so a returned span stays valid after the call and nothing is allocated.
 */
#include "templates/TemplateTreeFiles.h"

#include <algorithm>
#include <iterator>

namespace vlm {
namespace {

// Plugin trees
constexpr std::string_view kCppPlugin[] = {"PluginActions.cpp", "PluginActions.h", "PluginIcon.ico"};
constexpr std::string_view kBcb6Plugin[] = {"PluginActions.cpp", "PluginActions.h", "PluginIcon.ico",
                                            "PluginResources.rc"};
constexpr std::string_view kVcPlugin[] = {"PluginActions.cpp", "PluginActions.h", "PluginExports.def",
                                          "PluginIcon.ico"};
constexpr std::string_view kDelphiPlugin[] = {"PluginIcon.ico", "PluginMain.pas"};
// Dialog trees
constexpr std::string_view kBorlandCppDialog[] = {"PluginDialogMain.cpp", "PluginDialogMain.dfm",
                                                  "PluginDialogMain.h"};
constexpr std::string_view kVcDialog[] = {"DialogExports.def", "PluginSettingsDialog.cpp",
                                          "PluginSettingsDialog.h", "resource.h"};
// Serves the two CPP_CLI dialog trees only; the plugin trees of those targets use the same list as
// the other VC ones.
constexpr std::string_view kManagedDialog[] = {"AssemblyInfo.cpp", "DialogExports.def", "PluginSettingsForm.h"};
constexpr std::string_view kDelphiDialog[] = {"PluginDialogMain.dfm", "PluginDialogMain.pas"};

// A row owns nothing: its key views a string literal and its list one of the arrays above.
struct TreeFiles {
  std::string_view templateSubdir;
  std::span<const std::string_view> files;
};

// Keys are raw strings, so each backslash is one character, and a path spelled with forward
// slashes finds no row. The two trees of a target differ: Templates\CPP\BCB6 gives four names,
// TemplatesSettingsDialog\CPP\BCB6 three.
constexpr TreeFiles kTrees[] = {
    {R"(Templates\Delphi\Delphi7)",                  kDelphiPlugin},
    {R"(Templates\Delphi\Delphi2006)",               kDelphiPlugin},
    {R"(Templates\Delphi\Delphi2009)",               kDelphiPlugin},
    {R"(Templates\CPP\VC7_1)",                       kVcPlugin},
    {R"(Templates\CPP\VC8_0)",                       kVcPlugin},
    {R"(Templates\CPP\VC8_0_CPP_CLI)",               kVcPlugin},
    {R"(Templates\CPP\VC9_0)",                       kVcPlugin},
    {R"(Templates\CPP\VC9_0_CPP_CLI)",               kVcPlugin},
    {R"(Templates\CPP\BCB6)",                        kBcb6Plugin},
    {R"(Templates\CPP\CB2009)",                      kCppPlugin},
    {R"(TemplatesSettingsDialog\Delphi\Delphi7)",    kDelphiDialog},
    {R"(TemplatesSettingsDialog\Delphi\Delphi2006)", kDelphiDialog},
    {R"(TemplatesSettingsDialog\Delphi\Delphi2009)", kDelphiDialog},
    {R"(TemplatesSettingsDialog\CPP\VC7_1)",         kVcDialog},
    {R"(TemplatesSettingsDialog\CPP\VC8_0)",         kVcDialog},
    {R"(TemplatesSettingsDialog\CPP\VC8_0_CPP_CLI)", kManagedDialog},
    {R"(TemplatesSettingsDialog\CPP\VC9_0)",         kVcDialog},
    {R"(TemplatesSettingsDialog\CPP\VC9_0_CPP_CLI)", kManagedDialog},
    {R"(TemplatesSettingsDialog\CPP\BCB6)",          kBorlandCppDialog},
    {R"(TemplatesSettingsDialog\CPP\CB2009)",        kBorlandCppDialog},
};
// Checks only the number of rows, not the spelling of a key or the names in a list.
static_assert(std::size(kTrees) == 20, "one row for each of the ten targets' plugin and dialog trees");

}  // namespace

std::span<const std::string_view> templateFilesKeepingTheirNames(std::string_view templateSubdir) {
  // The match is exact and case-sensitive.
  const auto row = std::find_if(std::begin(kTrees), std::end(kTrees),
                                [templateSubdir](const TreeFiles& tree) { return tree.templateSubdir == templateSubdir; });
  // The end iterator must not be dereferenced, so an unknown directory gives an empty span, which
  // a caller can loop over as usual.
  return row == std::end(kTrees) ? std::span<const std::string_view>() : row->files;
}

}  // namespace vlm
