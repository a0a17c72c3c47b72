// Speed of the core: the main source with every action of both lists ticked, placeholder
// replacement against the size of the text, and the whole batch of twenty projects on an
// in-memory file system.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "actions/ActionCatalog.h"
#include "base/CodePage.h"
#include "base/ProcessMemory.h"
#include "base/Text.h"
#include "codegen/CodeTemplates.h"
#include "codegen/MainSource.h"
#include "request/BatchMode.h"
#include "request/CreateCommand.h"
#include "request/Startup.h"
#include "support/FakePlatform.h"
#include "templates/CompilerTargets.h"
#include "templates/FileSubstitution.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

const fs::path kSampleSdk = fs::path(VLM_SOURCE_DIR) / "sdk" / "VlmRecPluginSDK";

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const CodeTemplates& codeTemplates() {
  static const CodeTemplates templates = [] {
    CodeTemplates loaded;
    loaded.LoadCodeTemplates();
    return loaded;
  }();
  return templates;
}

// The request of the batch's last set: dual stream, every action of both lists, plus a few
// settings and resolutions so that every part of the main source is generated.
ProjectRequest everythingRequest() {
  ProjectRequest request;
  request.dualStream = true;
  request.localActions = allActionNames();
  request.hookedActions = allActionNames();
  request.deviceSettingRows = {{"Port", "8080"}, {"Host", "cam.local"}};
  request.channelSettingRows = {{"Gain", "1.5"}};
  request.resolutionRows = {{"640", "480"}, {"1280", "720"}};
  return request;
}

// The main source of the batch's C++ and Delphi rows, with 2 x 353 handlers. Two requests that
// differ by one hooked action take turns, so that each call generates its dispatcher anew (a call
// with the action lists of the call before takes its dispatcher over, as in a batch).
void GenerateMainSourceAllActions(benchmark::State& state, bool isDelphi, const char* templateFile) {
  const std::string templateText = decodeAnsi(readBytes(kSampleSdk / templateFile));
  ProjectRequest requests[2] = {everythingRequest(), everythingRequest()};
  requests[1].hookedActions.pop_back();
  const ProjectRequest& request = requests[0];
  std::size_t bytes = 0;
  std::size_t turn = 0;
  for (auto _ : state) {
    std::string source = GenerateMainSource(templateText, requests[turn++ % 2], isDelphi, codeTemplates());
    bytes = source.size();
    benchmark::DoNotOptimize(source);
  }
  state.counters["handlers"] = static_cast<double>(request.localActions.size() + request.hookedActions.size());
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(GenerateMainSourceAllActions, Cpp, false, "Templates/CPP/CB2009/VlmPluginCB2009.cpp")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GenerateMainSourceAllActions, Delphi, true, "Templates/Delphi/Delphi2009/PluginMain.pas")
    ->Unit(benchmark::kMicrosecond);

// A text of N bytes with a placeholder every 64 bytes; time must grow with N, not with N squared.
std::string textWithPlaceholders(std::size_t size, std::string_view placeholder) {
  std::string line(64 - placeholder.size() - 2, '.');
  line += placeholder;
  line += "\r\n";
  std::string text;
  text.reserve(size + line.size());
  while (text.size() < size) text += line;
  return text;
}

