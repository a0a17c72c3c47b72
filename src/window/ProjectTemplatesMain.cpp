/*
 * Builds the project creator's window, fills it and turns the state of its controls into a
 * ProjectRequest for checking and generation. The constructor builds the pages, connects the
 * signals and then lets FormCreate fill the controls; filling already fires signals whose handlers
 * read the whole window, so every control must exist by then. readRequest is the shared way out of
 * the controls: captions, field marking, the create button and the batch driver each take a new
 * request from it. Generation reports back through WindowHost. With the batch argument the same
 * controls are driven without a user, and the window then closes itself.
 */
#include "window/ProjectTemplatesMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "window/AttentionColour.h"
#include "window/BrowseStartFolder.h"
#include "window/CheckListAdapter.h"
#include "window/CreateOutcome.h"
#include "window/EqualWidths.h"
#include "window/FieldMarking.h"
#include "window/FilteredActionList.h"
#include "window/GridRowButtons.h"
#include "window/ModalMessages.h"
#include "window/ProblemReport.h"
#include "window/UpdateQuestion.h"
#include "window/SettingsGrid.h"
#include "window/UpDownEdit.h"
#include "actions/ActionCheckList.h"
#include "base/Host.h"
#include "codegen/DefaultSettings.h"
#include "request/BatchMode.h"
#include "request/ControlState.h"
#include "request/CreateCommand.h"
#include "RequestJson.h"
#include "request/GridRules.h"
#include "request/Startup.h"
#include "templates/CompilerTargets.h"
#include "templates/TemplateGenerator.h"

namespace vlm {
namespace {

// Serves as the window title, as the caption of the problem box, and for messages that come
// without a caption.
const QString kWindowCaption = QStringLiteral("Velmorand Recording Plugin SDK Project Creator");
const QString kBrowseProjectDirectoryTitle = QStringLiteral("New project directory");
const QString kBrowseDestinationTitle = QStringLiteral("DLL destination directory");
// FormCreate compares this with the element at index 1 of the arguments, letter case included.
const QString kBatchArgument = QStringLiteral("createall");

// The instance modes in the order of the request's numbers (0, 1, 2), each with what it means.
const std::pair<QString, QString> kInstanceModes[] = {
    {QStringLiteral("Single Instance"),
     QStringLiteral("the host creates one device of this plugin.")},
    {QStringLiteral("Allow Multiple Instances"),
     QStringLiteral("the host may create further devices of this plugin, each with a serial number "
                    "of its own;\na C++ plugin gets the callback through which the host registers "
                    "each further device\n(MultipleInstancesCallback, or "
                    "MultipleInstancesDualStreamDeviceCallback with dual stream).")},
    {QStringLiteral("Multiple Instances with Callback"),
     QStringLiteral("as Allow Multiple Instances: the same generated code, the callback included.")},
};

// Both directions go through UTF-8, so names and paths with letters outside ASCII come back
// unchanged from a trip between the controls and a request.
QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }

// A button caption shows every "&" of the name instead of taking it as a shortcut mark.
QString asCaption(const std::string& text) {
  // "R&D" becomes "R&&D", which Qt draws as "R&D"; left single, the mark would vanish and
  // underline the D.
  return qs(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A directory shown from its beginning.
void setDirectoryText(QLineEdit* edit, const QString& directory) {
  // setText leaves the cursor at the end, which scrolls a long path so that its beginning is out
  // of sight. Moving the cursor to 0 afterwards brings the beginning back; the other order would
  // have no effect.
  edit->setText(directory);
  edit->setCursorPosition(0);
}

// The object name is what findChild and style sheets know a widget by, so changing one breaks
// whatever looks the widget up by that name.
QLineEdit* namedEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// A list to choose from; nothing can be typed into it.
QComboBox* namedCombo(const char* name, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  return combo;
}

QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The start text is passed with its length, so it need not end in a null character. Plain text
// format matters because a label otherwise guesses: a path or name that looks like markup would be
// rendered as such. The text can be selected with the mouse for copying.
QLabel* readout(const char* name, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(kReadoutBeforeUpdate.data(),
                                               static_cast<int>(kReadoutBeforeUpdate.size())),
                           parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// An edit with its "Browse path" button.
QWidget* withBrowseButton(QLineEdit* edit, QPushButton* button, QWidget* parent) {
  // The edit and the button come in with another parent; adding them to this layout makes the row
  // their parent. The stretch of 1 gives spare width to the edit, and the zero margins keep it in
  // line with the plain fields of the form.
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit, 1);
  layout->addWidget(button);
  return row;
}

// The fixed-width font keeps the characters of different rows in line under each other. Uniform
// item sizes let Qt measure one row instead of each, which counts for a long list; it requires
// that rows do not differ in height.
QListWidget* checkList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  return list;
}

}  // namespace

// The window as the host of generation runs: log lines into the log panel, messages as boxes.
class TForm1::WindowHost final : public Host {
 public:
  // Keeps a reference to the form, so a host must not outlive its window. host_ is owned by the
  // form, and the one made in runBatchMode lasts for a single statement.
  explicit WindowHost(TForm1& form) : form_(form) {}

  void appendLog(const std::string& line) override { form_.appendLogLine(qs(line)); }

  void showMessage(const std::string& text, const std::string& caption) override {
    // A box raised while the window is hidden (the batch mode) has no owner.
    showModalMessage(form_.isVisible() ? &form_ : nullptr, qs(text),
                     caption.empty() ? kWindowCaption : qs(caption));
  }

 private:
  TForm1& form_;
};

// The batch mode works on the window's own controls and handlers.
class TForm1::WindowBatchDriver final : public BatchDriver {
 public:
  // Like the host it refers to the form without owning it; runBatchMode keeps it on the stack for
  // the length of the run.
  explicit WindowBatchDriver(TForm1& form) : form_(form) {}

  // setChecked changes the control itself, so the next readRequest in generateProject sees the new
  // value.
  void setDualStream(bool on) override { form_.checkBoxDualStream_->setChecked(on); }

