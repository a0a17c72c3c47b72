// The main window driven as a person would: keys, clicks, the create button and the batch start.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "window/ModalMessages.h"
#include "window/ProjectTemplatesMain.h"
#include "window/SettingsGrid.h"
#include "SdkFixture.h"
#include "WindowTestSupport.h"
#include "base/SystemPlatform.h"

using namespace vlm;

namespace {

// One message caught in place of a modal box. The caption comes first here, while the message
// function receives the text first.
struct ShownMessage {
  QString caption;
  QString text;
};

// Background that marks a name field until a key is released in it.
const QColor kLightRed(255, 128, 128);

}  // namespace

// Qt Test runs initTestCase once, then init, one test slot and cleanup in turn, so each test opens
// its own window in its own temporary directory. The slot ending in _data is not a test but
// supplies the rows for the slot of the same name.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startUpShowsTheStartUpValues();
  void createButtonFollowsTheProjectKinds_data();
  void createButtonFollowsTheProjectKinds();
  void frameworkBoxHoldsTheCompilersFramework();
  void projectNameDrivesTheCaptionsButNotThePath();
  void nameFieldsLoseTheirMarkOnKeyRelease();
  void serialNumberFollowsThePluginNameOnKeyRelease();
  void channelCountsTakeAnyTextAndStepWithTheSpinner();
  void gridEnterWalksToTheValueAndGrowsTheGrid();
  void gridShowsTheTypeOfTheValue();
  void gridKeysInsertDeleteAndMoveRows();
  void selectAllTicksActionRowsOnly();
  void browseReplacesTheFieldOnlyWhenAFolderIsChosen();
  void createClickWritesTheProject();
  void createClickWritesPluginThenDialog();
  void batchModeWritesTwentyProjectsAndCloses();
  void batchModeGoesOnPastAMissingTemplateDirectory();
  void createallWithCapitalsOpensTheWindow();

 private:
  // The first argument stands for the program name; a second one, as the batch tests pass it,
  // selects the start mode.
  std::unique_ptr<TForm1> openWindow(const QStringList& arguments = {QStringLiteral("vlm-project-creator")});
  // Looks the control up by object name in window_, which must already be set: the pointer is
  // dereferenced unchecked.
  template <typename T>
  T* child(const char* name) {
    return test::control<T>(*window_, name);
  }
  QStringList logLines() const;
  void chooseCompiler(const QString& name);
  void clickCheckBox(const char* name);
  // Lies inside the temporary directory, so it can be used only between init and cleanup.
  QString projectsDir() const { return temp_->path() + QStringLiteral("/projects"); }

  // Passed to each window and declared before window_, so it is destroyed after it.
  SystemPlatform platform_;
  std::unique_ptr<QTemporaryDir> temp_;
  std::unique_ptr<TForm1> window_;
  // Filled by the message function that init installs. A test that expects no trouble checks that
  // it stayed empty.
  QList<ShownMessage> messages_;
};

void WindowTest::initTestCase() { test::quietOffscreenNotices(); }

// Directories and message function have to be in place before a test constructs its window,
// because in batch mode the constructor already creates projects.
void WindowTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  QVERIFY(temp_->isValid());
  test::useTestDirectories(temp_->path(), projectsDir());
  messages_.clear();
  setModalMessageFunction([this](QWidget*, const QString& text, const QString& caption) {
    messages_.append({caption, text});
  });
}

// The window goes first, while its directories still exist. The folder chooser may hold references
// to local variables of a finished test, so it is cleared before another test could call it.
void WindowTest::cleanup() {
  window_.reset();
  setModalMessageFunction({});
  setFolderChooserFunction({});
  temp_.reset();
}

// The constructor runs the batch itself when the arguments ask for it, so batchModeRan() is
// already settled here. After a batch the window stays hidden; otherwise it is shown and activated
// so that key events and focus work.
std::unique_ptr<TForm1> WindowTest::openWindow(const QStringList& arguments) {
  auto window = std::make_unique<TForm1>(platform_, arguments);
  if (!window->batchModeRan()) test::showActive(*window);
  return window;
}

QStringList WindowTest::logLines() const {
  const QString text = window_->findChild<QPlainTextEdit*>(QStringLiteral("memoLog"))->toPlainText();
  // Splitting an empty text would give one empty string, so an empty log is handled apart. Blank
  // lines inside the log are kept, and tests rely on their positions.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Chooses by keyboard, so the window sees a user's choice: Home goes to the first entry and Down
// steps on until the name matches. The count bounds the loop for a name that is not in the list;
// the comparison then fails the test, though it returns only from this helper and the caller runs
// on.
void WindowTest::chooseCompiler(const QString& name) {
  auto* box = child<QComboBox>("comboBoxCompiler");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < box->count() && box->currentText() != name; ++i) QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(box->currentText(), name);
}

// Space toggles the box rather than setting it, so callers must know its present state. A second
// call undoes the first.
void WindowTest::clickCheckBox(const char* name) {
  auto* box = child<QCheckBox>(name);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
}

// The focus widget (a cell editor while one is open), else the given one.
static QWidget* focusedOr(QWidget* fallback) {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused : fallback;
}

// The target is looked up again for each character: the first one typed on a grid cell opens an
// editor that takes the focus, and the rest must go there. Characters outside Latin-1 cannot be
// sent this way.
static void typeText(QWidget* fallback, const QString& text) {
  for (const QChar c : text) QTest::keyClick(focusedOr(fallback), c.toLatin1());
}

// Goes to the open cell editor if there is one, so Enter or Escape ends the editing instead of
// reaching the grid behind it.
static void pressKey(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(focusedOr(fallback), key, modifiers);
}

