#include "templates/TemplateGenerator.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "base/CodePage.h"
#include "base/Paths.h"
#include "base/StagingFileName.h"
#include "base/Text.h"
#include "codegen/DialogSettingsCode.h"
#include "codegen/MainSource.h"
#include "codegen/NewSettingsCode.h"
#include "request/WindowsFileNames.h"
#include "templates/FileKindEscaping.h"
#include "templates/FileSubstitution.h"
#include "templates/Messages.h"
#include "templates/NewProjectDirectory.h"
#include "templates/SdkLocation.h"
#include "update/PlanUpdate.h"

namespace vlm {
namespace {

constexpr std::string_view kUserConfigMarker = "_UserConfig_";

// The part of a name before its first "."; a name without "." has none.
std::string_view baseNameOf(std::string_view name) {
  const std::size_t dot = name.find('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
}

bool isProjectNamed(std::string_view name, const TemplateInfo& info) {
  const std::string_view base = baseNameOf(name);
  return !base.empty() && equalsIgnoreAsciiCase(base, info.projectBaseName);
}

bool isMainSource(std::string_view name, const TemplateInfo& info) {
  return equalsIgnoreAsciiCase(name, info.mainSourceFile);
}

// Source-control bindings of a dialog template are not part of a new project.
bool isSkippedDialogEntry(std::string_view name) {
  return name.size() >= 4 && name.substr(name.size() - 4) == ".scc";
}

// The log line of a file the run creates.
std::string creatingFileLine(const std::string& target) {
  std::string line;
  line.reserve(kCreatingFilePrefix.size() + target.size());
  line += kCreatingFilePrefix;
  line += target;
  return line;
}

// Turns what a planning walk says to its host into steps of the plan.
class StepRecorder final : public Host {
 public:
  explicit StepRecorder(std::vector<PlanStep>& steps) : steps_(steps) {}
  void appendLog(const std::string& line) override { log(line); }
  // appendLog of a line made for it, which the step takes over.
  void log(std::string line) { steps_.push_back({PlanStep::Kind::LogLine, std::move(line), {}}); }
  void showMessage(const std::string& text, const std::string& caption) override {
    steps_.push_back({PlanStep::Kind::Message, text, caption});
  }
  void reportBesideLog(const std::string& line) override { steps_.push_back({PlanStep::Kind::Aside, line, {}}); }

 private:
  std::vector<PlanStep>& steps_;
};

// A name as part of a file name: path separators, the characters Windows forbids and control
// characters become "_", so that a user or computer name never leads out of the project directory.
std::string asFileNamePart(std::string name) {
  std::replace_if(name.begin(), name.end(), isForbiddenInWindowsFileNames, '_');
  return name;
}

// Everything one call of PlanTemplate works with. The walk only decides; nothing is written.
class TemplateWalk {
 public:
  TemplateWalk(const GenerationContext& context, std::string projectDirectory,
               const TemplateInfo& info, bool isDelphi, bool isDialog, ProjectGuidChoice guid)
      : context_(context), info_(info), isDelphi_(isDelphi), isDialog_(isDialog),
        guidChoice_(std::move(guid)), recorder_(plan_.steps) {
    plan_.projectDirectory = std::move(projectDirectory);
  }

  TemplateRunPlan run();

 private:
  std::string newNameOf(const std::string& name);
  // Each treatment returns false when the run ends there (a template file that cannot be read,
  // a text that would grow too large).
  bool treatEntry(const std::string& name);
  bool writeMainSource(const std::string& name, const std::string& newName);
  // A project-named file (`isProjectFile`) or another file of a dialog project, filled.
  bool writeFilledFile(const std::string& name, const std::string& newName, bool isProjectFile);
  void copyEntry(const std::string& name);
  // Writes what `transform` makes of the template file's bytes: the new file's bytes, in pieces.
  bool fillTextFile(const std::string& name, const std::string& newName,
                    const std::function<TextPieces(std::string_view)>& transform);
  SubstitutionValues substitutionValues() const;
  std::vector<DialogBlock> dialogBlocks() const;
  std::string chooseProjectGuid(const std::vector<std::string>& entries);
  // The bytes of a template file, read once (the GUID's choice reads the project files first),
  // from the system or from what the batch read already; nothing when it cannot be read.
  const std::string* readTemplate(const std::string& name);

  const GenerationContext& context_;
  const TemplateInfo& info_;
  bool isDelphi_;
  bool isDialog_;
  ProjectGuidChoice guidChoice_;
  TemplateRunPlan plan_;
  StepRecorder recorder_;
  SdkLocation sdk_;
  std::string templateDir_;
  std::string projectNameInUse_;
  std::string projectGuid_;  // one per generated project, the same in all its files
  ValuesByFileKind values_;  // what the project and dialog files are filled with, made once
  std::map<std::string, std::string> templatesRead_;  // read by this walk, outside a batch
};

TemplateRunPlan TemplateWalk::run() {
  const Platform& platform = context_.platform;
  const std::string& projectDirectory = plan_.projectDirectory;
  const std::string sdkPathVariable = variableWithoutTrailingSeparator(platform, "VLMSDKPATH");
  if (sdkPathVariable.empty() && variableWithoutTrailingSeparator(platform, "VlmProjects").empty()) {
    recorder_.showMessage(std::string(kSdkNotInstalledText), std::string(kProgramCaption));
  }
  recorder_.appendLog("SDK Path: " + sdkPathVariable);
  recorder_.appendLog("");

  sdk_ = locateSdk(platform);
  templateDir_ = joinPath(sdk_.sdkRoot, nativePath(info_.templateSubdir));
  projectNameInUse_ = context_.request.projectName + (isDialog_ ? "Dialog" : "");

  recorder_.appendLog("Creating directory " + projectDirectory);
  if (!platform.directoryExists(templateDir_)) {
    recorder_.showMessage(templateDirectoryMissingText(templateDir_),
                          std::string(kTemplateDirectoryMissingCaption));
  }
  plan_.steps.push_back({PlanStep::Kind::ForceDirectory, projectDirectory, {}});

  std::vector<std::string> listed;
  const std::vector<std::string>& entries = context_.batch
                                                ? context_.batch->templates.listDirectory(platform, templateDir_)
                                                : (listed = platform.listDirectory(templateDir_));
  plan_.steps.reserve(plan_.steps.size() + 2 * entries.size() + 1);  // a log line and a file each
  projectGuid_ = chooseProjectGuid(entries);
  plan_.projectGuid = projectGuid_;
  values_ = ValuesByFileKind(substitutionValues());
  for (const std::string& name : entries) {
    if (!treatEntry(name)) {
      plan_.steps.push_back({PlanStep::Kind::EndWithError, {}, {}});
      break;
    }
  }
  return std::move(plan_);
}

std::string TemplateWalk::chooseProjectGuid(const std::vector<std::string>& entries) {
  if (guidChoice_.recorded) return *guidChoice_.recorded;
  const Platform& platform = context_.platform;
  for (const std::string& name : entries) {
    // The GUID lives in the project file itself, never in a per-user file.
    if (!isProjectNamed(name, info_) || containsIgnoreAsciiCase(name, kUserConfigMarker)) continue;
    // Only a file whose template places the GUID can hold one (not the main source, say).
    const std::string* templateText = readTemplate(name);
    if (templateText == nullptr || templateText->find(kProjectGuidPlaceholder) == std::string::npos) continue;
    const std::string target = joinPath(plan_.projectDirectory, projectNameInUse_ + name.substr(name.find('.')));
    const std::optional<std::string> existing = platform.readFile(target);
    if (!existing) continue;
    if (auto held = guidHeldAtPlaceholder(*templateText, *existing)) return *held;
  }
  return guidChoice_.fallback;
}

const std::string* TemplateWalk::readTemplate(const std::string& name) {
  const std::string path = joinPath(templateDir_, name);
  if (context_.batch) return context_.batch->templates.readFile(context_.platform, path);
  if (const auto read = templatesRead_.find(name); read != templatesRead_.end()) return &read->second;
  std::optional<std::string> bytes = context_.platform.readFile(path);
  if (!bytes) return nullptr;
  return &templatesRead_.emplace(name, std::move(*bytes)).first->second;
}

std::string TemplateWalk::newNameOf(const std::string& name) {
  std::string newName = name;
  if (isProjectNamed(name, info_)) newName = projectNameInUse_ + name.substr(name.find('.'));
  if (containsIgnoreAsciiCase(newName, kUserConfigMarker)) {
    // Only the marker in exactly this spelling is replaced; the name is asked for each time.
    std::string replaced;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = newName.find(kUserConfigMarker, pos)) != std::string::npos;
         pos = hit + kUserConfigMarker.size()) {
      replaced += newName.substr(pos, hit - pos);
      replaced += GetUserConfigName(context_.platform, recorder_);
    }
    newName = replaced + newName.substr(pos);
  }
  return newName;
}

bool TemplateWalk::treatEntry(const std::string& name) {
  const std::string newName = newNameOf(name);
  if (isDialog_) {
    if (isProjectNamed(name, info_)) return writeFilledFile(name, newName, true);
    if (isSkippedDialogEntry(name)) return true;
    return writeFilledFile(name, newName, false);
  }
  if (isMainSource(name, info_)) return writeMainSource(name, newName);
  if (isProjectNamed(name, info_)) return writeFilledFile(name, newName, true);
  copyEntry(name);  // a byte copy keeps the template's name
  return true;
}

bool TemplateWalk::writeMainSource(const std::string& name, const std::string& newName) {
  return fillTextFile(name, newName, [this](std::string_view bytes) {
    return GenerateMainSourcePieces(decodeAnsi(std::string(bytes)), context_.request, isDelphi_,
                                    context_.codeTemplates)
        .encodedAnsi();
  });
}

bool TemplateWalk::writeFilledFile(const std::string& name, const std::string& newName, bool isProjectFile) {
  // Filled in the code page's bytes: only the values are encoded, the template's bytes stay.
  return fillTextFile(name, newName, [this, &newName, isProjectFile](std::string_view bytes) {
    return TextPieces(
        fillForFileKind(bytes, values_, fileKindOf(newName, bytes), isProjectFile));
  });
}

void TemplateWalk::copyEntry(const std::string& name) {
  const std::string target = joinPath(plan_.projectDirectory, name);
  recorder_.log(creatingFileLine(target));
  std::string from = joinPath(templateDir_, name);
  // A batch copies each template file from what it read once.
  std::shared_ptr<const FileToCopy> copied;
  if (context_.batch) copied = context_.batch->templates.readFileToCopy(context_.platform, from);
  plan_.steps.push_back({PlanStep::Kind::CopyFile, target, std::move(from), {}, std::move(copied)});
}

bool TemplateWalk::fillTextFile(const std::string& name, const std::string& newName,
                                const std::function<TextPieces(std::string_view)>& transform) {
  const std::string target = joinPath(plan_.projectDirectory, newName);
  recorder_.log(creatingFileLine(target));
  const std::string* bytes = readTemplate(name);
  if (bytes == nullptr) return false;
  try {
    TextPieces text = transform(*bytes);
    checkGeneratedSize(text.size());
    plan_.steps.push_back({PlanStep::Kind::WriteFile, target, {}, std::move(text)});
  } catch (const GeneratedTextTooLarge& tooLarge) {
    plan_.refusal = "cannot write " + target + ": " + tooLarge.what() + "; nothing is written";
    return false;
  }
  return true;
}

SubstitutionValues TemplateWalk::substitutionValues() const {
  const ProjectRequest& request = context_.request;
  SubstitutionValues values;
  values.projectNameInUse = projectNameInUse_;
  values.projectName = request.projectName;
  values.pluginDestinationDir = request.pluginDestinationDir;
  values.serialNumber = request.serialNumber;
  values.guiFramework = request.guiFramework;
  values.sdkRoot = sdk_.sdkRoot;
  values.hostBinDir = sdk_.hostBinDir;
  values.projectsVariableSet = !trimControl(variableWithoutTrailingSeparator(context_.platform, "VlmProjects")).empty();
  values.anyLocalAction = !request.localActions.empty();
  values.isDelphi = isDelphi_;
  values.isDialog = isDialog_;
  values.templateInfo = info_;
  values.projectGuid = projectGuid_;
  if (isDialog_) values.dialogBlocks = dialogBlocks();
  return values;
}

// The dialog parts of the template's framework: the framework of the compiler target whose dialog
// template this is.
std::vector<DialogBlock> TemplateWalk::dialogBlocks() const {
  for (const CompilerTarget& target : compilerTargets()) {
    if (target.dialogTemplate.templateSubdir != info_.templateSubdir) continue;
    if (const auto framework = dialogFrameworkFor(target.framework, isDelphi_)) {
      return GetDialogSettingsBlocks(*framework, DeclaredSettings(context_.request));
    }
  }
  return {};
}

}  // namespace

