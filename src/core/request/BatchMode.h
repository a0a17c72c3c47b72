#pragma once
// The batch mode: twenty test projects written without anyone watching. Four compiler rows (those
// with a batch key) into five set directories below the test root: their plugin projects plain, with
// dual-stream support, with every action ticked and with both, and their dialog projects.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Platform.h"
#include "templates/ProjectQueue.h"
#include "templates/TemplateGenerator.h"

namespace vlm {

// Where the batch writes when no directory is given: the projects variable (VlmProjects) with
// blanks, control characters and one trailing separator dropped, followed by
// Test\PluginGeneratorTest\. When the variable is unset or blank, the user's home directory with
// Velmorand\Test\PluginGeneratorTest\ below it; nothing when there is no home directory either
// (never the file system's root).
std::optional<std::string> batchTestRoot(const Platform& platform);

// What to say when batchTestRoot has no root to give.
inline constexpr std::string_view kNoBatchRootText =
    "The batch has nowhere to write: neither VlmProjects nor the home directory (HOME, USERPROFILE on "
    "Windows) is set";

// A directory given by the user as the test root, with exactly one separator at its end.
std::string batchTestRootFromDirectory(std::string_view directory);

enum class BatchStepKind { PluginSet, DialogSet, DualStreamOn, DualStreamOff, SelectAllActions };

struct BatchStep {
  BatchStepKind kind;
  std::string_view setDirectory;  // below the test root, Windows form, for the two set kinds
};

// The sequence after the test root has been computed. The window is hidden and closed after it.
inline constexpr BatchStep kBatchSequence[] = {
    {BatchStepKind::PluginSet, "Plugins\\SingleStream\\"},
    {BatchStepKind::DialogSet, "Dialogs\\"},
    {BatchStepKind::DualStreamOn, ""},
    {BatchStepKind::PluginSet, "Plugins\\DualStream\\"},
    {BatchStepKind::DualStreamOff, ""},
    {BatchStepKind::SelectAllActions, ""},
    {BatchStepKind::PluginSet, "Plugins\\SingleStreamActions\\"},
    {BatchStepKind::DualStreamOn, ""},
    {BatchStepKind::PluginSet, "Plugins\\DualStreamActions\\"},
};

// One run of a set: the framework set before it (empty: left as it is) and the compiler row.
struct BatchSetRun {
  std::string_view framework;
  std::string_view batchKey;
};

inline constexpr BatchSetRun kPluginSetRuns[] = {
    {"", "CB2009"}, {"", "VC90"}, {"", "VC90Managed"}, {"", "D2009"}};

inline constexpr BatchSetRun kDialogSetRuns[] = {
    {"MFC", "VC90"}, {"Winforms", "VC90Managed"}, {"VCL", "D2009"}, {"", "CB2009"}};

// What the batch changes between runs, and one run. The window does these through its own controls
// and handlers; a run without a window does them on a request.
class BatchDriver {
 public:
  virtual ~BatchDriver() = default;
  virtual void setDualStream(bool on) = 0;
  // Ticks every action of the local list, then every action of the hooked list.
  virtual void selectAllActions() = 0;
  // The framework list holds exactly this name, selected.
  virtual void SetFrameworkForAutoBuild(const std::string& framework) = 0;
  virtual void generateProject(const std::string& projectDirectory, const TemplateInfo& templateInfo,
                               bool isDelphi, bool isDialog) = 0;
  // After the last project: a driver that writes projects on other threads waits for them here.
  virtual void batchDone() {}
};

// Runs the whole sequence below the test root (which ends with a separator). A failed run is
// handled by the run itself; the sequence always goes on.
void RunBatchMode(const std::string& testRoot, BatchDriver& driver);

// The batch on a request of its own: the window's start-up values, its action lists filled from the
// catalog, and the same changes the window makes through its controls. With `writers`, each
// project is planned on the calling thread and written by one of that many worker threads while
// the next ones are planned (ProjectQueue); the platform's file calls then come from those
// threads as well. Without, each project is written before the next is planned.
class RequestBatchDriver final : public BatchDriver {
 public:
  RequestBatchDriver(ProjectRequest& request, Platform& platform, Host& host, const CodeTemplates& codeTemplates,
                     unsigned writers = 0);

  void setDualStream(bool on) override;
  void selectAllActions() override;
  void SetFrameworkForAutoBuild(const std::string& framework) override;
  void generateProject(const std::string& projectDirectory, const TemplateInfo& templateInfo,
                       bool isDelphi, bool isDialog) override;
  void batchDone() override;

 private:
  ProjectRequest& request_;
  Platform& platform_;
  Host& host_;
  const CodeTemplates& codeTemplates_;
  BatchMemory memory_;  // what the batch's runs share
  std::unique_ptr<ProjectQueue> writers_;  // after memory_: its workers use it until they stop
};

}  // namespace vlm