// Pins down the state before any input, which the other tests take as their starting point.
void WindowTest::startUpShowsTheStartUpValues() {
  window_ = openWindow();
  QCOMPARE(window_->windowTitle(), QStringLiteral("Velmorand Recording Plugin SDK Project Creator"));
  auto* tabs = child<QTabWidget>("pageControl");
  QCOMPARE(tabs->count(), 4);
  QCOMPARE(tabs->tabText(0), QStringLiteral("Compiler Settings"));
  QCOMPARE(tabs->tabText(1), QStringLiteral("Action Support"));
  QCOMPARE(tabs->tabText(2), QStringLiteral("DefaultSettings"));
  QCOMPARE(tabs->tabText(3), QStringLiteral("Supported Resolutions"));

  QCOMPARE(child<QLabel>("labelCompilerReadout")->text(), QStringLiteral("Delphi 7"));
  // The start-up project directory lies below the home folder, and the test setup makes the
  // temporary directory that home.
  QCOMPARE(child<QLabel>("labelPathReadout")->text(), temp_->path() + QStringLiteral("/Velmorand/NewPlugins"));
  auto* create = child<QPushButton>("ButtonGeneratePluginProject");
  QCOMPARE(create->text(), QStringLiteral("Create Plugin"));
  QVERIFY(create->isEnabled());
  QVERIFY(child<QCheckBox>("CheckBoxPluginProject")->isChecked());
  QVERIFY(!child<QCheckBox>("CheckBoxPluginDialogProject")->isChecked());
  QCOMPARE(child<QCheckBox>("CheckBoxPluginProject")->text(), QStringLiteral("Create: \"Enter_Project_Name\""));
  QCOMPARE(child<QCheckBox>("CheckBoxPluginDialogProject")->text(),
           QStringLiteral("Create: \"Enter_Project_NameDialog\""));
  // isHidden() tells whether the widget itself was hidden, while isVisible() also depends on its
  // parents and the current tab. These three are hidden on purpose until a dialog project is
  // ticked.
  QVERIFY(child<QComboBox>("comboBoxGuiFramework")->isHidden());
  QVERIFY(child<QLabel>("labelGuiFramework")->isHidden());
  QVERIFY(child<QLabel>("labelGuiFrameworkDescription")->isHidden());
  // The box has a value even while hidden, and the request read further down carries the same "-".
  QCOMPARE(child<QComboBox>("comboBoxGuiFramework")->currentText(), QStringLiteral("-"));
  QVERIFY(child<QComboBox>("comboBoxInstanceMode")->isVisible());
  QCOMPARE(child<QComboBox>("comboBoxInstanceMode")->currentText(), QStringLiteral("Single Instance"));
  QCOMPARE(child<QLabel>("labelInstanceMode")->text(), QStringLiteral("Allow multiple instances"));
  QCOMPARE(child<QLineEdit>("editProjectName")->palette().color(QPalette::Base), kLightRed);
  QCOMPARE(child<QLineEdit>("editHardwareSubType")->palette().color(QPalette::Base), kLightRed);
  QCOMPARE(child<QLineEdit>("editPluginDestinationDir")->text(),
           QStringLiteral(R"(c:\Velmorand\PluginDLL\MediaPlugins)"));

  auto* compilers = child<QComboBox>("comboBoxCompiler");
  QCOMPARE(compilers->count(), 10);
  QCOMPARE(compilers->itemText(9), QStringLiteral("CBuilder 2009 Codegear RAD Studio"));
  auto* categories = child<QComboBox>("comboBoxPluginCategory");
  QCOMPARE(categories->count(), 4);
  QCOMPARE(categories->currentText(), QStringLiteral("Plugin"));
  // The count includes group headers: 353 actions and 100 headers make 453 rows, as the select-all
  // test counts them one by one.
  QCOMPARE(child<QListWidget>("checkListBoxActions")->count(), 453);
  QCOMPARE(child<QListWidget>("checkListBoxHookActions")->count(), 453);
  QVERIFY(logLines().isEmpty());

  const ProjectRequest request = window_->readRequest();
  QCOMPARE(request.guiFramework, std::string("-"));
  QCOMPARE(request.videoChannels, std::string("1"));
  QCOMPARE(request.inputChannels, std::string("0"));
  QCOMPARE(request.instanceMode, 0);
  QVERIFY(request.localActions.empty());
  // An untouched grid holds one blank row, and that row is part of the request.
  QCOMPARE(request.deviceSettingRows.size(), std::size_t{1});
}

// Covers the four combinations of the two project boxes. With neither ticked there is nothing to
// create, so the caption is "-" and the button is disabled.
void WindowTest::createButtonFollowsTheProjectKinds_data() {
  QTest::addColumn<bool>("plugin");
  QTest::addColumn<bool>("dialog");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("enabled");
  QTest::addRow("both") << true << true << QStringLiteral("Create Plugin and Dialog") << true;
  QTest::addRow("plugin") << true << false << QStringLiteral("Create Plugin") << true;
  QTest::addRow("dialog") << false << true << QStringLiteral("Create Dialog Project Only") << true;
  QTest::addRow("none") << false << false << QStringLiteral("-") << false;
}

