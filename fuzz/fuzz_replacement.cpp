// Placeholder replacement: replaceAll against the plain definition (every occurrence, left to
// right, no overlaps, inserted text not searched again), and the project and dialog file fillers
// with any values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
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

  const std::string project = vlm::fillProjectFile(text, values);
  const std::string dialog = vlm::fillDialogFile(text, values);
  // A text without braces has no placeholder to fill.
  if (text.find_first_of("{}") == std::string::npos) {
    VLM_FUZZ_CHECK(project == text);
    VLM_FUZZ_CHECK(dialog == text);
  }
  return 0;
}
