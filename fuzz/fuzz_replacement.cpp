// Placeholder replacement: replaceAll against the plain definition (every occurrence, left to
// right, no overlaps, inserted text not searched again); the one-pass fill of several
// placeholders against its definition (one scan of the template's text, each value inserted
// once and never scanned again); and the project and dialog file fillers with any values, which
// may hold placeholders themselves, against the same definition. Those fillers work on the code
// page's bytes: the template's bytes stay as they are and each value goes in encoded.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "base/CodePage.h"
#include "base/Text.h"
#include "templates/CompilerTargets.h"
#include "templates/FileSubstitution.h"

namespace {

std::string replacedByDefinition(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text.compare(pos, from.size(), from) == 0) {
      out += to;
      pos += from.size();
    } else {
      out += text[pos++];
    }
  }
  return out;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// One scan of the text: at each position the first placeholder of the list that starts there is
// replaced by its value, and the scan goes on after it; other characters are kept.
std::string filledByDefinition(const std::string& text, const Pairs& pairs) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto hit = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) {
      return !pair.first.empty() && text.compare(pos, pair.first.size(), pair.first) == 0;
    });
    if (hit == pairs.end()) {
      out += text[pos++];
    } else {
      out += hit->second;
      pos += hit->first.size();
    }
  }
  return out;
}

Pairs withValuesInAnsi(Pairs pairs) {
  for (auto& pair : pairs) pair.second = vlm::encodeAnsi(pair.second);
  return pairs;
}

std::vector<vlm::PlaceholderValue> asPlaceholderValues(const Pairs& pairs) {
  std::vector<vlm::PlaceholderValue> values;
  for (const auto& [placeholder, value] : pairs) values.push_back({placeholder, value});
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string text = in.ConsumeRandomLengthString(4096);
  const std::string from = in.ConsumeRandomLengthString(64);
  const std::string to = in.ConsumeRandomLengthString(256);

  const std::string replaced = vlm::replaceAll(text, from, to);
  VLM_FUZZ_CHECK(replaced == replacedByDefinition(text, from, to));
  std::string inPlace = text;
  vlm::replaceAllIn(inPlace, from, to);
  VLM_FUZZ_CHECK(inPlace == replaced);

  // One pass over several placeholders, some the prefix of another, values holding any of them.
  static const char* const kPlaceholders[] = {"{a}", "{ab}", "{abc", "{binDir}", "{projectname}"};
  Pairs pairs;
  for (const char* placeholder : kPlaceholders) {
    if (in.ConsumeBool()) pairs.emplace_back(placeholder, in.ConsumeRandomLengthString(32));
  }
  VLM_FUZZ_CHECK(vlm::fillPlaceholders(text, asPlaceholderValues(pairs)) == filledByDefinition(text, pairs));

  // The file fillers with values that may hold placeholders themselves.
  vlm::SubstitutionValues values;
  values.projectName = from;
  values.projectNameInUse = from + "Dialog";
  values.pluginDestinationDir = to;
  values.serialNumber = in.ConsumeRandomLengthString(64);
  values.guiFramework = in.ConsumeRandomLengthString(16);
  values.sdkRoot = in.ConsumeRandomLengthString(64);
  values.hostBinDir = in.ConsumeRandomLengthString(64);
  values.projectsVariableSet = in.ConsumeBool();
  values.anyLocalAction = in.ConsumeBool();
  values.isDelphi = in.ConsumeBool();
  values.isDialog = in.ConsumeBool();
  const auto& targets = vlm::compilerTargets();
  const auto& target = targets[in.ConsumeIntegralInRange<std::size_t>(0, targets.size() - 1)];
  values.templateInfo = values.isDialog ? target.dialogTemplate : target.pluginTemplate;

  values.projectGuid = in.ConsumeRandomLengthString(40);

  const std::string project = vlm::fillProjectFile(text, values);
  const std::string dialog = vlm::fillDialogFile(text, values);
  Pairs projectPairs = {{"{projectguid}", values.projectGuid},
                        {"{projectname}", values.projectNameInUse},
                        {"{binDir}", values.pluginDestinationDir},
                        {"{serialnumber}", values.serialNumber},
                        {"{frameworkType}", "pf" + values.guiFramework},
                        {"{pluginname}", values.projectName},
                        {"{runapplication}", vlm::runApplication(values.sdkRoot)},
                        {"{runpath}", values.hostBinDir},
                        {"{incpath}", vlm::includePath(values.isDelphi, values.projectsVariableSet)}};
  if (!values.isDelphi) {
    projectPairs.emplace_back("{ProjectFileList}", vlm::projectFileListEntry(values.templateInfo, values.anyLocalAction,
                                                                               values.isDialog));
    projectPairs.emplace_back("{libpath}", vlm::libraryPath(values.templateInfo, values.projectsVariableSet));
  }
  VLM_FUZZ_CHECK(project == filledByDefinition(text, withValuesInAnsi(projectPairs)));
  VLM_FUZZ_CHECK(dialog == filledByDefinition(text, withValuesInAnsi({{"{serialnumber}", values.serialNumber},
                                                                      {"{projectname}", values.projectNameInUse},
                                                                      {"{frameworkType}", "pf" + values.guiFramework},
                                                                      {"{pluginname}", values.projectNameInUse}})));
  // A text without braces has no placeholder to fill.
  if (text.find_first_of("{}") == std::string::npos) {
    VLM_FUZZ_CHECK(project == text);
    VLM_FUZZ_CHECK(dialog == text);
  }
  return 0;
}