void WindowTest::createButtonFollowsTheProjectKinds() {
  QFETCH(bool, plugin);
  QFETCH(bool, dialog);
  QFETCH(QString, caption);
  QFETCH(bool, enabled);
  window_ = openWindow();
  // The window starts with the plugin box ticked and the dialog box not, so a box is clicked only
  // where the row differs from that. "dialog" takes two clicks, "both" and "none" one, and
  // "plugin" none.
  if (!plugin) clickCheckBox("CheckBoxPluginProject");
  if (dialog) clickCheckBox("CheckBoxPluginDialogProject");
  auto* create = child<QPushButton>("ButtonGeneratePluginProject");
  QCOMPARE(create->text(), caption);
  QCOMPARE(create->isEnabled(), enabled);
  // The framework belongs to the dialog project, so its controls show exactly when that box is
  // ticked, whatever the plugin box says.
  QCOMPARE(child<QComboBox>("comboBoxGuiFramework")->isVisible(), dialog);
  QCOMPARE(child<QLabel>("labelGuiFrameworkDescription")->isVisible(), dialog);

  // Ticking either box again offers the button again.
  if (!enabled) {
    clickCheckBox("CheckBoxPluginDialogProject");
    QCOMPARE(create->text(), QStringLiteral("Create Dialog Project Only"));
    QVERIFY(create->isEnabled());
  }
}

// The box is refilled, not added to, on each compiler choice, so it holds one entry both times:
// Winforms, then VCL.
void WindowTest::frameworkBoxHoldsTheCompilersFramework() {
  window_ = openWindow();
  // The compiler is chosen while the framework box is still hidden, which shows that it is filled
  // regardless and is right when the dialog tick reveals it.
  chooseCompiler(QStringLiteral("VisualC 2005 (VC 8.0) C++/CLI - managed"));
  clickCheckBox("CheckBoxPluginDialogProject");
  auto* framework = child<QComboBox>("comboBoxGuiFramework");
  QVERIFY(framework->isVisible());
  QCOMPARE(framework->count(), 1);
  QCOMPARE(framework->currentText(), QStringLiteral("Winforms"));
  QCOMPARE(child<QLabel>("labelCompilerReadout")->text(),
           QStringLiteral("VisualC 2005 (VC 8.0) C++/CLI - managed"));

  // This second choice is made with the box visible, so the entry has to change in front of the
  // user.
  chooseCompiler(QStringLiteral("CBuilder 6"));
  QCOMPARE(framework->count(), 1);
  QCOMPARE(framework->currentText(), QStringLiteral("VCL"));
  QCOMPARE(child<QLabel>("labelCompilerReadout")->text(), QStringLiteral("CBuilder 6"));

  // A choice list: nothing can be typed into it, and typed keys choose nothing else.
  QVERIFY(!framework->isEditable());
  QVERIFY(framework->lineEdit() == nullptr);
  framework->setFocus();
  // A combo box that cannot be edited searches its entries by the typed letters. "Qt" matches
  // nothing here, so the choice must stay.
  QTest::keyClicks(framework, QStringLiteral("Qt"));
  QCOMPARE(framework->currentText(), QStringLiteral("VCL"));
  QCOMPARE(framework->count(), 1);
  QCOMPARE(window_->readRequest().guiFramework, std::string("VCL"));
}