  // Ticks both lists through the handlers of the two select buttons, so a change to those handlers
  // changes the batch mode as well.
  void selectAllActions() override {
    form_.ButtonSelectActionsClick();
    form_.ButtonSelectHookActionsClick();
  }

  void SetFrameworkForAutoBuild(const std::string& framework) override {
    form_.SetFrameworkForAutoBuild(qs(framework));
  }

  // Reads the controls anew for each project, so the framework, ticks and dual stream set just
  // before are in the request. The project directory, template and kind come from the caller
  // instead of the window. It calls GenerateTemplate directly, not by way of refuseInvalidRequest
  // and RunCreateCommand as the create button does, so it passes along neither an update rule nor
  // a project record.
  void generateProject(const std::string& projectDirectory, const TemplateInfo& templateInfo,
                       bool isDelphi, bool isDialog) override {
    const ProjectRequest request = form_.readRequest();
    const GenerationContext context{request, form_.platform_, *form_.host_, form_.codeTemplates_};
    GenerateTemplate(context, projectDirectory, templateInfo, isDelphi, isDialog);
  }

 private:
  TForm1& form_;
};

// host_ is made in the initializer list, before there is any control. That works because
// WindowHost just stores the reference; its appendLog needs memoLog_, which exists once
// buildBottomPanel has run.
TForm1::TForm1(Platform& platform, const QStringList& arguments, QWidget* parent)
    : QWidget(parent), platform_(platform), host_(std::make_unique<WindowHost>(*this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kWindowCaption);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("pageControl"));
  // The pages are built without a parent; addTab takes each over, so the tab widget deletes them.
  tabs_->addTab(buildCompilerSettingsPage(), QStringLiteral("Compiler Settings"));
  tabs_->addTab(buildActionSupportPage(), QStringLiteral("Action Support"));
  tabs_->addTab(buildDefaultSettingsPage(), QStringLiteral("DefaultSettings"));
  tabs_->addTab(buildResolutionsPage(), QStringLiteral("Supported Resolutions"));

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(tabs_);
  splitter->addWidget(buildBottomPanel());
  // Added height is shared about 3 to 2: of 100 more pixels the tabs get some 60 and the bottom
  // panel 40.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(splitter);
  resize(1000, 720);

  connectHandlers();
  connectFieldMarking();
  // Has to stay last: with the batch argument the whole batch run happens inside this call and
  // uses the controls and connections made above.
  FormCreate(arguments);
}

TForm1::~TForm1() = default;

Host& TForm1::host() const { return *host_; }

// The controls are kept in members because readRequest, showDeviceValues and the handlers reach
// them there. The members do not own them: Qt's parent tree does, and deletes them with the
// window.
QWidget* TForm1::buildCompilerSettingsPage() {
  auto* page = new QWidget;

  auto* projectGroup = new QGroupBox(QStringLiteral("Project"), page);
  auto* projectForm = new QFormLayout(projectGroup);
  projectForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  comboBoxCompiler_ = namedCombo("comboBoxCompiler", projectGroup);
  projectForm->addRow(QStringLiteral("Compiler"), comboBoxCompiler_);
  editProjectName_ = namedEdit("editProjectName", projectGroup);
  projectForm->addRow(QStringLiteral("Project Name"), editProjectName_);
  editProjectDirectory_ = namedEdit("editProjectDirectory", projectGroup);
  button1_ = namedButton("Button1", QStringLiteral("Browse path"), projectGroup);
  projectForm->addRow(QStringLiteral("Project Directory"),
                      withBrowseButton(editProjectDirectory_, button1_, projectGroup));
  editPluginDestinationDir_ = namedEdit("editPluginDestinationDir", projectGroup);
  button2_ = namedButton("Button2", QStringLiteral("Browse path"), projectGroup);
  projectForm->addRow(QStringLiteral("DLL Destination Dir"),
                      withBrowseButton(editPluginDestinationDir_, button2_, projectGroup));
  labelGuiFramework_ = new QLabel(QStringLiteral("GUI Framework"), projectGroup);
  labelGuiFramework_->setObjectName(QStringLiteral("labelGuiFramework"));
  comboBoxGuiFramework_ = namedCombo("comboBoxGuiFramework", projectGroup);
  comboBoxGuiFramework_->setToolTip(QStringLiteral("The frameworks the chosen compiler offers"));
  // readRequest hands on this "-" like any other text until SetFrameworkForAutoBuild refills the
  // list.
  comboBoxGuiFramework_->addItem(QStringLiteral("-"));
  projectForm->addRow(labelGuiFramework_, comboBoxGuiFramework_);
  labelGuiFrameworkDescription_ =
      new QLabel(QStringLiteral("Select the framework to use for the dialog"), projectGroup);
  labelGuiFrameworkDescription_->setObjectName(QStringLiteral("labelGuiFrameworkDescription"));
  projectForm->addRow(QString(), labelGuiFrameworkDescription_);

  auto* deviceGroup = new QGroupBox(QStringLiteral("Plugin Device"), page);
  auto* deviceForm = new QFormLayout(deviceGroup);
  deviceForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  editHardwareSubType_ = namedEdit("editHardwareSubType", deviceGroup);
  deviceForm->addRow(QStringLiteral("Plugin Name"), editHardwareSubType_);
  editSerialNumber_ = namedEdit("editSerialNumber", deviceGroup);
  deviceForm->addRow(QStringLiteral("Serial Number"), editSerialNumber_);
  comboBoxPluginCategory_ = namedCombo("comboBoxPluginCategory", deviceGroup);
  deviceForm->addRow(QStringLiteral("Plugin Category"), comboBoxPluginCategory_);
  editPluginDescription_ = namedEdit("editPluginDescription", deviceGroup);
  deviceForm->addRow(QStringLiteral("Plugin Description"), editPluginDescription_);
  // The three counts run from 0 to 99. An entry the control refuses is reported through
  // inputRefused, which connectHandlers brings to the status line.
  videoChannels_ = new UpDownEdit(QStringLiteral("editVideoChannels"),
                                  QStringLiteral("upDownVideoChannels"), 0, 99, deviceGroup);
  deviceForm->addRow(QStringLiteral("Number VideoChannels"), videoChannels_);
  inputChannels_ = new UpDownEdit(QStringLiteral("editInputChannels"),
                                  QStringLiteral("upDownInputChannels"), 0, 99, deviceGroup);
  deviceForm->addRow(QStringLiteral("Number InputChannels"), inputChannels_);
  outputChannels_ = new UpDownEdit(QStringLiteral("editOutputChannels"),
                                   QStringLiteral("upDownOutputChannels"), 0, 99, deviceGroup);
  deviceForm->addRow(QStringLiteral("Number OutputChannels"), outputChannels_);
  checkBoxDualStream_ = new QCheckBox(QStringLiteral("Dual stream support"), deviceGroup);
  checkBoxDualStream_->setObjectName(QStringLiteral("checkBoxDualStream"));
  deviceForm->addRow(QString(), checkBoxDualStream_);
  labelInstanceMode_ = new QLabel(QStringLiteral("Allow multiple instances"), deviceGroup);
  labelInstanceMode_->setObjectName(QStringLiteral("labelInstanceMode"));
  comboBoxInstanceMode_ = namedCombo("comboBoxInstanceMode", deviceGroup);
  QStringList meanings;
  // The position of an item is the number in the request: readRequest stores currentIndex and
  // showDeviceValues sets it again. Reordering kInstanceModes would therefore change what a saved
  // number means. Each item carries its own meaning as a tooltip, and the collected lines serve
  // the closed box and its label.
  for (const auto& [mode, meaning] : kInstanceModes) {
    comboBoxInstanceMode_->addItem(mode);
    comboBoxInstanceMode_->setItemData(comboBoxInstanceMode_->count() - 1, meaning, Qt::ToolTipRole);
    meanings << mode + QStringLiteral(": ") + meaning;
  }
  comboBoxInstanceMode_->setToolTip(meanings.join(QStringLiteral("\n")));
  labelInstanceMode_->setToolTip(comboBoxInstanceMode_->toolTip());
  deviceForm->addRow(labelInstanceMode_, comboBoxInstanceMode_);

  auto* layout = new QHBoxLayout(page);
  layout->addWidget(projectGroup, 3, Qt::AlignTop);
  layout->addWidget(deviceGroup, 2, Qt::AlignTop);
  return page;
}

