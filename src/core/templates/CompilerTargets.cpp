/*
 * Holds the fixed table of compiler targets and finds rows in it by display name, short key or
 * batch key. The looser lookups try the exact match of findCompilerTarget first. An empty display
 * name selects the first row, while an empty batch key finds nothing. The pointers returned lead
 * into the constant table itself, so callers may keep them and must not delete them. Where several
 * rows could match, the earliest wins, which makes the row order part of the behaviour.
 */
#include "templates/CompilerTargets.h"

#include <algorithm>

#include "base/Text.h"

namespace vlm {
namespace {

using L = TargetLanguage;

// clang-format off
const std::vector<CompilerTarget> kTargets = {
  {"Delphi 7", "D7", L::Delphi, true, "VCL",
   {R"(Templates\Delphi\Delphi7)", "", "", "PluginMain.pas", "VlmPluginDelphi7", "dpr"},
   {R"(TemplatesSettingsDialog\Delphi\Delphi7)", "", "", "PluginDialogMain.pas", "VlmPluginDialogDelphi7", "dpr"},
   ""},
  {"Delphi 2006 - BDS", "D2006", L::Delphi, true, "VCL",
   {R"(Templates\Delphi\Delphi2006)", "", "", "PluginMain.pas", "Delphi2006", "dpr"},
   {R"(TemplatesSettingsDialog\Delphi\Delphi2006)", "", "", "PluginDialogMain.pas", "VlmPluginDialogDelphi2006", "dpr"},
   ""},
  {"Delphi 2009 - Codegear RAD Studio", "D2009", L::Delphi, true, "VCL",
   {R"(Templates\Delphi\Delphi2009)", "", "", "PluginMain.pas", "Delphi2009", "dproj"},
   {R"(TemplatesSettingsDialog\Delphi\Delphi2009)", "", "", "PluginDialogMain.pas", "VlmPluginDialogDelphi2009", "dpr"},
   "D2009"},
  {"VisualC 2003 (VC 7.1)", "VC71", L::Cpp, false, "MFC",
   {R"(Templates\CPP\VC7_1)", R"(\VC\71)", R"(\VisualC\71)", "VlmPluginVC7_1.cpp", "VlmPluginVC7_1", "vcproj"},
   {R"(TemplatesSettingsDialog\CPP\VC7_1)", R"(\VC\71)", R"(\VisualC\71)", "VlmPluginDialogVC7_1.cpp", "VlmPluginDialogVC7_1", "vcproj"},
   ""},
  {"VisualC 2005 (VC 8.0)", "VC80", L::Cpp, false, "MFC",
   {R"(Templates\CPP\VC8_0)", R"(\VC\71)", R"(\VisualC\80)", "VlmPluginVC8_0.cpp", "VlmPluginVC8_0", "vcproj"},
   {R"(TemplatesSettingsDialog\CPP\VC8_0)", R"(\VC\71)", R"(\VisualC\80)", "VlmPluginDialogVC8_0.cpp", "VlmPluginDialogVC8_0", "vcproj"},
   ""},
  {"VisualC 2005 (VC 8.0) C++/CLI - managed", "VC80CLI", L::CppCli, false, "Winforms",
   {R"(Templates\CPP\VC8_0_CPP_CLI)", R"(\VC\71)", R"(\VisualC\80)", "VlmPluginVC8_0_CPP_CLI.cpp", "VlmPluginVC8_0_CPP_CLI", "vcproj"},
   {R"(TemplatesSettingsDialog\CPP\VC8_0_CPP_CLI)", R"(\VC\71)", R"(\VisualC\80)", "VlmPluginDialogCLR.cpp", "VlmPluginDialogCLR", "vcproj"},
   ""},
  {"VisualC 2008 (VC 9.0)", "VC90", L::Cpp, false, "MFC",
   {R"(Templates\CPP\VC9_0)", R"(\VC\71)", R"(\VisualC\90;$(VlmLibraryPath)\VisualC\80)", "VlmPluginVC9_0.cpp", "VlmPluginVC9_0", "vcproj"},
   {R"(TemplatesSettingsDialog\CPP\VC9_0)", R"(\VC\71)", R"(\VisualC\90)", "VlmPluginDialogVC9_0.cpp", "VlmPluginDialogVC9_0", "vcproj"},
   "VC90"},
  {"VisualC 2008 (VC 9.0) C++/CLI - managed", "VC90CLI", L::CppCli, false, "Winforms",
   {R"(Templates\CPP\VC9_0_CPP_CLI)", R"(\VC\71)", R"(\VisualC\90)", "VlmPluginVC9_0_CPP_CLI.cpp", "VlmPluginVC9_0_CPP_CLI", "vcproj"},
   {R"(TemplatesSettingsDialog\CPP\VC9_0_CPP_CLI)", R"(\VC\71)", R"(\VisualC\90)", "VlmPluginDialogCLR.cpp", "VlmPluginDialogCLR", "vcproj"},
   "VC90Managed"},
  {"CBuilder 6", "BCB6", L::Cpp, false, "VCL",
   {R"(Templates\CPP\BCB6)", "", "", "VlmPluginBCB6.cpp", "VlmPluginBCB6", "bpr"},
   {R"(TemplatesSettingsDialog\CPP\BCB6)", "", "", "VlmPluginDialogBCB6.cpp", "VlmPluginDialogBCB6", "bpr"},
   ""},
  {"CBuilder 2009 Codegear RAD Studio", "CB2009", L::Cpp, false, "VCL",
   {R"(Templates\CPP\CB2009)", "", "", "VlmPluginCB2009.cpp", "VlmPluginCB2009", "bpr"},
   {R"(TemplatesSettingsDialog\CPP\CB2009)", "", "", "VlmPluginDialogCB2009.cpp", "VlmPluginDialogCB2009", "cbproj"},
   "CB2009"},
};
// clang-format on

}  // namespace

const std::vector<CompilerTarget>& compilerTargets() { return kTargets; }

std::vector<std::string> compilerDisplayNames() {
  std::vector<std::string> names;
  for (const CompilerTarget& target : kTargets) names.push_back(target.displayName);
  return names;
}

const CompilerTarget* findCompilerTarget(std::string_view displayName) {
  // The first row, Delphi 7, serves as the default, so putting another row in front changes what
  // an empty name selects.
  if (displayName.empty()) return &kTargets.front();
  auto it = std::find_if(kTargets.begin(), kTargets.end(),
                         [&](const CompilerTarget& t) { return t.displayName == displayName; });
  return it == kTargets.end() ? nullptr : &*it;
}

std::string frameworkOf(std::string_view displayName) {
  // The match is exact, so "delphi 7" in lower case gives "Unknown", although lookUpCompilerTarget
  // would find its row.
  const CompilerTarget* target = findCompilerTarget(displayName);
  return target == nullptr ? "Unknown" : target->framework;
}

const CompilerTarget* lookUpCompilerTarget(std::string_view typed) {
  // The exact match goes first so that a full display name cannot be taken by the key of an
  // earlier row. It also settles the empty name, so the comparisons below see a non-empty text.
  if (const CompilerTarget* exact = findCompilerTarget(typed)) return exact;
  // The batch key can differ from the short key: "vc90managed" matches the row whose key is
  // VC90CLI. Rows without a batch key are left out of that comparison.
  const auto named = [typed](const CompilerTarget& t) {
    return equalsIgnoreAsciiCase(t.displayName, typed) || equalsIgnoreAsciiCase(t.key, typed) ||
           (!t.batchKey.empty() && equalsIgnoreAsciiCase(t.batchKey, typed));
  };
  auto it = std::find_if(kTargets.begin(), kTargets.end(), named);
  return it == kTargets.end() ? nullptr : &*it;
}

std::optional<std::string> compilerDisplayNameFor(std::string_view typed) {
  // An exact name is returned as typed, so an empty name stays empty and does not turn into
  // "Delphi 7". Typing "vc80" finds nothing here, and the next step turns it into "VisualC 2005
  // (VC 8.0)".
  if (findCompilerTarget(typed) != nullptr) return std::string(typed);
  if (const CompilerTarget* target = lookUpCompilerTarget(typed)) return target->displayName;
  return std::nullopt;
}

const CompilerTarget* findTargetByBatchKey(std::string_view batchKey) {
  // Without this test an empty key would match the first row whose batchKey is empty, which is
  // Delphi 7.
  if (batchKey.empty()) return nullptr;
  auto it = std::find_if(kTargets.begin(), kTargets.end(),
                         [&](const CompilerTarget& t) { return t.batchKey == batchKey; });
  return it == kTargets.end() ? nullptr : &*it;
}

std::string_view languageName(TargetLanguage language) {
  switch (language) {
    case TargetLanguage::Cpp: return "C++";
    case TargetLanguage::CppCli: return "C++/CLI";
    case TargetLanguage::Delphi: return "Delphi";
  }
  // Reached for a value outside the three enumerators, such as one made by a cast. A new language
  // needs its own case above, or it gets this empty name.
  return "";
}

}  // namespace vlm
