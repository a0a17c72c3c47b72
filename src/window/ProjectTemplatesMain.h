#pragma once
// The main window of the project creator: the four tabs of inputs, the compiler and path
// read-outs, the log panel, the two project check boxes and the create button. The window holds the
// request in its controls; generation itself runs in the core on a request read from them.
#include <QStringList>
#include <QWidget>
#include <memory>

#include "base/Platform.h"
#include "codegen/CodeTemplates.h"
#include "request/ProjectRequest.h"
#include "request/SerialNumberFollower.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace vlm {

class FilteredActionList;
class FieldMarking;
class Host;
class SettingsGrid;
class UpDownEdit;

class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // Start-up runs here; with "createall" as the first argument after the program, the batch mode
  // runs too, and the window is then hidden with a close request posted to it.
  TForm1(Platform& platform, const QStringList& arguments, QWidget* parent = nullptr);
  ~TForm1() override;

  // Every control's current value, the ticked action rows and the grid rows included.
  ProjectRequest readRequest() const;

  bool batchModeRan() const { return batchModeRan_; }

  // The log and message services generation runs report to.
  Host& host() const;

  void appendLogLine(const QString& line);

  // Puts every value of the request into the controls, as if the user had entered them.
  void applyRequest(const ProjectRequest& request);

 public slots:
  void ButtonGeneratePluginProjectClick();
  void UpdateGenerateButton();
  void UpdateGuiFrameworkComboBox();
  void SetFrameworkForAutoBuild(const QString& framework);

  void comboBoxCompilerChange();
  void editProjectNameChange();
  void editProjectNameKeyUp();
  void editHardwareSubTypeKeyUp();
  void CheckBoxPluginProjectClick();
  void CheckBoxPluginDialogProjectClick();

  void Button1Click();
  void Button2Click();
  QString BrowseForFolder(const QString& title, const QString& initialFolder);

  void ButtonSelectActionsClick();
  void ButtonUnselectClick();
  void ButtonSelectHookActionsClick();
  void UnselectHookActionsClick();

  void ValueListEditorDeviceKeyUp(vlm::SettingsGrid* grid, int keyCode);
  void ValueListEditorDeviceClick(vlm::SettingsGrid* grid);

  void editActionFilterChange();
  void editSerialNumberEdited();
  void ButtonSaveRequestClick();
  void ButtonOpenRequestClick();
  void ButtonOpenProjectClick();
  // Marks every control whose value the request validation finds a problem in.
  void markInvalidFields();

 signals:
  // The window has accepted a close request (the program ends with it).
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class WindowHost;
  class WindowBatchDriver;

  QWidget* buildCompilerSettingsPage();
  QWidget* buildActionSupportPage();
  QWidget* buildDefaultSettingsPage();
  QWidget* buildResolutionsPage();
  QWidget* buildBottomPanel();
  void connectHandlers();
  void FormCreate(const QStringList& arguments);
  void runBatchMode();
  void clearAttention(QLineEdit* edit);
  void showValueType(SettingsGrid* grid);
  // Puts the request's names, directories, device properties and instance mode into their
  // controls (at start-up and when a request is opened); the serial field follows from them.
  void showDeviceValues(const ProjectRequest& request);
  QWidget* actionFilterRow(QWidget* parent);
  QString requestFileStartPath() const;
  bool saveRequestFile(const QString& path);
  bool openRequestFile(const QString& path);
  // Fills the window from a project record; the project directory is the record's directory.
  bool openProjectRecord(const QString& path);
  void showStatus(const QString& text);
  bool refuseInvalidRequest(const ProjectRequest& request);
  void connectFieldMarking();

  Platform& platform_;
  std::unique_ptr<WindowHost> host_;
  std::unique_ptr<FieldMarking> fieldMarking_;
  CodeTemplates codeTemplates_;
  bool batchModeRan_ = false;
  SerialNumberFollower serialFollower_;
  QString lastRequestFile_;

  QTabWidget* tabs_ = nullptr;
  // Compiler Settings
  QComboBox* comboBoxCompiler_ = nullptr;
  QLabel* labelGuiFramework_ = nullptr;
  QComboBox* comboBoxGuiFramework_ = nullptr;
  QLabel* labelGuiFrameworkDescription_ = nullptr;
  QLineEdit* editProjectName_ = nullptr;
  QLineEdit* editProjectDirectory_ = nullptr;
  QLineEdit* editPluginDestinationDir_ = nullptr;
  QPushButton* button1_ = nullptr;
  QPushButton* button2_ = nullptr;
  QLineEdit* editHardwareSubType_ = nullptr;
  QLineEdit* editSerialNumber_ = nullptr;
  QComboBox* comboBoxPluginCategory_ = nullptr;
  QLineEdit* editPluginDescription_ = nullptr;
  UpDownEdit* videoChannels_ = nullptr;
  UpDownEdit* inputChannels_ = nullptr;
  UpDownEdit* outputChannels_ = nullptr;
  QCheckBox* checkBoxDualStream_ = nullptr;
  QLabel* labelInstanceMode_ = nullptr;
  QComboBox* comboBoxInstanceMode_ = nullptr;
  // Action Support
  QListWidget* checkListBoxActions_ = nullptr;
  QListWidget* checkListBoxHookActions_ = nullptr;
  QPushButton* buttonSelectActions_ = nullptr;
  QPushButton* buttonUnselect_ = nullptr;
  QPushButton* buttonSelectHookActions_ = nullptr;
  QPushButton* unselectHookActions_ = nullptr;
  QLineEdit* editActionFilter_ = nullptr;
  QLabel* labelActionsTicked_ = nullptr;
  QLabel* labelHookActionsTicked_ = nullptr;
  FilteredActionList* localActions_ = nullptr;
  FilteredActionList* hookedActions_ = nullptr;
  // DefaultSettings, Supported Resolutions
  SettingsGrid* valueListEditorDevice_ = nullptr;
  SettingsGrid* valueListEditorChannels_ = nullptr;
  SettingsGrid* valueListEditorResolutions_ = nullptr;
  QLineEdit* editValueType_ = nullptr;
  // Below the tabs
  QLabel* labelCompilerReadout_ = nullptr;
  QLabel* labelPathReadout_ = nullptr;
  QPlainTextEdit* memoLog_ = nullptr;
  QCheckBox* checkBoxPluginProject_ = nullptr;
  QCheckBox* checkBoxPluginDialogProject_ = nullptr;
  QPushButton* buttonGeneratePluginProject_ = nullptr;
  QPushButton* buttonSaveRequest_ = nullptr;
  QPushButton* buttonOpenRequest_ = nullptr;
  QPushButton* buttonOpenProject_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
};

}  // namespace vlm