// Two group boxes of the same build stand side by side under one filter row. For each list the
// order is fixed: the list, buttons and count label are made first, addList arranges them, and the
// FilteredActionList takes references to them.
QWidget* TForm1::buildActionSupportPage() {
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addWidget(actionFilterRow(page));
  auto* layout = new QHBoxLayout;
  pageLayout->addLayout(layout, 1);

  // A list in a group box: the count under the list, the two buttons under the count. The box's
  // tooltip says what the list means for the plugin.
  const auto addList = [&](const char* name, const QString& title, const QString& meaning,
                           QListWidget* list, QPushButton* select, QPushButton* deselect,
                           QLabel* count) {
    auto* group = new QGroupBox(title, page);
    group->setObjectName(QString::fromLatin1(name));
    group->setToolTip(meaning);
    auto* column = new QVBoxLayout(group);
    // The group box must be the list's direct parent: FormCreate finds the two boxes through
    // parentWidget() to give them equal widths.
    list->setParent(group);
    column->addWidget(list, 1);
    count->setParent(group);
    column->addWidget(count);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addWidget(deselect);
    buttons->addStretch(1);
    // The buttons were made with the page as parent; adding their row to the column of the group
    // hands them over to the group.
    column->addLayout(buttons);
    layout->addWidget(group, 1);
  };
  const auto countLabel = [page](const char* name) {
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    return label;
  };

  checkListBoxActions_ = checkList("checkListBoxActions", page);
  buttonSelectActions_ = namedButton("ButtonSelectActions", QStringLiteral("Select All Actions"), page);
  buttonUnselect_ = namedButton("ButtonUnselect", QStringLiteral("Deselect All Actions"), page);
  labelActionsTicked_ = countLabel("labelActionsTicked");
  addList("groupLocalActions", QStringLiteral("Velmorand Plugin Local Actions"),
          QStringLiteral(
              "Local actions are actions the host addresses to this plugin's own device or\n"
              "channels, for example CameraDayNightMode on one of its cameras. The plugin carries\n"
              "them out, in handlers named On<Action>; where the action concerns a channel, the\n"
              "handler gets the plugin's local channel first."),
          checkListBoxActions_, buttonSelectActions_, buttonUnselect_, labelActionsTicked_);
  // The button texts are read here as the captions for the unfiltered list, so this has to run
  // while the buttons still show them. The two captions with %1 leave room for a number, for the
  // time a filter is set. The object is a child of the form and is deleted with it.
  localActions_ = new FilteredActionList(
      *checkListBoxActions_, *buttonSelectActions_, *buttonUnselect_, *labelActionsTicked_,
      {buttonSelectActions_->text(), buttonUnselect_->text(),
       QStringLiteral("Select the %1 Shown Actions"), QStringLiteral("Deselect the %1 Shown Actions")},
      this);

  checkListBoxHookActions_ = checkList("checkListBoxHookActions", page);
  buttonSelectHookActions_ =
      namedButton("ButtonSelectHookActions", QStringLiteral("Select All Hook Actions"), page);
  unselectHookActions_ =
      namedButton("UnselectHookActions", QStringLiteral("Deselect All Hook Actions"), page);
  labelHookActionsTicked_ = countLabel("labelHookActionsTicked");
  addList("groupHookedActions", QStringLiteral("Velmorand Hooked Global Actions"),
          QStringLiteral(
              "Hooked actions are global actions of the host that the plugin listens in on,\n"
              "whatever device they are for, for example ViewerConnected. The generated code\n"
              "enables hook actions, and the handlers are named OnHook<Action>."),
          checkListBoxHookActions_, buttonSelectHookActions_, unselectHookActions_,
          labelHookActionsTicked_);
  hookedActions_ = new FilteredActionList(
      *checkListBoxHookActions_, *buttonSelectHookActions_, *unselectHookActions_,
      *labelHookActionsTicked_,
      {buttonSelectHookActions_->text(), unselectHookActions_->text(),
       QStringLiteral("Select the %1 Shown Hook Actions"),
       QStringLiteral("Deselect the %1 Shown Hook Actions")},
      this);
  return page;
}