void ReplaceAll(benchmark::State& state) {
  const std::string text = textWithPlaceholders(static_cast<std::size_t>(state.range(0)), "{projectname}");
  for (auto _ : state) {
    std::string replaced = replaceAll(text, "{projectname}", "A_Longer_Project_Name");
    benchmark::DoNotOptimize(replaced);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(ReplaceAll)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity(benchmark::oN);

// The project file filler, every placeholder of its list, inserted values holding placeholders too.
void FillProjectFile(benchmark::State& state) {
  const std::string text = textWithPlaceholders(static_cast<std::size_t>(state.range(0)), "{projectname}") +
                           textWithPlaceholders(static_cast<std::size_t>(state.range(0)), "{libpath}");
  SubstitutionValues values;
  values.projectName = "Cam";
  values.projectNameInUse = "Cam{serialnumber}";
  values.serialNumber = "CamSerial";
  values.templateInfo = findCompilerTarget("VisualC 2008 (VC 9.0)")->pluginTemplate;
  for (auto _ : state) {
    std::string filled = fillProjectFile(text, values);
    benchmark::DoNotOptimize(filled);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * state.range(0));
}
BENCHMARK(FillProjectFile)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity(benchmark::oN);

// The main source template grown to N bytes around its placeholders.
void GenerateMainSourceTemplateSize(benchmark::State& state) {
  const std::string base = decodeAnsi(readBytes(kSampleSdk / "Templates/CPP/VC9_0/VlmPluginVC9_0.cpp"));
  const std::string text = base + textWithPlaceholders(static_cast<std::size_t>(state.range(0)), "{binDir}");
  ProjectRequest request;
  request.localActions = {"ZoomIn"};
  for (auto _ : state) {
    std::string source = GenerateMainSource(text, request, false, codeTemplates());
    benchmark::DoNotOptimize(source);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(GenerateMainSourceTemplateSize)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The twenty projects of the batch mode from the sample SDK, in memory. Each iteration starts from
// a file system that holds only the SDK.
class NullHost final : public Host {
 public:
  void appendLog(const std::string&) override { ++lines; }
  void showMessage(const std::string&, const std::string&) override { ++messages; }
  std::size_t lines = 0;
  std::size_t messages = 0;
};

// An in-memory file system that holds only the sample SDK, below /v/Projects.
test::FakePlatform sampleSdkOnly(const std::string& projects) {
  test::FakePlatform sdkOnly;
  sdkOnly.setVariable("VlmProjects", projects);
  sdkOnly.setVariable("VLMSDKPATH", "/v/Sdk");
  const std::string sdkRoot = projects + "/Media/VlmMediaAPI/SDK/VlmRecPluginSDK";
  for (const auto& entry : fs::recursive_directory_iterator(kSampleSdk)) {
    const std::string path = sdkRoot + "/" + fs::relative(entry.path(), kSampleSdk).generic_string();
    if (entry.is_directory()) sdkOnly.addDirectory(path);
    else if (entry.is_regular_file()) sdkOnly.addFile(path, readBytes(entry.path()));
  }
  return sdkOnly;
}

void BatchOfTwentyProjects(benchmark::State& state) {
  const std::string projects = "/v/Projects";
  const test::FakePlatform sdkOnly = sampleSdkOnly(projects);
  std::size_t files = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::FakePlatform platform = sdkOnly;
    state.ResumeTiming();
    NullHost host;
    ProjectRequest request = startupRequest(platform);
    RequestBatchDriver driver(request, platform, host, codeTemplates());
    RunBatchMode(batchTestRoot(platform).value(), driver);
    state.PauseTiming();
    if (host.messages != 0) state.SkipWithError("a run showed a message");
    files = platform.files.size() - sdkOnly.files.size();
    bytes = 0;
    for (const std::string& path : platform.filesBelow(projects + "/Test")) bytes += platform.file(path).size();
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["bytes_written"] = static_cast<double>(bytes);
}
BENCHMARK(BatchOfTwentyProjects)->Unit(benchmark::kMillisecond);

// A request of 255 KB: the plugin name is "{actionCode}" 20,000 times and every action of both
// lists is ticked. Filled as typed, the main source would be gigabytes; the create command stops
// at the bound of one generated file instead (target: under a second).
void PlaceholderFloodRequest(benchmark::State& state) {
  const test::FakePlatform sdkOnly = sampleSdkOnly("/v/Projects");
  ProjectRequest request = everythingRequest();
  request.compiler = "VisualC 2008 (VC 9.0)";
  request.projectName = "Flood";
  request.projectDirectory = "/v/out";
  request.pluginName.clear();
  for (int i = 0; i < 20000; ++i) request.pluginName += "{actionCode}";
  std::size_t logLines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::FakePlatform platform = sdkOnly;
    state.ResumeTiming();
    NullHost host;
    RunCreateCommand({request, platform, host, codeTemplates()});
    logLines = host.lines;
  }
  state.counters["log_lines"] = static_cast<double>(logLines);
}
BENCHMARK(PlaceholderFloodRequest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlm

// The programs keep freed memory for reuse; the benchmark measures under the same setting.
int main(int argc, char** argv) {
  vlm::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