TemplateRunPlan PlanTemplate(const GenerationContext& context, const std::string& projectDirectory,
                             const TemplateInfo& templateInfo, bool isDelphi, bool isDialog,
                             const std::optional<ProjectGuidChoice>& guid) {
  ProjectGuidChoice choice = guid.value_or(ProjectGuidChoice{std::nullopt, {}});
  if (!guid) choice.fallback = context.platform.newGuid();
  return TemplateWalk(context, projectDirectory, templateInfo, isDelphi, isDialog, std::move(choice)).run();
}

void GenerateTemplate(const GenerationContext& context, const std::string& projectDirectory,
                      const TemplateInfo& templateInfo, bool isDelphi, bool isDialog) {
  WritePlannedProject(PlanTemplate(context, projectDirectory, templateInfo, isDelphi, isDialog), context.platform,
                      context.host, context.batch ? &context.batch->clearedDirectories : nullptr);
}

void WritePlannedProject(TemplateRunPlan plan, Platform& platform, Host& host, ClearedDirectories* cleared) {
  if (plan.refusal) {  // nothing written, not even the directory
    host.reportBesideLog(*plan.refusal);
    host.appendLog(std::string(kErrorLinePrefix) + plan.projectDirectory);
    return;
  }
  // A new project directory appears whole, or not at all.
  if (createProjectDirectoryWhole(plan, platform, host, cleared)) return;
  const auto hold = holdProjectDirectory(platform, host, plan.projectDirectory);
  skipFilesUpToDate(plan, platform);
  CarryOutPlan(plan, platform, host);
}

std::unique_ptr<DirectoryHold> holdProjectDirectory(Platform& platform, Host& host,
                                                    const std::string& projectDirectory) {
  ForceProjectDirectory(platform, projectDirectory);
  std::unique_ptr<DirectoryHold> hold = platform.holdDirectory(projectDirectory, false);
  if (!hold) {
    host.reportBesideLog("waiting for another run that writes into " + projectDirectory);
    hold = platform.holdDirectory(projectDirectory, true);
  }
  if (hold->holds()) removeStagingLeftovers(platform, projectDirectory, &Platform::removeLeftoverFile);
  return hold;
}

std::string GetUserConfigName(const Platform& platform, Host& host) {
  const std::optional<std::string> user = platform.userName();
  // The Visual C++ IDEs name the file after the user's domain (USERDOMAIN), which is the
  // computer's name where the computer is in no domain
  std::optional<std::string> computer = platform.environmentVariable("USERDOMAIN");
  if (!computer || isBlank(*computer)) computer = platform.computerName();
  if (!user || !computer) host.showMessage(std::string(kLocalNameText), std::string(kProgramCaption));
  return asFileNamePart(computer.value_or("")) + "." + asFileNamePart(user.value_or(""));
}

}  // namespace vlm
