/*
 * Turns one SDK template directory into a project directory, entry by entry: each entry gets its
 * new name and is then filled in as text, copied byte for byte or skipped. GenerateTemplate builds
 * a TemplateWalk for a single call, and run() sets the SDK location, project name and GUID before
 * the loop, because the entry methods read them. Text files go through fillTextFile, which decodes
 * the bytes, applies the transform it was handed and encodes the result. A text file that fails
 * ends the walk, while a failed byte copy is only logged.
 */
#include "templates/TemplateGenerator.h"

#include <functional>
#include <utility>
#include <vector>

#include "base/CodePage.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "codegen/MainSource.h"
#include "templates/FileKindEscaping.h"
#include "templates/FileSubstitution.h"
#include "templates/Messages.h"

namespace vlm {
namespace {

constexpr std::string_view kUserConfigMarker = "_UserConfig_";
constexpr std::string_view kSdkBelowProjects = R"(Media\VlmMediaAPI\SDK\VlmRecPluginSDK)";

// Where the SDK's template trees are and where the host's programs are.
struct SdkLocation {
  std::string sdkRoot;
  std::string hostBinDir;
};

// A non-empty VlmProjects decides both paths. Otherwise they are derived from where the program
// lies: with the program directory D:\Kit\Sdk\Tools the root is D:\Kit\Sdk and the host's programs
// are in D:\Kit\Bin.
SdkLocation locateSdk(const Platform& platform) {
  const std::string projects = variableWithoutTrailingSeparator(platform, "VlmProjects");
  if (!projects.empty()) {
    return {joinPath(projects, nativePath(kSdkBelowProjects)),
            variableWithoutTrailingSeparator(platform, "VLMBINPATH") + kPathSeparator};
  }
  const std::string sdkRoot = parentPath(platform.programDirectory());
  return {sdkRoot, normalizePath(joinPath(sdkRoot, nativePath(R"(..\Bin)")))};
}

// The part of a name before its first "."; a name without "." has none.
std::string_view baseNameOf(std::string_view name) {
  // The first dot counts, not the last, so "Sample.vcxproj.filters" gives "Sample". A name such as
  // ".config" gives an empty base.
  const std::size_t dot = name.find('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
}

// The test for an empty base keeps names without a dot, or with a leading one, from matching a
// template whose projectBaseName is empty.
bool isProjectNamed(std::string_view name, const TemplateInfo& info) {
  const std::string_view base = baseNameOf(name);
  return !base.empty() && equalsIgnoreAsciiCase(base, info.projectBaseName);
}

bool isMainSource(std::string_view name, const TemplateInfo& info) {
  return equalsIgnoreAsciiCase(name, info.mainSourceFile);
}

// Source-control bindings of a dialog template are not part of a new project.
bool isSkippedDialogEntry(std::string_view name) {
  // The length test must come first: for a shorter name size() - 4 would wrap around and substr
  // would throw.
  return name.size() >= 4 && name.substr(name.size() - 4) == ".scc";
}

// Everything one call of GenerateTemplate works with.
class TemplateWalk {
 public:
  TemplateWalk(const GenerationContext& context, std::string projectDirectory,
               const TemplateInfo& info, bool isDelphi, bool isDialog)
      : context_(context), projectDirectory_(std::move(projectDirectory)), info_(info),
        isDelphi_(isDelphi), isDialog_(isDialog) {}

  void run();

 private:
  std::string newNameOf(const std::string& name) const;
  // Each treatment returns false when a template file could not be read or a target not written.
  bool treatEntry(const std::string& name);
  bool writeMainSource(const std::string& name, const std::string& newName);
  bool writeProjectFile(const std::string& name, const std::string& newName);
  bool writeDialogFile(const std::string& name, const std::string& newName);
  void copyEntry(const std::string& name);
  bool fillTextFile(const std::string& name, const std::string& newName,
                    const std::function<std::string(std::string)>& transform);
  SubstitutionValues substitutionValues() const;

  // context_ and info_ are references, so the caller's objects must outlive the walk.
  const GenerationContext& context_;
  std::string projectDirectory_;
  const TemplateInfo& info_;
  bool isDelphi_;
  bool isDialog_;
  // The members from here on stay empty until run() fills them.
  SdkLocation sdk_;
  std::string templateDir_;
  std::string projectNameInUse_;
  std::string projectGuid_;  // one per generated project, the same in all its files
};

void TemplateWalk::run() {
  Platform& platform = context_.platform;
  Host& host = context_.host;
  const std::string sdkPathVariable = variableWithoutTrailingSeparator(platform, "VLMSDKPATH");
  // The message appears only when both variables are empty, and it does not end the run: locateSdk
  // then falls back to the program directory.
  if (sdkPathVariable.empty() && variableWithoutTrailingSeparator(platform, "VlmProjects").empty()) {
    host.showMessage(std::string(kSdkNotInstalledText), std::string(kProgramCaption));
  }
  host.appendLog("SDK Path: " + sdkPathVariable);
  host.appendLog("");

  sdk_ = locateSdk(platform);
  templateDir_ = joinPath(sdk_.sdkRoot, nativePath(info_.templateSubdir));
  // A request for "Demo" yields "DemoDialog" for the dialog project, so its renamed files differ
  // from those of the main project.
  projectNameInUse_ = context_.request.projectName + (isDialog_ ? "Dialog" : "");
  projectGuid_ = platform.newGuid();

  host.appendLog("Creating directory " + projectDirectory_);
  // A missing template directory is reported, but the project directory is still created and the
  // listing still attempted.
  if (!platform.directoryExists(templateDir_)) {
    host.showMessage(templateDirectoryMissingText(templateDir_),
                     std::string(kTemplateDirectoryMissingCaption));
  }
  ForceProjectDirectory(platform, projectDirectory_);

  const std::vector<std::string> entries = platform.listDirectory(templateDir_);
  for (const std::string& name : entries) {
    // The first failure stops the loop; files written before it stay in the project directory.
    if (!treatEntry(name)) {
      host.appendLog(std::string(kErrorLinePrefix) + projectDirectory_);
      return;
    }
  }
}

std::string TemplateWalk::newNameOf(const std::string& name) const {
  std::string newName = name;
  // A match implies that the name has a dot, so find cannot return npos here. Everything from the
  // first dot is kept: for the project "Demo", "Sample.vcxproj.filters" becomes
  // "Demo.vcxproj.filters".
  if (isProjectNamed(name, info_)) newName = projectNameInUse_ + name.substr(name.find('.'));
  if (containsIgnoreAsciiCase(newName, kUserConfigMarker)) {
    // Only the marker in exactly this spelling is replaced; the name is asked for each time.
    std::string replaced;
    std::size_t pos = 0;
    // The search resumes behind the marker in newName, so inserted text is never searched again.
    // With computer PC1 and user dev, "Demo._UserConfig_.user" becomes "Demo.PC1.dev.user".
    for (std::size_t hit; (hit = newName.find(kUserConfigMarker, pos)) != std::string::npos;
         pos = hit + kUserConfigMarker.size()) {
      replaced += newName.substr(pos, hit - pos);
      replaced += GetUserConfigName(context_.platform, context_.host);
    }
    // Adds the rest after the last marker. Without an exact hit pos is still 0 and the name stays
    // as it was.
    newName = replaced + newName.substr(pos);
  }
  return newName;
}

bool TemplateWalk::treatEntry(const std::string& name) {
  const std::string newName = newNameOf(name);
  if (isDialog_) {
    if (isProjectNamed(name, info_)) return writeProjectFile(name, newName);
    if (isSkippedDialogEntry(name)) return true;
    return writeDialogFile(name, newName);
  }
  // The main source is tested first because its name may also carry the project's base name, and
  // it would then be treated as a project file.
  if (isMainSource(name, info_)) return writeMainSource(name, newName);
  if (isProjectNamed(name, info_)) return writeProjectFile(name, newName);
  copyEntry(name);  // a byte copy keeps the template's name
  return true;
}

bool TemplateWalk::writeMainSource(const std::string& name, const std::string& newName) {
  return fillTextFile(name, newName, [this](std::string text) {
    return GenerateMainSource(std::move(text), context_.request, isDelphi_,
                              context_.codeTemplates);
  });
}

bool TemplateWalk::writeProjectFile(const std::string& name, const std::string& newName) {
  const SubstitutionValues values = substitutionValues();
  // Capturing by reference is sound because fillTextFile calls the transform before it returns.
  return fillTextFile(name, newName, [&values, &newName](std::string text) {
    // The kind depends on the decoded text as well as the new name, so it is found here, before
    // the text is moved away.
    const FileKind kind = fileKindOf(newName, text);
    return fillProjectFile(std::move(text), escapedForFileKind(values, kind));
  });
}

bool TemplateWalk::writeDialogFile(const std::string& name, const std::string& newName) {
  const SubstitutionValues values = substitutionValues();
  return fillTextFile(name, newName, [&values, &newName](std::string text) {
    const FileKind kind = fileKindOf(newName, text);
    return fillDialogFile(std::move(text), escapedForFileKind(values, kind));
  });
}

void TemplateWalk::copyEntry(const std::string& name) {
  const std::string target = joinPath(projectDirectory_, name);
  context_.host.appendLog("Creating file " + target);
  if (!context_.platform.copyFile(joinPath(templateDir_, name), target)) {
    // A copy that failed is reported, and the walk goes on with the next entry.
    context_.host.appendLog(std::string(kErrorLinePrefix) + target);
  }
}

// Reads under the template's name and writes under the new one. The transform sees decoded text,
// never the raw bytes.
bool TemplateWalk::fillTextFile(const std::string& name, const std::string& newName,
                                const std::function<std::string(std::string)>& transform) {
  const std::string target = joinPath(projectDirectory_, newName);
  context_.host.appendLog("Creating file " + target);
  std::optional<std::string> bytes = context_.platform.readFile(joinPath(templateDir_, name));
  // Only a missing value counts as a failed read; an empty string still passes through the
  // transform and is written.
  if (!bytes) return false;
  return context_.platform.writeFile(target, encodeAnsi(transform(decodeAnsi(std::move(*bytes)))));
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
  return values;
}

// "C:" for a drive path, "\\server\share" for a network path, empty otherwise.
std::string drivePart(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  // In "\\srv\share\a" the separators after the first two are at 5 and 11, so the result is
  // "\\srv\share". A path that ends at the server or share is returned whole.
  if (path.size() >= 2 && isPathSeparator(path[0]) && isPathSeparator(path[1])) {
    std::size_t server = path.find_first_of("/\\", 2);
    if (server == std::string::npos) return path;
    std::size_t share = path.find_first_of("/\\", server + 1);
    return share == std::string::npos ? path : path.substr(0, share);
  }
  return "";
}

}  // namespace

void GenerateTemplate(const GenerationContext& context, const std::string& projectDirectory,
                      const TemplateInfo& templateInfo, bool isDelphi, bool isDialog) {
  // The temporary lives until run() returns, so the references it holds to the arguments stay
  // valid.
  TemplateWalk(context, projectDirectory, templateInfo, isDelphi, isDialog).run();
}

void ForceProjectDirectory(Platform& platform, const std::string& path) {
  const std::string drive = drivePart(path);
  // Filled deepest first: if only C:\Work exists, C:\Work\New\Demo gives Demo's path, then New's.
  // Stopping at the drive part keeps a drive or network share from being created.
  std::vector<std::string> chain;
  // Only the missing part of the path is created, from the deepest directory that exists down.
  for (std::string current = path; !current.empty() && current != drive && !platform.directoryExists(current);
       current = parentPath(current)) {
    chain.push_back(current);
  }
  // Walks backwards so that each parent is created before its child.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) platform.createDirectory(*it);
}

std::string GetUserConfigName(const Platform& platform, Host& host) {
  const std::optional<std::string> user = platform.userName();
  const std::optional<std::string> computer = platform.computerName();
  // A missing name is reported but still gives a result: computer PC1 without a user yields
  // "PC1.".
  if (!user || !computer) host.showMessage(std::string(kLocalNameText), std::string(kProgramCaption));
  return computer.value_or("") + "." + user.value_or("");
}

}  // namespace vlm