// The filter field above both action lists.
QWidget* TForm1::actionFilterRow(QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // The "&" makes F the shortcut letter, and the buddy set below is the field that gets the focus
  // when it is pressed.
  auto* label = new QLabel(QStringLiteral("&Filter actions:"), row);
  editActionFilter_ = namedEdit("editActionFilter", row);
  editActionFilter_->setPlaceholderText(QStringLiteral("part of an action's name or group"));
  editActionFilter_->setClearButtonEnabled(true);
  editActionFilter_->setToolTip(
      QStringLiteral("Shows the actions whose name or group contains the text, in any letter case"));
  label->setBuddy(editActionFilter_);
  layout->addWidget(label);
  layout->addWidget(editActionFilter_, 1);
  return row;
}

// Both grids feed the settings code of the generated plugin: readRequest takes their rows as
// deviceSettingRows and channelSettingRows. The single type field below serves the two of them,
// filled by showValueType from whichever grid reported last.
QWidget* TForm1::buildDefaultSettingsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* rule = new QLabel(
      QStringLiteral("A value that reads as a whole number becomes an integer, one that reads as a "
                     "decimal number a double, everything else a string. To force a string, write "
                     "the value between apostrophes or quotation marks, for example '0'."),
      page);
  rule->setWordWrap(true);
  layout->addWidget(rule);

  auto* grids = new QHBoxLayout;
  // Returns the grid so that the caller can keep it in a member; the group box owns it. The row
  // buttons get a reference to that grid and sit under the same parent, so they go away together.
  const auto addGrid = [&](const QString& title, const char* name) {
    auto* group = new QGroupBox(title, page);
    auto* column = new QVBoxLayout(group);
    auto* grid = new SettingsGrid(QStringLiteral("Name"), QStringLiteral("Value"), group);
    grid->setObjectName(QString::fromLatin1(name));
    column->addWidget(grid);
    column->addWidget(new GridRowButtons(*grid, group));
    grids->addWidget(group, 1);
    return grid;
  };
  valueListEditorDevice_ = addGrid(QStringLiteral("Device"), "ValueListEditorDevice");
  valueListEditorChannels_ = addGrid(QStringLiteral("Channels"), "ValueListEditorChannels");
  layout->addLayout(grids, 1);

  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel(QStringLiteral("Type of value in the current row:"), page));
  editValueType_ = namedEdit("editValueType", page);
  // An output field in the shape of an edit: it cannot be typed into, and without a focus policy
  // the Tab key passes it by.
  editValueType_->setReadOnly(true);
  editValueType_->setFocusPolicy(Qt::NoFocus);
  // The width follows the font instead of a pixel count: twice the width of "integer" leaves space
  // for longer type names and the frame.
  editValueType_->setFixedWidth(editValueType_->fontMetrics().horizontalAdvance(
                                    QStringLiteral("integer")) * 2);
  typeRow->addWidget(editValueType_);
  typeRow->addStretch(1);
  layout->addLayout(typeRow);
  return page;
}

QWidget* TForm1::buildResolutionsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* hint = new QLabel(QStringLiteral("Video resolutions the plugin supports, one per row."), page);
  layout->addWidget(hint);
  valueListEditorResolutions_ = new SettingsGrid(QStringLiteral("Width (X) in Pixels"),
                                                 QStringLiteral("Height (y) in Pixels"), page);
  valueListEditorResolutions_->setObjectName(QStringLiteral("ValueListEditorResolutions"));
  auto* column = new QVBoxLayout;
  column->addWidget(valueListEditorResolutions_, 1);
  column->addWidget(new GridRowButtons(*valueListEditorResolutions_, page));
  auto* row = new QHBoxLayout;
  // The column and the empty stretch beside it both have factor 1, so the grid takes about half of
  // the page's width.
  row->addLayout(column, 1);
  row->addStretch(1);
  layout->addLayout(row, 1);
  return page;
}

// The panel lies below the tabs and stays in view whichever page is open. The texts of its
// read-outs, check boxes and create button are not final here: UpdateGenerateButton sets them from
// the current request.
QWidget* TForm1::buildBottomPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 4, 0, 0);

  auto* readouts = new QGridLayout;
  readouts->addWidget(new QLabel(QStringLiteral("COMPILER:"), panel), 0, 0);
  labelCompilerReadout_ = readout("labelCompilerReadout", panel);
  readouts->addWidget(labelCompilerReadout_, 0, 1);
  readouts->addWidget(new QLabel(QStringLiteral("PATH:"), panel), 1, 0);
  labelPathReadout_ = readout("labelPathReadout", panel);
  readouts->addWidget(labelPathReadout_, 1, 1);
  readouts->setColumnStretch(1, 1);
  layout->addLayout(readouts);

  memoLog_ = new QPlainTextEdit(panel);
  memoLog_->setObjectName(QStringLiteral("memoLog"));
  memoLog_->setReadOnly(true);
  // Log lines stay on one line each, and long paths are reached by scrolling sideways.
  memoLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(memoLog_, 1);

  auto* bottom = new QHBoxLayout;
  checkBoxPluginProject_ = new QCheckBox(panel);
  checkBoxPluginProject_->setObjectName(QStringLiteral("CheckBoxPluginProject"));
  // Ticked before connectHandlers has run, so no handler reads the window while it is still being
  // built.
  checkBoxPluginProject_->setChecked(true);
  checkBoxPluginDialogProject_ = new QCheckBox(panel);
  checkBoxPluginDialogProject_->setObjectName(QStringLiteral("CheckBoxPluginDialogProject"));
  buttonGeneratePluginProject_ =
      namedButton("ButtonGeneratePluginProject",
                  QString::fromLatin1(kCreateCaptionBeforeUpdate.data(),
                                      static_cast<int>(kCreateCaptionBeforeUpdate.size())),
                  panel);
  // The caption changes with the request; the minimum keeps a short one from making the button
  // narrower than 220 pixels.
  buttonGeneratePluginProject_->setMinimumWidth(220);
  buttonGeneratePluginProject_->setDefault(true);
  buttonSaveRequest_ = namedButton("ButtonSaveRequest", QStringLiteral("Save request..."), panel);
  buttonSaveRequest_->setToolTip(
      QStringLiteral("Saves every choice of the window as a request file for "
                     "vlm-create generate --request"));
  buttonOpenRequest_ = namedButton("ButtonOpenRequest", QStringLiteral("Open request..."), panel);
  buttonOpenRequest_->setToolTip(QStringLiteral("Fills the window from a saved request file"));
  buttonOpenProject_ = namedButton("ButtonOpenProject", QStringLiteral("Open project..."), panel);
  buttonOpenProject_->setToolTip(
      QStringLiteral("Fills the window from a generated project's record (NAME.vlmproject in its directory), "
                     "to change the project and create it again: your changes to its files are kept"));
  bottom->addWidget(checkBoxPluginProject_);
  bottom->addSpacing(16);
  bottom->addWidget(checkBoxPluginDialogProject_);
  bottom->addStretch(1);
  bottom->addWidget(buttonOpenProject_);
  bottom->addWidget(buttonOpenRequest_);
  bottom->addWidget(buttonSaveRequest_);
  bottom->addSpacing(16);
  bottom->addWidget(buttonGeneratePluginProject_);
  layout->addLayout(bottom);

  statusBar_ = new QStatusBar(panel);
  statusBar_->setObjectName(QStringLiteral("statusBar"));
  statusBar_->setSizeGripEnabled(false);
  layout->addWidget(statusBar_);
  return panel;
}

