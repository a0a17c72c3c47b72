// The main source assembly with a random request and a random template: every combination of
// inputs yields a text, the same text each time, and a template without placeholders comes back
// unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "actions/ActionCatalog.h"
#include "codegen/CodeTemplates.h"
#include "codegen/MainSource.h"
#include "request/ProjectRequest.h"

namespace {

// Loaded on the first call and shared by every later input; being const, it carries no change from
// one input to the next.
const vlm::CodeTemplates& codeTemplates() {
  static const vlm::CodeTemplates templates = [] {
    vlm::CodeTemplates loaded;
    loaded.LoadCodeTemplates();
    return loaded;
  }();
  return templates;
}

// Zero to four rows, each cell up to 32 arbitrary bytes. Once the input is used up the provider
// gives zeros and empty strings, so a short input still builds a request.
std::vector<vlm::GridRow> rows(FuzzedDataProvider& in) {
  std::vector<vlm::GridRow> result(in.ConsumeIntegralInRange<std::size_t>(0, 4));
  for (vlm::GridRow& row : result) {
    row.first = in.ConsumeRandomLengthString(32);
    row.second = in.ConsumeRandomLengthString(32);
  }
  return result;
}

// Either every action of the catalog (as the select-all command ticks them) or a few, in list order.
std::vector<std::string> actions(FuzzedDataProvider& in) {
  const auto entries = vlm::actionEntries();
  std::vector<std::size_t> picked;
  // One value in eight ticks the whole catalog. Used-up input gives 0 as well, so a short input
  // takes this branch.
  if (in.ConsumeIntegralInRange<int>(0, 7) == 0) {
    for (std::size_t i = 0; i < entries.size(); ++i) picked.push_back(i);
  } else {
    for (int n = in.ConsumeIntegralInRange<int>(0, 4); n > 0; --n) {
      // The catalog must not be empty, or size() - 1 would wrap round.
      picked.push_back(in.ConsumeIntegralInRange<std::size_t>(0, entries.size() - 1));
    }
    // unique drops only neighbouring duplicates, so the sort must come first: draws 7, 2, 7 become
    // 2, 7.
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  }
  std::vector<std::string> names;
  for (std::size_t i : picked) names.emplace_back(entries[i].name);
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The order of the draws below fixes what the bytes of an input mean; changing it gives saved
  // inputs another meaning.
  FuzzedDataProvider in(data, size);
  vlm::ProjectRequest request;
  request.pluginName = in.ConsumeRandomLengthString(64);
  request.serialNumber = in.ConsumeRandomLengthString(64);
  request.pluginCategory = vlm::kPluginCategories[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
  request.pluginDescription = in.ConsumeRandomLengthString(64);
  request.videoChannels = in.ConsumeRandomLengthString(3);
  request.inputChannels = in.ConsumeRandomLengthString(3);
  request.outputChannels = in.ConsumeRandomLengthString(3);
  request.pluginDestinationDir = in.ConsumeRandomLengthString(64);
  request.dualStream = in.ConsumeBool();
  request.instanceMode = in.ConsumeIntegralInRange<int>(0, 2);
  const bool isDelphi = in.ConsumeBool();
  request.localActions = actions(in);
  request.hookedActions = actions(in);
  request.deviceSettingRows = rows(in);
  request.channelSettingRows = rows(in);
  request.resolutionRows = rows(in);
  // Takes all that is left, so it must stay the last draw.
  const std::string templateText = in.ConsumeRemainingBytesAsString();

  const std::string source = vlm::GenerateMainSource(templateText, request, isDelphi, codeTemplates());
  // The second call gets the same arguments, so state kept from the first that alters the text
  // would show here.
  VLM_FUZZ_CHECK(source == vlm::GenerateMainSource(templateText, request, isDelphi, codeTemplates()));
  // A lone brace skips this check, even where it starts no placeholder.
  if (templateText.find('{') == std::string::npos) VLM_FUZZ_CHECK(source == templateText);
  return 0;
}