void WindowTest::projectNameDrivesTheCaptionsButNotThePath() {
  window_ = openWindow();
  auto* name = child<QLineEdit>("editProjectName");
  // Clears the field by keys, since the captions are expected to follow typing. An empty name
  // leaves just the fixed parts, "" and "Dialog", and does not disable the button.
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(name, Qt::Key_Delete);
  QCOMPARE(child<QCheckBox>("CheckBoxPluginProject")->text(), QStringLiteral("Create: \"\""));
  QCOMPARE(child<QCheckBox>("CheckBoxPluginDialogProject")->text(), QStringLiteral("Create: \"Dialog\""));
  QVERIFY(child<QPushButton>("ButtonGeneratePluginProject")->isEnabled());

  // Typing a directory leaves the read-out alone until the next update.
  const QString before = child<QLabel>("labelPathReadout")->text();
  auto* directory = child<QLineEdit>("editProjectDirectory");
  QTest::keyClick(directory, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(directory, QStringLiteral("/elsewhere"));
  QCOMPARE(child<QLabel>("labelPathReadout")->text(), before);
  // Typing in the name field is what refreshes the path read-out, so the directory typed earlier
  // appears only now.
  QTest::keyClicks(name, QStringLiteral("Cam"));
  QCOMPARE(child<QLabel>("labelPathReadout")->text(), QStringLiteral("/elsewhere"));
  QCOMPARE(child<QCheckBox>("CheckBoxPluginProject")->text(), QStringLiteral("Create: \"Cam\""));
  QCOMPARE(child<QCheckBox>("CheckBoxPluginDialogProject")->text(), QStringLiteral("Create: \"CamDialog\""));

  // An ampersand of the name is shown, not taken as a shortcut mark.
  QTest::keyClicks(name, QStringLiteral("&Co"));
  // Qt shows "&&" in a button text as one ampersand and takes a single one as a shortcut mark, so
  // the caption doubles it. The request must hold the plain name with one.
  QCOMPARE(child<QCheckBox>("CheckBoxPluginProject")->text(), QStringLiteral("Create: \"Cam&&Co\""));
  QCOMPARE(window_->readRequest().projectName, std::string("Cam&Co"));
}

void WindowTest::nameFieldsLoseTheirMarkOnKeyRelease() {
  window_ = openWindow();
  auto* projectName = child<QLineEdit>("editProjectName");
  auto* pluginName = child<QLineEdit>("editHardwareSubType");
  // The normal field background, taken from the application and not from the field, which is still
  // marked. If it equalled the mark colour, the comparisons below would prove nothing, hence the
  // check that follows.
  const QColor window = QApplication::palette(projectName).color(QPalette::Base);
  QVERIFY(window != kLightRed);

  projectName->setText(QStringLiteral("Pasted"));  // no key: the mark stays
  QCOMPARE(projectName->palette().color(QPalette::Base), kLightRed);
  // End changes no text, yet the mark goes: the key release counts, not the edit. The other field
  // keeps its mark, so the two are handled separately.
  QTest::keyClick(projectName, Qt::Key_End);
  QCOMPARE(projectName->palette().color(QPalette::Base), window);
  QCOMPARE(pluginName->palette().color(QPalette::Base), kLightRed);
  // Even a lone modifier key counts as a key release.
  QTest::keyClick(pluginName, Qt::Key_Shift);
  QCOMPARE(pluginName->palette().color(QPalette::Base), window);
}

// Follows one serial through its states: untouched, derived from the name, typed by hand, and
// emptied again. The steps build on each other, so their order matters.
void WindowTest::serialNumberFollowsThePluginNameOnKeyRelease() {
  window_ = openWindow();
  auto* pluginName = child<QLineEdit>("editHardwareSubType");
  auto* serial = child<QLineEdit>("editSerialNumber");
  const QString startSerial = serial->text();

  // A key that changes nothing (tabbing or Shift+Tab into the field) keeps the serial.
  QTest::keyClick(pluginName, Qt::Key_End);
  QCOMPARE(serial->text(), startSerial);
  pluginName->setText(QStringLiteral("MyCam"));  // pasted with the mouse: no key, no change
  QCOMPARE(serial->text(), startSerial);
  QTest::keyClick(pluginName, Qt::Key_End);  // the name has changed since the serial was set
  QCOMPARE(serial->text(), QStringLiteral("MyCamSerial"));
  QTest::keyClicks(pluginName, QStringLiteral("2"));
  // The suffix is added to the whole current name: "MyCam" with "2" typed at its end gives
  // "MyCam2Serial".
  QCOMPARE(serial->text(), QStringLiteral("MyCam2Serial"));

  // A serial typed by the user is never overwritten by the name.
  QTest::keyClick(serial, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(serial, QStringLiteral("Typed123"));
  QTest::keyClicks(pluginName, QStringLiteral("X"));
  // Leaving the field by Tab is one more key event in the name field, and it must not replace the
  // typed serial either.
  QTest::keyClick(pluginName, Qt::Key_Tab);
  QCOMPARE(serial->text(), QStringLiteral("Typed123"));
  QCOMPARE(window_->readRequest().serialNumber, std::string("Typed123"));

  // A serial typed empty lets the field follow the name again.
  QTest::keyClick(serial, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(serial, Qt::Key_Delete);
  QTest::keyClicks(pluginName, QStringLiteral("Y"));
  // The X typed while the serial was fixed is part of the name by now, so the first update
  // afterwards gives "MyCam2XY" plus the suffix.
  QCOMPARE(serial->text(), QStringLiteral("MyCam2XYSerial"));
}

// The two fields share their rules: the text length is limited but its content is not, while the
// spinner and arrow keys keep the number from 0 to 99.
void WindowTest::channelCountsTakeAnyTextAndStepWithTheSpinner() {
  window_ = openWindow();
  auto* video = child<QLineEdit>("editVideoChannels");
  QCOMPARE(video->maxLength(), 2);
  QTest::keyClick(video, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(video, QStringLiteral("x7y"));  // no character is refused; two fit
  QCOMPARE(video->text(), QStringLiteral("x7"));
  QCOMPARE(window_->readRequest().videoChannels, std::string("x7"));

  // A third character is refused where it is typed, and the status line says why.
  const QString reason = QStringLiteral("at most 99: the field takes 2 characters, the next one was not taken");
  QTest::keyClick(video, Qt::Key_A, Qt::ControlModifier);
  // "1" and "2" fill the field and "0" is the character refused, so the field keeps "12" rather
  // than a shifted or cleared text.
  QTest::keyClicks(video, QStringLiteral("120"));
  QCOMPARE(video->text(), QStringLiteral("12"));
  QCOMPARE(child<QStatusBar>("statusBar")->currentMessage(), QStringLiteral("Number VideoChannels: ") + reason);
  // The tool tip that pops up holds the bare reason, while the status line puts the field's name
  // in front of it.
  QCOMPARE(QToolTip::text(), reason);
  QVERIFY(video->parentWidget()->toolTip().contains(QStringLiteral("from 0 to 99")));

  auto* input = child<QLineEdit>("editInputChannels");
  QTest::mouseClick(child<QWidget>("upDownInputChannelsUp"), Qt::LeftButton);
  QCOMPARE(input->text(), QStringLiteral("1"));
  QTest::mouseClick(child<QWidget>("upDownInputChannelsDown"), Qt::LeftButton);
  // Two steps down from 1 reach 0 and then stay there, so the lower bound is tried as well.
  QTest::mouseClick(child<QWidget>("upDownInputChannelsDown"), Qt::LeftButton);
  QCOMPARE(input->text(), QStringLiteral("0"));
  QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(input, QStringLiteral("99"));
  // Up at 99 must neither wrap round nor grow to three digits; Down from there gives 98.
  QTest::keyClick(input, Qt::Key_Up);
  QCOMPARE(input->text(), QStringLiteral("99"));
  QTest::keyClick(input, Qt::Key_Down);
  QCOMPARE(input->text(), QStringLiteral("98"));
}

void WindowTest::gridEnterWalksToTheValueAndGrowsTheGrid() {
  window_ = openWindow();
  // The grid's page has to be the current one, as a widget on a hidden tab cannot take the
  // keyboard focus.
  child<QTabWidget>("pageControl")->setCurrentIndex(2);
  auto* grid = child<SettingsGrid>("ValueListEditorDevice");
  auto* type = child<QLineEdit>("editValueType");
  grid->setFocus();
  QCOMPARE(grid->currentRow(), 0);
  QCOMPARE(grid->currentColumn(), 0);

  // Last row, empty: Enter in the name column moves to the value; there Enter adds nothing.
  pressKey(grid, Qt::Key_Return);
  // QTRY_COMPARE lets events run until the value fits or time runs out, so it also holds when the
  // cell change is made after the key event has returned.
  QTRY_COMPARE(grid->currentColumn(), 1);
  pressKey(grid, Qt::Key_Return);
  // That nothing happens cannot be waited for by polling. The pause gives a row added late the
  // time to appear before the count is checked.
  QTest::qWait(50);
  QCOMPARE(grid->rowCount(), 1);
  QCOMPARE(grid->currentColumn(), 1);
  QVERIFY(type->text().isEmpty());  // Enter on the last row leaves the read-out alone

  // A name, Enter: to the value column; a value, Enter: a new row.
  pressKey(grid, Qt::Key_Left);
  QTRY_COMPARE(grid->currentColumn(), 0);
  typeText(grid, QStringLiteral("Gain"));
  pressKey(grid, Qt::Key_Return);
  QTRY_COMPARE(grid->currentColumn(), 1);
  QCOMPARE(grid->cellText(0, 0), QStringLiteral("Gain"));
  // Enter in the name column only moves sideways. The row is added by Enter in the value column.
  QCOMPARE(grid->rowCount(), 1);
  typeText(grid, QStringLiteral("12"));
  // Checked before Enter, while the cell editor is still open, so the read-out has to follow the
  // typing and not the stored cell.
  QTRY_COMPARE(type->text(), QStringLiteral("integer"));
  pressKey(grid, Qt::Key_Return);
  QTRY_COMPARE(grid->rowCount(), 2);
  QTRY_COMPARE(grid->currentRow(), 1);
  QCOMPARE(grid->currentColumn(), 0);
  // The value reached the cell although the current cell has moved to the start of the new row.
  QCOMPARE(grid->cellText(0, 1), QStringLiteral("12"));

  // A name with an empty value: Enter in the value column still adds a row.
  typeText(grid, QStringLiteral("Mode"));
  pressKey(grid, Qt::Key_Return);
  QTRY_COMPARE(grid->currentColumn(), 1);
  pressKey(grid, Qt::Key_Return);
  QTRY_COMPARE(grid->rowCount(), 3);

  const ProjectRequest request = window_->readRequest();
  // The request keeps half-filled rows and the blank last one: "Mode" has an empty value, and the
  // row added after it appears as an empty pair.
  const std::vector<GridRow> expected = {{"Gain", "12"}, {"Mode", ""}, {"", ""}};
  QVERIFY(request.deviceSettingRows == expected);
}

void WindowTest::gridShowsTheTypeOfTheValue() {
  window_ = openWindow();
  child<QTabWidget>("pageControl")->setCurrentIndex(2);
  auto* grid = child<SettingsGrid>("ValueListEditorChannels");
  auto* type = child<QLineEdit>("editValueType");
  // Builds three rows: a name with a value, a name without one, and a blank last row. With that
  // last row, rows 0 and 1 are both not the last one.
  grid->setCellText(0, 0, QStringLiteral("Rate"));
  grid->setCellText(0, 1, QStringLiteral("2.5"));
  grid->appendEmptyRow();
  grid->setCellText(1, 0, QStringLiteral("Name"));
  grid->appendEmptyRow();
  grid->setFocus();

  // A click shows the type of the row's value whatever the column; an empty value shows nothing.
  const auto clickCell = [grid](int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    // An item view takes mouse events on its viewport, and visualRect gives positions in the
    // viewport's coordinates, so the click is sent there and not to the grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  };
  // The name cell is clicked, but the type shown belongs to the 2.5 beside it.
  clickCell(0, 0);
  QTRY_COMPARE(type->text(), QStringLiteral("double"));
  clickCell(1, 0);
  QTRY_COMPARE(type->text(), QString());

  // Typing in the value column shows the type while typing.
  clickCell(1, 1);
  typeText(grid, QStringLiteral("abc"));
  QTRY_COMPARE(type->text(), QStringLiteral("string"));
  // Escape drops the open editor, so "abc" is not stored and the following steps start without an
  // editor.
  pressKey(grid, Qt::Key_Escape);

  // Enter in the value column of a row that is not the last one shows the type too.
  grid->setCellText(0, 1, QStringLiteral("-7"));
  grid->setCurrentCell(0, 1);
  grid->setFocus();
  pressKey(grid, Qt::Key_Return);
  QTRY_COMPARE(type->text(), QStringLiteral("integer"));
  // Row 0 has rows below it, so Enter shows the type without adding a row.
  QCOMPARE(grid->rowCount(), 3);

  // Delete leaves the read-out as it is.
  pressKey(grid, Qt::Key_Delete);
  // A pause again, as an unwanted change of the read-out might come late.
  QTest::qWait(50);
  QCOMPARE(type->text(), QStringLiteral("integer"));
}

void WindowTest::gridKeysInsertDeleteAndMoveRows() {
  window_ = openWindow();
  child<QTabWidget>("pageControl")->setCurrentIndex(3);
  auto* grid = child<SettingsGrid>("ValueListEditorResolutions");
  QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Width (X) in Pixels"));
  QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Height (y) in Pixels"));
  grid->setCellText(0, 0, QStringLiteral("640"));
  grid->setCellText(0, 1, QStringLiteral("480"));
  grid->setFocus();
  grid->setCurrentCell(0, 0);
  // Insert puts a blank row above the current one and makes it current. The 640 row moves down to
  // row 1, so the values written to row 0 next belong to the new row.
  pressKey(grid, Qt::Key_Insert);
  QCOMPARE(grid->rowCount(), 2);
  grid->setCellText(0, 0, QStringLiteral("320"));
  grid->setCellText(0, 1, QStringLiteral("240"));
  // Ctrl+Down swaps the current row with the one below, turning 320, 640 into 640, 320. The
  // selection moves along with its row.
  pressKey(grid, Qt::Key_Down, Qt::ControlModifier);
  QCOMPARE(grid->currentRow(), 1);
  std::vector<GridRow> expected = {{"640", "480"}, {"320", "240"}};
  QVERIFY(window_->readRequest().resolutionRows == expected);
  // Ctrl+Delete removes the current row, which after the move is the 320 one at index 1.
  pressKey(grid, Qt::Key_Delete, Qt::ControlModifier);
  expected = {{"640", "480"}};
  QVERIFY(window_->readRequest().resolutionRows == expected);
}

void WindowTest::selectAllTicksActionRowsOnly() {
  window_ = openWindow();
  child<QTabWidget>("pageControl")->setCurrentIndex(1);
  auto* local = child<QListWidget>("checkListBoxActions");
  QTest::mouseClick(child<QPushButton>("ButtonSelectActions"), Qt::LeftButton);
  int ticked = 0;
  int headers = 0;
  for (int i = 0; i < local->count(); ++i) {
    const QListWidgetItem* item = local->item(i);
    // The enabled flag tells the rows apart: action rows are enabled, group headers are not.
    if (item->flags().testFlag(Qt::ItemIsEnabled)) {
      QCOMPARE(item->checkState(), Qt::Checked);
      ++ticked;
    } else {
      // A null check state means that the row has no check box at all, which is different from an
      // unticked one.
      QVERIFY(item->data(Qt::CheckStateRole).isNull());
      ++headers;
    }
  }
  QCOMPARE(ticked, 353);
  QCOMPARE(headers, 100);
  // The request lists the ticked actions without the headers, so its size equals the ticked count
  // and not the 453 rows.
  QCOMPARE(window_->readRequest().localActions.size(), std::size_t{353});
  QCOMPARE(window_->readRequest().localActions.front(), std::string("BlockingFilterActivate"));
  QVERIFY(window_->readRequest().hookedActions.empty());

  // A header row cannot be ticked by a click either.
  const QRect header = local->visualItemRect(local->item(2));
  // Row 2 is a header. The click lands 8 pixels from its left edge at half height, where a check
  // box would be if it had one.
  QTest::mouseClick(local->viewport(), Qt::LeftButton, {}, header.topLeft() + QPoint(8, header.height() / 2));
  QVERIFY(local->item(2)->data(Qt::CheckStateRole).isNull());

  // From here on the two lists are changed in turn, to show that the buttons of one leave the
  // ticks of the other alone.
  QTest::mouseClick(child<QPushButton>("ButtonSelectHookActions"), Qt::LeftButton);
  QCOMPARE(window_->readRequest().hookedActions.size(), std::size_t{353});
  QTest::mouseClick(child<QPushButton>("UnselectHookActions"), Qt::LeftButton);
  QVERIFY(window_->readRequest().hookedActions.empty());
  QCOMPARE(window_->readRequest().localActions.size(), std::size_t{353});
  QTest::mouseClick(child<QPushButton>("ButtonUnselect"), Qt::LeftButton);
  QVERIFY(window_->readRequest().localActions.empty());
}

void WindowTest::browseReplacesTheFieldOnlyWhenAFolderIsChosen() {
  window_ = openWindow();
  QStringList titles;
  QStringList initialFolders;
  QString answer;
  // The variables are captured by reference, so each new value of answer decides what the next
  // dialog returns. The function must not outlive this test, and cleanup removes it.
  setFolderChooserFunction([&](QWidget*, const QString& title, const QString& initial) {
    titles << title;
    initialFolders << initial;
    return answer;
  });
  auto* directory = child<QLineEdit>("editProjectDirectory");
  auto* destination = child<QLineEdit>("editPluginDestinationDir");
  const QString startDirectory = directory->text();

  // An empty answer stands for a cancelled dialog, which must leave the field as it was.
  answer.clear();  // cancelled
  QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
  QCOMPARE(directory->text(), startDirectory);

  answer = QStringLiteral("/chosen/projects");
  QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
  QCOMPARE(directory->text(), answer);
  // Choosing a folder refreshes the path read-out at once, unlike typing one into the field.
  QCOMPARE(child<QLabel>("labelPathReadout")->text(), answer);

  answer = QStringLiteral("/chosen/dll");
  QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
  QCOMPARE(destination->text(), answer);

  // Each dialog is titled for what it chooses and starts at the field's folder, or, while that
  // does not exist, at its nearest existing parent: here the home folder, which holds the
  // start-up project directory; the Windows path of the DLL destination leads nowhere here and
  // starts at the home folder too.
  const QString projectTitle = QStringLiteral("New project directory");
  // The cancelled dialog is recorded too, so Button1 accounts for two entries and Button2 for the
  // third.
  QCOMPARE(titles, QStringList({projectTitle, projectTitle, QStringLiteral("DLL destination directory")}));
  QCOMPARE(initialFolders, QStringList({temp_->path(), temp_->path(), temp_->path()}));
}

void WindowTest::createClickWritesTheProject() {
  // The templates must be in place before the create click, which fills them in.
  test::writeSdkFixture(projectsDir());
  window_ = openWindow();
  chooseCompiler(QStringLiteral("VisualC 2008 (VC 9.0)"));
  auto* name = child<QLineEdit>("editProjectName");
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(name, QStringLiteral("Cam"));
  // Neither "out" nor "Cam" exists yet, so creating has to make the whole path.
  const QString out = temp_->path() + QStringLiteral("/out/Cam");
  auto* directory = child<QLineEdit>("editProjectDirectory");
  QTest::keyClick(directory, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(directory, out);

  QTest::mouseClick(child<QPushButton>("ButtonGeneratePluginProject"), Qt::LeftButton);

  // The text is read with value(0), which gives an empty message for an empty list. The
  // description may be evaluated even when the check passes, and at(0) would then be out of range.
  QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0).text));
  const QStringList log = logLines();
  // Makes sure the three lines exist before they are read by index.
  QVERIFY(log.size() >= 3);
  QCOMPARE(log.at(0), QStringLiteral("SDK Path: "));
  QCOMPARE(log.at(1), QString());
  QCOMPARE(log.at(2), QStringLiteral("Creating directory ") + out);
  QVERIFY(log.contains(QStringLiteral("Creating file ") + out + QStringLiteral("/Cam.vcproj")));
  // Choosing the compiler has refilled the framework box.
  QCOMPARE(test::readTextFile(out + QStringLiteral("/Cam.vcproj")), QStringLiteral("Cam pfMFC\r\n"));
  QVERIFY(test::readTextFile(out + QStringLiteral("/Cam.cpp"))
              .contains(QLatin1String("SetSimpleDevice(pluginHandler, MediaDataLoop, localDeviceProperties, 0, 0);")));
  QVERIFY(QFile::exists(out + QStringLiteral("/readme.txt")));
  // The dialog box was left unticked, so no project with the Dialog suffix may appear.
  QVERIFY(!QFile::exists(out + QStringLiteral("/CamDialog.vcproj")));
}

// The project name is left at its start-up value, so the files carry "Enter_Project_Name", with
// "Dialog" added for the second project. Both go into the same directory.
void WindowTest::createClickWritesPluginThenDialog() {
  test::writeSdkFixture(projectsDir());
  window_ = openWindow();
  chooseCompiler(QStringLiteral("VisualC 2008 (VC 9.0)"));
  clickCheckBox("CheckBoxPluginDialogProject");
  const QString out = temp_->path() + QStringLiteral("/both");
  auto* directory = child<QLineEdit>("editProjectDirectory");
  QTest::keyClick(directory, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(directory, out);
  QTest::mouseClick(child<QPushButton>("ButtonGeneratePluginProject"), Qt::LeftButton);

  const QStringList log = logLines();
  // Each of the two projects starts its log with this line, so the last one found marks where the
  // dialog part begins.
  QCOMPARE(log.count(QStringLiteral("SDK Path: ")), 2);
  const int dialogStart = log.lastIndexOf(QStringLiteral("SDK Path: "));
  QVERIFY(log.indexOf(QStringLiteral("Creating file ") + out + QStringLiteral("/Enter_Project_Name.vcproj")) < dialogStart);
  QVERIFY(log.indexOf(QStringLiteral("Creating file ") + out + QStringLiteral("/Enter_Project_NameDialog.vcproj")) > dialogStart);
  QCOMPARE(test::readTextFile(out + QStringLiteral("/Enter_Project_NameDialog.vcproj")),
           QStringLiteral("Enter_Project_NameDialog pfMFC\r\n"));
  QVERIFY(!QFile::exists(out + QStringLiteral("/Source.scc")));
}

// The batch has finished by the time openWindow returns, so the test reads its results from the
// log and the files and does not drive the window.
void WindowTest::batchModeWritesTwentyProjectsAndCloses() {
  test::writeSdkFixture(projectsDir());
  window_ = openWindow({QStringLiteral("vlm-project-creator"), QStringLiteral("createall")});
  // The spy is attached after the batch has run and still catches the close, because that request
  // is posted and waits for the event loop.
  QSignalSpy closed(window_.get(), &TForm1::closed);
  QVERIFY(window_->batchModeRan());
  QVERIFY(window_->isHidden());
  QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0).text));

  const QString root = projectsDir() + QStringLiteral("/Test/PluginGeneratorTest/");
  // The key order is the order of the runs and is compared below. Plugins start with CB2009, while
  // dialogs end with it.
  const QStringList pluginKeys = {"CB2009", "VC90", "VC90Managed", "D2009"};
  const QStringList dialogKeys = {"VC90", "VC90Managed", "D2009", "CB2009"};
  struct Set {
    QString directory;
    QStringList keys;
    bool dualStream;
    bool actions;
  };
  // Five sets of four keys make the twenty projects, listed in the order in which the batch
  // creates them.
  const QList<Set> sets = {
      {"Plugins/SingleStream/", pluginKeys, false, false},
      {"Dialogs/", dialogKeys, false, false},
      {"Plugins/DualStream/", pluginKeys, true, false},
      {"Plugins/SingleStreamActions/", pluginKeys, false, true},
      {"Plugins/DualStreamActions/", pluginKeys, true, true},
  };
  QStringList expectedDirectories;
  for (const Set& set : sets) {
    for (const QString& key : set.keys) expectedDirectories << root + set.directory + key;
  }
  QStringList createdDirectories;
  for (const QString& line : logLines()) {
    // 19 is the length of "Creating directory " with its trailing blank, so the rest of the line
    // is the path.
    if (line.startsWith(QLatin1String("Creating directory "))) createdDirectories << line.mid(19);
  }
  // Comparing whole lists checks the order as well, and catches a directory that is missing, added
  // or created twice.
  QCOMPARE(createdDirectories, expectedDirectories);

  // Each run shows in its files the framework, dual-stream flag and ticks it was made with.
  const QMap<QString, QString> projectFiles = {{"CB2009", "Enter_Project_Name.bpr"},
                                               {"VC90", "Enter_Project_Name.vcproj"},
                                               {"VC90Managed", "Enter_Project_Name.vcproj"},
                                               {"D2009", "Enter_Project_Name.dproj"}};
  // A C++ main source is project-named as well; the Delphi one keeps its template name.
  const QMap<QString, QString> mainSources = {{"CB2009", "Enter_Project_Name.cpp"},
                                              {"VC90", "Enter_Project_Name.cpp"},
                                              {"VC90Managed", "Enter_Project_Name.cpp"},
                                              {"D2009", "PluginMain.pas"}};
  // Each value holds the file name and the expected framework mark, parted by a blank and split
  // again in the loop.
  const QMap<QString, QString> dialogFiles = {{"VC90", "Enter_Project_NameDialog.vcproj pfMFC"},
                                              {"VC90Managed", "Enter_Project_NameDialog.vcproj pfWinforms"},
                                              {"D2009", "Enter_Project_NameDialog.dpr pfVCL"},
                                              {"CB2009", "Enter_Project_NameDialog.cbproj pfVCL"}};
  for (const Set& set : sets) {
    for (const QString& key : set.keys) {
      const QString dir = root + set.directory + key + QLatin1Char('/');
      if (set.directory == QLatin1String("Dialogs/")) {
        const QStringList entry = dialogFiles.value(key).split(QLatin1Char(' '));
        QCOMPARE(test::readTextFile(dir + entry.at(0)), QStringLiteral("Enter_Project_NameDialog ") + entry.at(1) + QStringLiteral("\r\n"));
        continue;
      }
      // Plugin runs take the framework the controls hold at that moment. The first set runs before
      // any dialog and still has "-"; the dialog runs end with CB2009 and leave VCL, so the later
      // sets show pfVCL even for the VC90 keys.
      const QString framework = set.directory == QLatin1String("Plugins/SingleStream/") ? "pf-" : "pfVCL";
      QCOMPARE(test::readTextFile(dir + projectFiles.value(key)), QStringLiteral("Enter_Project_Name ") + framework + QStringLiteral("\r\n"));
      const QString mainSource = test::readTextFile(dir + mainSources.value(key));
      // Action support shows differently by language: the Delphi source contains the hook
      // handler's name, the C++ source includes a header. The dual-stream call has the same name
      // in both.
      if (key == QLatin1String("D2009")) {
        QCOMPARE(mainSource.contains(QLatin1String("RegisterDualStreamDevice(")), set.dualStream);
        QCOMPARE(mainSource.contains(QLatin1String("OnHookCustomAction")), set.actions);
      } else {
        QCOMPARE(mainSource.contains(QLatin1String("RegisterDualStreamDevice(")), set.dualStream);
        QCOMPARE(mainSource.contains(QLatin1String("#include \"PluginActions.h\"")), set.actions);
      }
    }
  }

  // The controls keep what the last step left, and the posted close request ends the window.
  QVERIFY(child<QCheckBox>("checkBoxDualStream")->isChecked());
  QCOMPARE(child<QComboBox>("comboBoxGuiFramework")->currentText(), QStringLiteral("VCL"));
  QCOMPARE(window_->readRequest().hookedActions.size(), std::size_t{353});
  // The close request is delivered only once events run, so the signal is awaited here, after the
  // window's controls have been read.
  QTRY_COMPARE(closed.count(), 1);
}

void WindowTest::batchModeGoesOnPastAMissingTemplateDirectory() {
  // The second argument names the template directory that is left out of the fixture.
  test::writeSdkFixture(projectsDir(), QStringLiteral("VC90Managed"));
  // Takes out the recorder installed by init, so here the messages go the way they do when no
  // function is set.
  setModalMessageFunction({});  // the window's own boxes: offscreen they must not wait
  window_ = openWindow({QStringLiteral("vlm-project-creator"), QStringLiteral("createall")});
  QSignalSpy closed(window_.get(), &TForm1::closed);
  int created = 0;
  for (const QString& line : logLines()) created += line.startsWith(QLatin1String("Creating directory ")) ? 1 : 0;
  // The count stays at twenty because the target directories are created for the VC90Managed runs
  // as well, although their templates are absent.
  QCOMPARE(created, 20);
  const QString root = projectsDir() + QStringLiteral("/Test/PluginGeneratorTest/");
  // This is the last project of the last set, and D2009 comes right after VC90Managed there, so
  // its file shows that the batch went on to the end.
  QVERIFY(QFile::exists(root + QStringLiteral("Plugins/DualStreamActions/D2009/Enter_Project_Name.dproj")));
  QTRY_COMPARE(closed.count(), 1);
}

void WindowTest::createallWithCapitalsOpensTheWindow() {
  test::writeSdkFixture(projectsDir());
  // The argument is compared with its case: "CreateAll" is not "createall", so the window opens
  // normally, logs nothing and creates no output directory.
  window_ = openWindow({QStringLiteral("vlm-project-creator"), QStringLiteral("CreateAll")});
  QVERIFY(!window_->batchModeRan());
  QVERIFY(window_->isVisible());
  QVERIFY(logLines().isEmpty());
  QVERIFY(!QDir(projectsDir() + QStringLiteral("/Test")).exists());
}

// Supplies main() with a QApplication and runs the slots. The moc file is included below because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