// Runs once, after the pages are built, since it uses their pointers. The choice of signal decides
// whether a handler hears the user alone or also the program: activated, textEdited and clicked
// come from the user, while textChanged and toggled fire for changes made in code as well.
void TForm1::connectHandlers() {
  // Choosing a compiler, the one already chosen included, runs the handler; filling the list and
  // opening a request do not.
  connect(comboBoxCompiler_, &QComboBox::activated, this, &TForm1::comboBoxCompilerChange);
  // A pick in the framework list runs the compiler's handler too.
  connect(comboBoxGuiFramework_, &QComboBox::activated, this, &TForm1::comboBoxCompilerChange);
  // textChanged also covers a name set by showDeviceValues, so the captions follow an opened or
  // default name without a key being pressed.
  connect(editProjectName_, &QLineEdit::textChanged, this, &TForm1::editProjectNameChange);
  // QLineEdit has no signal for a released key, so the two name fields are watched through
  // eventFilter.
  editProjectName_->installEventFilter(this);
  editHardwareSubType_->installEventFilter(this);
  connect(checkBoxPluginProject_, &QCheckBox::toggled, this, &TForm1::CheckBoxPluginProjectClick);
  connect(checkBoxPluginDialogProject_, &QCheckBox::toggled, this,
          &TForm1::CheckBoxPluginDialogProjectClick);
  connect(button1_, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(button2_, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(buttonSelectActions_, &QPushButton::clicked, this, &TForm1::ButtonSelectActionsClick);
  connect(buttonUnselect_, &QPushButton::clicked, this, &TForm1::ButtonUnselectClick);
  connect(buttonSelectHookActions_, &QPushButton::clicked, this,
          &TForm1::ButtonSelectHookActionsClick);
  connect(unselectHookActions_, &QPushButton::clicked, this, &TForm1::UnselectHookActionsClick);
  // The three grids share their handlers, and the lambdas add which grid is meant. The pointer is
  // captured by value, because the loop variable is gone when the signal arrives.
  for (SettingsGrid* grid :
       {valueListEditorDevice_, valueListEditorChannels_, valueListEditorResolutions_}) {
    connect(grid, &SettingsGrid::keyReleased, this,
            [this, grid](int keyCode) { ValueListEditorDeviceKeyUp(grid, keyCode); });
    connect(grid, &SettingsGrid::clicked, this, [this, grid] { ValueListEditorDeviceClick(grid); });
    connect(grid, &SettingsGrid::currentValueChanged, this, [this, grid] { showValueType(grid); });
  }
  connect(buttonGeneratePluginProject_, &QPushButton::clicked, this,
          &TForm1::ButtonGeneratePluginProjectClick);
  connect(editActionFilter_, &QLineEdit::textChanged, this, &TForm1::editActionFilterChange);
  // textEdited and not textChanged: a serial written by editHardwareSubTypeKeyUp or
  // showDeviceValues must not count as typed by the user, or the serial would stop following the
  // plugin name.
  connect(editSerialNumber_, &QLineEdit::textEdited, this, &TForm1::editSerialNumberEdited);
  connect(buttonSaveRequest_, &QPushButton::clicked, this, &TForm1::ButtonSaveRequestClick);
  connect(buttonOpenRequest_, &QPushButton::clicked, this, &TForm1::ButtonOpenRequestClick);
  connect(buttonOpenProject_, &QPushButton::clicked, this, &TForm1::ButtonOpenProjectClick);
  const std::pair<UpDownEdit*, QString> counts[] = {
      {videoChannels_, QStringLiteral("Number VideoChannels")},
      {inputChannels_, QStringLiteral("Number InputChannels")},
      {outputChannels_, QStringLiteral("Number OutputChannels")},
  };
  // The label is copied into the lambda because the array ends with this method. A refusal then
  // reads "Number VideoChannels: " followed by the reason.
  for (const auto& [count, label] : counts) {
    connect(count, &UpDownEdit::inputRefused, this,
            [this, label](const QString& reason) { showStatus(label + QStringLiteral(": ") + reason); });
  }
}

// Fills the lists first, then the fields, then the captions. The categories must be in their list
// before showDeviceValues can find one by its text, and the first compiler must be chosen before
// UpdateGenerateButton reads it.
void TForm1::FormCreate(const QStringList& arguments) {
  // Filling the lists is not a choice of the user: no handler runs for it.
  const QSignalBlocker compilerBlocker(comboBoxCompiler_);
  const QSignalBlocker categoryBlocker(comboBoxPluginCategory_);

  for (const std::string& category : kPluginCategories) comboBoxPluginCategory_->addItem(qs(category));
  comboBoxCompiler_->clear();
  for (const std::string& name : compilerDisplayNames()) comboBoxCompiler_->addItem(qs(name));
  comboBoxCompiler_->setCurrentIndex(0);
  comboBoxPluginCategory_->setCurrentIndex(0);
  codeTemplates_.LoadCodeTemplates();
  CheckListAdapter localList(*checkListBoxActions_);
  FillActionCheckList(localList);
  CheckListAdapter hookedList(*checkListBoxHookActions_);
  FillActionCheckList(hookedList);
  // The filter objects were made while the lists were still empty; this tells them that the rows
  // are there now.
  localActions_->listFilled();
  hookedActions_->listFilled();
  shareWidthEqually({checkListBoxActions_->parentWidget(), checkListBoxHookActions_->parentWidget()});

  showDeviceValues(startupRequest(platform_));
  // Both names start in the attention colour. The first key released in a field takes it away
  // again, through clearAttention.
  setBaseColour(editProjectName_, attentionColour());
  setBaseColour(editHardwareSubType_, attentionColour());

  // Setting the project name above may already have run this, but at that moment the directories
  // were not yet set. This call works from the complete values.
  UpdateGenerateButton();
  for (SettingsGrid* grid :
       {valueListEditorDevice_, valueListEditorChannels_, valueListEditorResolutions_}) {
    // Gives each grid a current row from the start; without one ValueListEditorDeviceKeyUp returns
    // at once and showValueType has no value to show.
    grid->setCurrentCell(0, 0);
  }

  // The size is tested first because at(1) on a shorter list is out of range. Further arguments
  // are ignored.
  if (arguments.size() >= 2 && arguments.at(1) == kBatchArgument) runBatchMode();
}

// Sets the texts, counts, category, dual stream and instance mode. The compiler, framework, action
// ticks, grids and project kinds in the request are not touched here, so a caller that wants them
// shown has to set them itself.
void TForm1::showDeviceValues(const ProjectRequest& request) {
  editProjectName_->setText(qs(request.projectName));
  setDirectoryText(editProjectDirectory_, qs(request.projectDirectory));
  setDirectoryText(editPluginDestinationDir_, qs(request.pluginDestinationDir));
  editHardwareSubType_->setText(qs(request.pluginName));
  editSerialNumber_->setText(qs(request.serialNumber));
  // Gives the follower the shown pair as its new starting point, so that a later key release is
  // compared with this name and not with the one before.
  serialFollower_.reset(request.pluginName, request.serialNumber);
  // A category that is not in the list, or differs in letter case, gives -1: nothing is chosen,
  // and readRequest then returns an empty category.
  comboBoxPluginCategory_->setCurrentIndex(
      comboBoxPluginCategory_->findText(qs(request.pluginCategory), Qt::MatchExactly));
  editPluginDescription_->setText(qs(request.pluginDescription));
  videoChannels_->setText(qs(request.videoChannels));
  inputChannels_->setText(qs(request.inputChannels));
  outputChannels_->setText(qs(request.outputChannels));
  checkBoxDualStream_->setChecked(request.dualStream);
  // A number outside 0 to 2 leaves no mode chosen, and readRequest would return it as -1.
  comboBoxInstanceMode_->setCurrentIndex(request.instanceMode);
}

// Takes a snapshot of the controls without changing or judging them. Texts are passed on as typed,
// neither trimmed nor converted; the channel counts stay text too, so validation sees exactly what
// is in the field. A new field of the request needs a line here, or it keeps its default in
// everything made from the window.
ProjectRequest TForm1::readRequest() const {
  ProjectRequest request;
  request.compiler = ss(comboBoxCompiler_->currentText());
  request.guiFramework = ss(comboBoxGuiFramework_->currentText());
  request.projectName = ss(editProjectName_->text());
  request.projectDirectory = ss(editProjectDirectory_->text());
  request.pluginDestinationDir = ss(editPluginDestinationDir_->text());
  request.pluginName = ss(editHardwareSubType_->text());
  request.serialNumber = ss(editSerialNumber_->text());
  request.pluginCategory = ss(comboBoxPluginCategory_->currentText());
  request.pluginDescription = ss(editPluginDescription_->text());
  request.videoChannels = ss(videoChannels_->text());
  request.inputChannels = ss(inputChannels_->text());
  request.outputChannels = ss(outputChannels_->text());
  request.dualStream = checkBoxDualStream_->isChecked();
  request.instanceMode = comboBoxInstanceMode_->currentIndex();
  request.localActions = tickedActionNames(CheckListAdapter(*checkListBoxActions_).rows());
  request.hookedActions = tickedActionNames(CheckListAdapter(*checkListBoxHookActions_).rows());
  request.deviceSettingRows = valueListEditorDevice_->gridRows();
  request.channelSettingRows = valueListEditorChannels_->gridRows();
  request.resolutionRows = valueListEditorResolutions_->gridRows();
  request.createPluginProject = checkBoxPluginProject_->isChecked();
  request.createDialogProject = checkBoxPluginDialogProject_->isChecked();
  return request;
}

void TForm1::appendLogLine(const QString& line) { memoLog_->appendPlainText(line); }

// One snapshot is checked, generated from and written to the record, so the three cannot differ
// even if a control changes meanwhile.
void TForm1::ButtonGeneratePluginProjectClick() {
  const ProjectRequest request = readRequest();
  if (refuseInvalidRequest(request)) return;
  // The recorder is handed to the generation in place of the window's host, which it is built on;
  // its outcome() supplies the status line at the end.
  OutcomeRecorder recorder(*host_);
  const GenerationContext context{request, platform_, recorder, codeTemplates_};
  // The lambda lets RunCreateCommand ask for an update rule once it knows the planned files, with
  // this window as the parent of the question. The record gets the tool's version and the request
  // as JSON.
  const CreateCommandResult result = RunCreateCommand(
      context, [this](const std::vector<PlannedFile>& files) { return updateRuleFor(this, files); },
      RecordKeeping{VLM_VERSION, recordedRequestJson(request)});
  // These two results return early with texts of their own, because nothing was written and the
  // recorded outcome would not tell why.
  if (result == CreateCommandResult::Declined) {
    showStatus(QStringLiteral("Nothing written: the project's files were kept as they are"));
    return;
  }
  if (result == CreateCommandResult::RecordUnreadable) {
    showStatus(QStringLiteral("Nothing written: the project record could not be read (see the message)"));
    return;
  }
  showStatus(createStatusText(recorder.outcome(), qs(request.projectDirectory)));
}

// A request with problems is not created: the problem box lists them and the status line names the
// first. (The create command would refuse it too, with the problems as plain lines.)
bool TForm1::refuseInvalidRequest(const ProjectRequest& request) {
  // The return value means "refused". A compiler name without a target cannot be checked here, so
  // false lets the click go on to RunCreateCommand, which has its own refusal.
  const CompilerTarget* target = findCompilerTarget(request.compiler);
  if (target == nullptr) return false;
  const std::vector<RequestProblem> problems = validateRequest(request, *target);
  if (problems.empty()) return false;
  // The status line is set before the box is raised and still names the first problem after the
  // box has been closed.
  showStatus(problemStatusText(problems));
  showProblemMessage(this, problemHeading(problems.size()), problemMessages(problems), kWindowCaption);
  return true;
}

void TForm1::showStatus(const QString& text) { statusBar_->showMessage(text); }

// Derives the read-outs, captions, the enabled state and the visibility of the framework row from
// one request, so they agree with each other. computeControlState holds the rules and this method
// just applies them. Setting a check box's text does not toggle it, so the handlers that call this
// are not started again.
void TForm1::UpdateGenerateButton() {
  const ControlState state = computeControlState(readRequest());
  labelCompilerReadout_->setText(qs(state.compilerReadout));
  labelPathReadout_->setText(qs(state.pathReadout));
  checkBoxPluginProject_->setText(asCaption(state.pluginProjectCaption));
  checkBoxPluginDialogProject_->setText(asCaption(state.dialogProjectCaption));
  buttonGeneratePluginProject_->setText(qs(state.createCaption));
  buttonGeneratePluginProject_->setEnabled(state.createEnabled);
  labelGuiFramework_->setVisible(state.frameworkVisible);
  comboBoxGuiFramework_->setVisible(state.frameworkVisible);
  labelGuiFrameworkDescription_->setVisible(state.frameworkVisible);
}

// Takes the framework from the chosen compiler's name and not from the earlier content of the
// list, so whatever stood there is replaced.
void TForm1::UpdateGuiFrameworkComboBox() {
  SetFrameworkForAutoBuild(qs(frameworkOf(ss(comboBoxCompiler_->currentText()))));
}

// Leaves the given framework as the one entry of the list. readRequest takes the current text, so
// the request gets exactly this framework; the batch driver uses that to set one without choosing
// a compiler.
void TForm1::SetFrameworkForAutoBuild(const QString& framework) {
  const QSignalBlocker blocker(comboBoxGuiFramework_);
  comboBoxGuiFramework_->clear();
  comboBoxGuiFramework_->addItem(framework);
  comboBoxGuiFramework_->setCurrentIndex(0);
}

// Serves picks in the compiler list and in the framework list. The index the signal carries is
// dropped, and the texts are read from the controls.
void TForm1::comboBoxCompilerChange() {
  UpdateGenerateButton();
  UpdateGuiFrameworkComboBox();
}

void TForm1::editProjectNameChange() { UpdateGenerateButton(); }

void TForm1::editProjectNameKeyUp() { clearAttention(editProjectName_); }

// The serial follows the plugin name only when the name's text has changed, and not once the user
// has typed a serial of their own: tabbing through the form keeps a typed serial.
void TForm1::editHardwareSubTypeKeyUp() {
  clearAttention(editHardwareSubType_);
  // No value means that the serial field is left alone. The setText below fires textChanged but
  // not textEdited, so the follower does not hear its own serial as one typed by the user.
  if (const auto serial = serialFollower_.pluginNameKeyReleased(ss(editHardwareSubType_->text()))) {
    editSerialNumber_->setText(qs(*serial));
  }
}

void TForm1::editSerialNumberEdited() { serialFollower_.serialEdited(ss(editSerialNumber_->text())); }

void TForm1::editActionFilterChange() {
  // One filter text drives both lists, so a name is looked for among local and hooked actions at
  // once.
  localActions_->setFilterText(editActionFilter_->text());
  hookedActions_->setFilterText(editActionFilter_->text());
}

void TForm1::clearAttention(QLineEdit* edit) {
  // The order matters: restoring the colour after the marking would wipe the marking off a name
  // that is still invalid.
  restoreBaseColour(edit);
  markInvalidFields();  // an invalid name keeps its marking
}

void TForm1::CheckBoxPluginProjectClick() { UpdateGenerateButton(); }

// The framework belongs to the dialog project, so toggling that kind refills the framework list as
// well.
void TForm1::CheckBoxPluginDialogProjectClick() {
  UpdateGenerateButton();
  UpdateGuiFrameworkComboBox();
}

QString TForm1::BrowseForFolder(const QString& title, const QString& initialFolder) {
  return chooseFolder(this, title, initialFolder);
}

void TForm1::Button1Click() {
  const QString folder = BrowseForFolder(kBrowseProjectDirectoryTitle,
                                         browseStartFolder(editProjectDirectory_->text(), platform_));
  // An empty result means that no folder was chosen; the directory in the field stays.
  if (folder.isEmpty()) return;
  setDirectoryText(editProjectDirectory_, folder);
  // The changed text by itself runs just markInvalidFields, so the read-outs and captions are
  // refreshed here.
  UpdateGenerateButton();
}

// Works as Button1Click does, for the destination directory, and starts from what that field
// holds.
void TForm1::Button2Click() {
  const QString folder = BrowseForFolder(
      kBrowseDestinationTitle, browseStartFolder(editPluginDestinationDir_->text(), platform_));
  if (folder.isEmpty()) return;
  setDirectoryText(editPluginDestinationDir_, folder);
  UpdateGenerateButton();
}

// These four handlers act on a whole list each. The batch driver calls the two that set ticks, so
// they must not depend on a button having been pressed.
void TForm1::ButtonSelectActionsClick() { setAllActionTicks(*checkListBoxActions_, true); }
void TForm1::ButtonUnselectClick() { setAllActionTicks(*checkListBoxActions_, false); }
void TForm1::ButtonSelectHookActionsClick() { setAllActionTicks(*checkListBoxHookActions_, true); }
void TForm1::UnselectHookActionsClick() { setAllActionTicks(*checkListBoxHookActions_, false); }

// Collects where the cursor stands and lets gridKeyReleased decide; this method only carries out
// the effect. It serves the resolutions grid as well, where the name and value columns hold width
// and height. Without a current row there is nothing to act on.
void TForm1::ValueListEditorDeviceKeyUp(SettingsGrid* grid, int keyCode) {
  const int row = grid->currentRow();
  if (row < 0) return;
  const std::string name = ss(grid->cellText(row, 0));
  const std::string value = ss(grid->cellText(row, 1));
  const GridCursor cursor{grid->currentColumn(), row == grid->rowCount() - 1, name, value};
  switch (gridKeyReleased(keyCode, cursor)) {
    case GridKeyEffect::MoveToValueColumn:
      grid->setCurrentCellAfterEditing(row, 1);
      break;
    case GridKeyEffect::AppendRow:
      // Row numbers start at 0, so rowCount() is one past the last: with rows 0 to 2 it gives 3,
      // the row to be added.
      grid->setCurrentCellAfterEditing(grid->rowCount(), 0);  // a new row at the end
      break;
    case GridKeyEffect::ShowValueType:
      showValueType(grid);
      break;
    case GridKeyEffect::None:
      break;
  }
}

void TForm1::ValueListEditorDeviceClick(SettingsGrid* grid) { showValueType(grid); }

// The read-out belongs to the two settings grids beside it and follows their current cell: the
// type the current row's value will get, nothing while the value is empty.
void TForm1::showValueType(SettingsGrid* grid) {
  // The resolutions grid shares the handlers but has no typed values, so it leaves the read-out as
  // it is.
  if (grid != valueListEditorDevice_ && grid != valueListEditorChannels_) return;
  const int row = grid->currentRow();
  // No current row is treated like an empty value: the read-out is cleared and GetValueType is not
  // asked.
  const QString value = row < 0 ? QString() : grid->cellText(row, 1);
  editValueType_->setText(value.isEmpty() ? QString() : qs(GetValueType(ss(value))));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // A key held down may send repeated releases; those are skipped, so the handlers run once, when
  // the key is really let go. By then the text already holds what the key press typed. Any key
  // counts, also the Tab that brought the focus into the field.
  if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    if (watched == editProjectName_) editProjectNameKeyUp();
    else if (watched == editHardwareSubType_) editHardwareSubTypeKeyUp();
  }
  // The event is passed on and not swallowed, so the edits handle the key as usual.
  return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // closed() follows only a close that was accepted, so a listener may take the window as
  // finished.
  if (event->isAccepted()) emit closed();
}

// Ties each field's name to its control, then repeats the check whenever something that can change
// the verdict changes. fieldMarking_ is created first because the addEdit and addGrid calls need
// it.
void TForm1::connectFieldMarking() {
  fieldMarking_ = std::make_unique<FieldMarking>();
  // The names are spelled like the members of ProjectRequest; a renamed member needs its name
  // changed here as well.
  const std::pair<const char*, QLineEdit*> edits[] = {
      {"projectName", editProjectName_},
      {"projectDirectory", editProjectDirectory_},
      {"pluginDestinationDir", editPluginDestinationDir_},
      {"pluginName", editHardwareSubType_},
      {"serialNumber", editSerialNumber_},
      {"pluginDescription", editPluginDescription_},
      {"videoChannels", videoChannels_->edit()},
      {"inputChannels", inputChannels_->edit()},
      {"outputChannels", outputChannels_->edit()},
  };
  for (const auto& [field, edit] : edits) {
    fieldMarking_->addEdit(field, edit);
    connect(edit, &QLineEdit::textChanged, this, &TForm1::markInvalidFields);
  }
  const std::pair<const char*, SettingsGrid*> grids[] = {
      {"deviceSettingRows", valueListEditorDevice_},
      {"channelSettingRows", valueListEditorChannels_},
      {"resolutionRows", valueListEditorResolutions_},
  };
  for (const auto& [field, grid] : grids) {
    fieldMarking_->addGrid(field, grid);
    connect(grid, &QTableWidget::itemChanged, this, &TForm1::markInvalidFields);
  }
  // What the project name must be depends on the target and the project kinds.
  connect(comboBoxCompiler_, &QComboBox::currentIndexChanged, this, &TForm1::markInvalidFields);
  connect(checkBoxPluginProject_, &QCheckBox::toggled, this, &TForm1::markInvalidFields);
  connect(checkBoxPluginDialogProject_, &QCheckBox::toggled, this, &TForm1::markInvalidFields);
}

void TForm1::markInvalidFields() {
  // Reads and validates the whole window on each call instead of the one changed field, because
  // one choice can make another field invalid. Before connectFieldMarking there is nothing to
  // mark, and the call does nothing.
  if (fieldMarking_) fieldMarking_->apply(validateRequest(readRequest(), platform_));
}

// Runs inside the constructor, through FormCreate, while the window is not yet visible; a message
// box raised here therefore has no owner. It uses the controls as FormCreate has just filled them.
void TForm1::runBatchMode() {
  // Set before the work begins, so it also holds when no root directory is found and nothing is
  // generated.
  batchModeRan_ = true;
  WindowBatchDriver driver(*this);
  if (const std::optional<std::string> root = batchTestRoot(platform_)) {
    RunBatchMode(*root, driver);
  } else {
    // The empty caption makes showMessage use the window's own.
    WindowHost(*this).showMessage(std::string(kNoBatchRootText), "");
  }
  hide();
  // The close request is handled as soon as the message loop runs; the program ends with it.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace vlm
