// Save request... and Open request...: the window's choices as a request file in the JSON form that
// vlm-create generate --request reads, and back. A file the window cannot hold changes nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>
#include <QSignalBlocker>
#include <optional>

#include "window/CheckListAdapter.h"
#include "window/FileDialogs.h"
#include "window/ModalMessages.h"
#include "window/ProjectTemplatesMain.h"
#include "window/SettingsGrid.h"
#include "RequestError.h"
#include "RequestJson.h"
#include "actions/ActionCatalog.h"
#include "record/ProjectRecord.h"
#include "request/Startup.h"

namespace vlm {
namespace {

const QString kRequestFileFilter = QStringLiteral("Request files (*.json);;All files (*)");
const QString kSaveTitle = QStringLiteral("Save request");
const QString kOpenTitle = QStringLiteral("Open request");
const QString kProjectRecordFilter = QStringLiteral("Project records (*.vlmproject);;All files (*)");
const QString kOpenProjectTitle = QStringLiteral("Open project");

// Request strings hold UTF-8, which fromStdString decodes.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// The channel count edits take at most two characters.
constexpr int kChannelCountLength = 2;

// Gives a message for the first name FindAction does not know, and nothing for an empty list. The
// key is the request's JSON field name, so the user can find the entry in the file.
std::optional<QString> unknownAction(const std::vector<std::string>& names, const char* key) {
  for (const std::string& name : names) {
    if (FindAction(name) == nullptr) {
      return QStringLiteral("%1: \"%2\" is not an action of the catalog").arg(QLatin1String(key), qs(name));
    }
  }
  return std::nullopt;
}

// What in the request the window's controls cannot hold, or nothing.
std::optional<QString> whatTheWindowCannotHold(const ProjectRequest& request, const QComboBox& compilers,
                                               const QComboBox& categories) {
  // This is the same exact lookup applyRequest makes to select the compiler. Passing it here means
  // the index found there is not -1, which would leave the combo box without a selection.
  if (compilers.findText(qs(request.compiler), Qt::MatchExactly) < 0) {
    return QStringLiteral("compiler: \"%1\" is not one of the compiler list").arg(qs(request.compiler));
  }
  if (categories.findText(qs(request.pluginCategory), Qt::MatchExactly) < 0) {
    return QStringLiteral("pluginCategory: \"%1\" is not one of the category list")
        .arg(qs(request.pluginCategory));
  }
  // The counts are kept as text, so it is their length that is limited, not their value: "16"
  // passes, "128" is refused, and an empty count passes too. The length is taken after conversion
  // to QString, in characters rather than UTF-8 bytes.
  const std::pair<const char*, const std::string*> counts[] = {
      {"videoChannels", &request.videoChannels},
      {"inputChannels", &request.inputChannels},
      {"outputChannels", &request.outputChannels}};
  for (const auto& [key, count] : counts) {
    if (qs(*count).size() > kChannelCountLength) {
      return QStringLiteral("%1: \"%2\" is longer than two characters").arg(QLatin1String(key), qs(*count));
    }
  }
  if (request.instanceMode < 0 || request.instanceMode > 2) {
    return QStringLiteral("instanceMode: must be 0, 1 or 2");
  }
  // Checks run in a fixed order and stop at the first problem, so the user sees one message at a
  // time; hooked actions are looked at only when all local ones are known.
  if (auto problem = unknownAction(request.localActions, "localActions")) return problem;
  return unknownAction(request.hookedActions, "hookedActions");
}

}  // namespace

// Both file dialogs for requests start here. The last file saved or opened with success wins;
// before that, a project named Demo gives Demo.json in the home directory.
QString TForm1::requestFileStartPath() const {
  if (!lastRequestFile_.isEmpty()) return lastRequestFile_;
  return QDir::home().filePath(editProjectName_->text() + QStringLiteral(".json"));
}

void TForm1::ButtonSaveRequestClick() {
  QString path = chooseFile(this, FileChoice::Save, kSaveTitle, requestFileStartPath(), kRequestFileFilter);
  if (path.isEmpty()) return;
  // Only a name without a suffix is completed: "setup" becomes "setup.json", while "setup.txt" and
  // "setup.v2" stay as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
  saveRequestFile(path);
}

void TForm1::ButtonOpenRequestClick() {
  const QString path =
      chooseFile(this, FileChoice::Open, kOpenTitle, requestFileStartPath(), kRequestFileFilter);
  if (!path.isEmpty()) openRequestFile(path);
}

void TForm1::ButtonOpenProjectClick() {
  const QString path = chooseFile(this, FileChoice::Open, kOpenProjectTitle, editProjectDirectory_->text(),
                                  kProjectRecordFilter);
  if (!path.isEmpty()) openProjectRecord(path);
}

// Everything is read into a local request first, and applyRequest runs only after parsing and the
// window check have succeeded, so a refused project leaves the controls untouched.
// lastRequestFile_ is not set here, so the request dialogs do not start at the project record.
bool TForm1::openProjectRecord(const QString& path) {
  // Returns false in every case, so each failure below can report itself and leave the method in
  // one statement.
  const auto refuse = [&](const QString& why) {
    showModalMessage(this, QStringLiteral("The project %1 was not opened: %2").arg(path, why), kOpenProjectTitle);
    showStatus(QStringLiteral("Project not opened"));
    return false;
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
  const QByteArray bytes = file.readAll();
  ProjectRequest request = startupRequest(platform_);
  try {
    // The view borrows the buffer of bytes, which therefore has to stay alive while the record is
    // parsed. The record carries the request as JSON text, and applyRequestJson lays it over the
    // start-up values.
    const ProjectRecord record = parseProjectRecord(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    applyRequestJson(record.requestJson, request);
  } catch (const ProjectRecordError& error) {
    return refuse(QString::fromStdString(error.what()));
  } catch (const RequestError& error) {
    return refuse(QString::fromStdString(error.what()));
  }
  // The project is where its record is, wherever it was created.
  request.projectDirectory = QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdString();
  // This has to come before applyRequest, which sets the controls without checking that they can
  // take the values.
  if (const auto problem = whatTheWindowCannotHold(request, *comboBoxCompiler_, *comboBoxPluginCategory_)) {
    return refuse(*problem);
  }
  applyRequest(request);
  showStatus(QStringLiteral("Project opened from %1").arg(path));
  return true;
}

bool TForm1::saveRequestFile(const QString& path) {
  const std::string text = requestJsonText(readRequest());
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and puts it in place of the target only in commit. The
  // chain stops at the first failure, so a short write never reaches commit and the unfinished
  // data is dropped with the object.
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.write(text.data(), static_cast<qint64>(text.size())) ==
                         static_cast<qint64>(text.size()) &&
                     file.commit();
  if (!saved) {
    // The file that was there before is kept as it was.
    showModalMessage(this, QStringLiteral("The request could not be saved to %1: %2").arg(path, file.errorString()),
                     kSaveTitle);
    showStatus(QStringLiteral("Request not saved"));
    return false;
  }
  // Remembered only after a successful commit, so a failed save does not move the place where the
  // next dialog starts.
  lastRequestFile_ = path;
  showStatus(QStringLiteral("Request saved to %1").arg(path));
  return true;
}

// Follows the same order as openProjectRecord: read, parse over the start-up values, check against
// the window, and only then touch the controls. Unlike there, the project directory is taken from
// the request and not from the file's location.
bool TForm1::openRequestFile(const QString& path) {
  const auto refuse = [&](const QString& why) {
    showModalMessage(this, QStringLiteral("The request %1 was not opened: %2").arg(path, why), kOpenTitle);
    showStatus(QStringLiteral("Request not opened"));
    return false;
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
  const QByteArray bytes = file.readAll();
  // A key the file leaves out keeps its start-up value, as with vlm-create generate --request.
  ProjectRequest request = startupRequest(platform_);
  try {
    applyRequestJson(bytes.toStdString(), request);
  } catch (const RequestError& error) {
    return refuse(QString::fromStdString(error.what()));
  }
  if (const auto problem = whatTheWindowCannotHold(request, *comboBoxCompiler_, *comboBoxPluginCategory_)) {
    return refuse(*problem);
  }
  applyRequest(request);
  lastRequestFile_ = path;
  showStatus(QStringLiteral("Request opened from %1").arg(path));
  return true;
}

// Expects a request that whatTheWindowCannotHold has no objection to, or one read from this
// window. The signal blockers live in inner scopes, so each control reports changes again as soon
// as its own values are in.
void TForm1::applyRequest(const ProjectRequest& request) {
  {
    // Values set here are not choices typed by the user: no handler runs while they are set.
    const QSignalBlocker compilerBlocker(comboBoxCompiler_);
    comboBoxCompiler_->setCurrentIndex(comboBoxCompiler_->findText(qs(request.compiler), Qt::MatchExactly));
  }
  showDeviceValues(request);
  setTickedActions(*checkListBoxActions_, request.localActions);
  setTickedActions(*checkListBoxHookActions_, request.hookedActions);
  // A request without rows still leaves one blank row in each grid, because setGridRows keeps a
  // row to type into.
  valueListEditorDevice_->setGridRows(request.deviceSettingRows);
  valueListEditorChannels_->setGridRows(request.channelSettingRows);
  valueListEditorResolutions_->setGridRows(request.resolutionRows);
  {
    const QSignalBlocker pluginBlocker(checkBoxPluginProject_);
    const QSignalBlocker dialogBlocker(checkBoxPluginDialogProject_);
    checkBoxPluginProject_->setChecked(request.createPluginProject);
    checkBoxPluginDialogProject_->setChecked(request.createDialogProject);
  }
  // Names that differ from the start-up ones have been entered before: their marks go.
  const ProjectRequest startup;
  // The comparison is with a default-constructed request, not with the result of startupRequest. A
  // name equal to that default keeps the mark it has.
  if (request.projectName != startup.projectName) clearAttention(editProjectName_);
  if (request.pluginName != startup.pluginName) clearAttention(editHardwareSubType_);
  // Called by hand because the blocked check boxes have triggered no handler that could do it, and
  // only after both of them hold their new state.
  UpdateGenerateButton();
  SetFrameworkForAutoBuild(qs(request.guiFramework));
}

}  // namespace vlm
