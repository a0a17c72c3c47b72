// What makes the window quicker to use, driven as a person would: the action filter, tick counts
// and tooltips, keyboard use of the settings grids, the status line after a create, the folder
// choosers, saved and opened request files, and the start of the program.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/FileDialogs.h"
#include "window/ModalMessages.h"
#include "window/ProjectTemplatesMain.h"
#include "window/SettingsGrid.h"
#include "RequestJson.h"
#include "SdkFixture.h"
#include "WindowTestSupport.h"
#include "actions/ActionCatalog.h"
#include "base/SystemPlatform.h"
#include "support/FakePlatform.h"
#include "templates/CompilerTargets.h"

using namespace vlm;

namespace {

// A string_view need not end in a null character, so the length is passed along.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The catalog's names of one group, in list order.
QStringList groupActionNames(std::string_view groupLabel) {
  QStringList names;
  for (const ActionGroup& group : actionGroups()) {
    // A label that matches no group gives an empty list. The filter test takes its expected names
    // from here, so it follows the catalog when a group gains or loses an action.
    if (group.label != groupLabel) continue;
    for (const ActionEntry& entry : group.entries) names << qs(entry.name);
  }
  return names;
}

}  // namespace

// Every test starts with its own temporary directory and with dialogs replaced by functions, but
// opens its window itself through openWindow(). Some tests must first write templates, set a
// variable or build a fake platform, which has to happen before the window is constructed.
class WindowConvenienceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void filterNarrowsBothListsToNameOrGroup_data();
  void filterNarrowsBothListsToNameOrGroup();
  void ticksSurviveFiltering();
  void selectButtonsActOnTheShownRowsAndSaySo();
  void tickCountPerList();
  void actionTooltipsShowTheCatalogsParameters();
  void filteringKeepsTheWindowsWidthAndTheListsShareIt();
  void listHeadersSayWhatEachListMeans();
  void nothingIsCutOffAt1366x768();
  void keysTypedRightAfterAClickArrive_data();
  void keysTypedRightAfterAClickArrive();
  void tabWalksTheCellsAndLeavesAfterTheLast();
  void typeReadoutFollowsTheCurrentCell();
  void gridButtonsAddDeleteAndMoveRows();
  void statusLineAfterACreate();
  void statusLineNamesTheErrorLinesOfAFailedWrite();
  void browseStartsAtTheFieldsFolder();
  void instanceModeIsOfferedWithWhatEachModeMeans();
  void savedRequestOpensIntoTheSameWindowState();
  void savedRequestIsOneVlmCreateRuns();
  void openRefusesAFileTheWindowCannotHold_data();
  void openRefusesAFileTheWindowCannotHold();
  void fileChoosersNeverWaitOffscreen();
  void choosingTheChosenCompilerRefreshesTheReadouts();
  void createallCountsOnlyAsTheProgramsFirstArgument();

 private:
  // Takes the platform as a parameter so that a test can run the window on a FakePlatform instead
  // of platform_.
  std::unique_ptr<TForm1> openWindow(Platform& platform);
  // Looks in window_, so it may be used only after a test has assigned openWindow() to it.
  template <typename T>
  T* child(const char* name) {
    return test::control<T>(*window_, name);
  }
  QListWidgetItem* actionRow(const char* list, const QString& name);
  QStringList shownActionNames(const char* list);
  QStringList shownTitleRows(const char* list);
  void setFilter(const QString& text);
  void typeInto(const char* edit, const QString& text);
  QString statusText() { return child<QStatusBar>("statusBar")->currentMessage(); }
  QString projectsDir() const { return temp_->path() + QStringLiteral("/projects"); }

  // Declared before window_ and therefore destroyed after it.
  SystemPlatform platform_;
  std::unique_ptr<QTemporaryDir> temp_;
  std::unique_ptr<TForm1> window_;
  // Texts of the message boxes, in the order they came. They are recorded rather than failed,
  // because some tests expect one.
  QStringList messages_;
};

void WindowConvenienceTest::initTestCase() { test::quietOffscreenNotices(); }

// Does not open a window; each test does so when its surroundings are ready.
void WindowConvenienceTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  QVERIFY(temp_->isValid());
  test::useTestDirectories(temp_->path(), projectsDir());
  // The test object is shared by all tests, so messages of the one before must go.
  messages_.clear();
  setModalMessageFunction([this](QWidget*, const QString& text, const QString&) { messages_ << text; });
  setFileChooserFunction([](QWidget*, FileChoice, const QString&, const QString&, const QString&) {
    // Ends the whole test program, since a chooser nobody planned for has no sensible reply. Tests
    // that use the choosers install their own function over this one. The return below it only
    // gives the lambda its result type.
    qFatal("a file chooser was opened that the test did not expect");
    return QString();
  });
}

// The chooser functions of several tests capture local variables by reference, and those are gone
// when the test returns. The window is destroyed first, then the functions are emptied, so nothing
// can call into them later.
void WindowConvenienceTest::cleanup() {
  window_.reset();
  setModalMessageFunction({});
  setFolderChooserFunction({});
  setFileChooserFunction({});
  temp_.reset();
}

std::unique_ptr<TForm1> WindowConvenienceTest::openWindow(Platform& platform) {
  // The argument list holds just the program name, so the window starts as it does without
  // options.
  auto window = std::make_unique<TForm1>(platform, QStringList{QStringLiteral("vlm-project-creator")});
  // Keyboard tests send their keys to QApplication::focusWidget(), which is null as long as no
  // window of the program is active.
  test::showActive(*window);
  return window;
}

// Finds an action's row by its text, which is a space and then the name. Hidden rows are found
// too, so this works whatever the filter shows. No match or a second one ends the program, because
// the callers use the pointer at once.
QListWidgetItem* WindowConvenienceTest::actionRow(const char* list, const QString& name) {
  const QList<QListWidgetItem*> rows =
      child<QListWidget>(list)->findItems(QLatin1Char(' ') + name, Qt::MatchExactly);
  if (rows.size() != 1) qFatal("no single row for %s", qPrintable(name));
  return rows.first();
}

QStringList WindowConvenienceTest::shownActionNames(const char* list) {
  auto* widget = child<QListWidget>(list);
  QStringList names;
  for (int row = 0; row < widget->count(); ++row) {
    const QListWidgetItem* item = widget->item(row);
    // Header rows are the ones without ItemIsEnabled, so the flag separates actions from headers.
    // mid(1) takes off the leading space of an action row: " UserLogin" becomes "UserLogin".
    if (!widget->isRowHidden(row) && item->flags().testFlag(Qt::ItemIsEnabled)) names << item->text().mid(1);
  }
  return names;
}

// The group titles among the shown header rows (neither empty nor dashes).
QStringList WindowConvenienceTest::shownTitleRows(const char* list) {
  auto* widget = child<QListWidget>(list);
  QStringList titles;
  for (int row = 0; row < widget->count(); ++row) {
    const QListWidgetItem* item = widget->item(row);
    const QString text = item->text().trimmed();
    // The reverse of the test in shownActionNames: an enabled row is an action and is passed over.
    if (widget->isRowHidden(row) || item->flags().testFlag(Qt::ItemIsEnabled)) continue;
    if (!text.isEmpty() && !text.startsWith(QLatin1Char('-'))) titles << text;
  }
  return titles;
}

void WindowConvenienceTest::setFilter(const QString& text) { typeInto("editActionFilter", text); }

void WindowConvenienceTest::typeInto(const char* edit, const QString& text) {
  test::retype(child<QLineEdit>(edit), text);
}

// ---- The action lists ----

void WindowConvenienceTest::filterNarrowsBothListsToNameOrGroup_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<QStringList>("titles");
  const QStringList system = {QStringLiteral("System Actions")};
  QTest::addRow("a name") << QStringLiteral("CustomAction") << QStringList{"CustomAction"} << system;
  // The filter matches any part of a name and ignores case, so "userLOGIN" finds both UserLogin
  // and UserLoginFailed.
  QTest::addRow("any case") << QStringLiteral("userLOGIN") << QStringList{"UserLogin", "UserLoginFailed"}
                            << system;
  // The text is part of the group's label, not of an action name, and so brings up the group as a
  // whole.
  QTest::addRow("a group") << QStringLiteral("lenel act") << groupActionNames("Lenel Actions")
                           << QStringList{"Lenel Actions"};
  // With no action left, the group titles must go as well.
  QTest::addRow("nothing") << QStringLiteral("no such action") << QStringList{} << QStringList{};
}

void WindowConvenienceTest::filterNarrowsBothListsToNameOrGroup() {
  QFETCH(QString, filter);
  QFETCH(QStringList, actions);
  QFETCH(QStringList, titles);
  window_ = openWindow(platform_);
  // The action lists are on page 1.
  child<QTabWidget>("pageControl")->setCurrentIndex(1);
  // The full count before filtering, to show that the shorter lists below are the filter's work.
  QCOMPARE(shownActionNames("checkListBoxActions").size(), 353);

  setFilter(filter);
  // One filter field serves both lists, so the same rows must remain in each.
  for (const char* list : {"checkListBoxActions", "checkListBoxHookActions"}) {
    QCOMPARE(shownActionNames(list), actions);
    QCOMPARE(shownTitleRows(list), titles);
  }

  // Clearing the filter shows every row again.
  setFilter(QString());
  QCOMPARE(shownActionNames("checkListBoxHookActions").size(), 353);
  // With no filter all 20 group titles are back, not just the action rows.
  QCOMPARE(shownTitleRows("checkListBoxHookActions").size(), 20);
}

void WindowConvenienceTest::ticksSurviveFiltering() {
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(1);
  // Ticked before the filter "userlogin" hides it: the tick has to last while its row is not
  // shown.
  actionRow("checkListBoxActions", QStringLiteral("CustomAction"))->setCheckState(Qt::Checked);
  setFilter(QStringLiteral("userlogin"));

  // A person ticks the shown row with the keyboard.
  auto* list = child<QListWidget>("checkListBoxActions");
  // The Space key toggles the tick of the current item, so the list needs both the focus and the
  // right current row.
  list->setFocus();
  list->setCurrentItem(actionRow("checkListBoxActions", QStringLiteral("UserLoginFailed")));
  QTest::keyClick(list, Qt::Key_Space);
  QCOMPARE(actionRow("checkListBoxActions", QStringLiteral("UserLoginFailed"))->checkState(), Qt::Checked);

  setFilter(QString());
  const std::vector<std::string> expected = {"CustomAction", "UserLoginFailed"};
  // Compares the whole vector: the hidden tick and the keyboard's tick are both there, and nothing
  // else is.
  QCOMPARE(window_->readRequest().localActions, expected);
}

// Follows the ticks through two filters. CustomAction is ticked by hand, selecting under
// "UserLogin" adds two more, and deselecting under "customaction" takes the first away again,
// which leaves the two login actions. The button texts must name the number of rows they will act
// on.
void WindowConvenienceTest::selectButtonsActOnTheShownRowsAndSaySo() {
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(1);
  auto* select = child<QPushButton>("ButtonSelectActions");
  auto* deselect = child<QPushButton>("ButtonUnselect");
  auto* selectHooked = child<QPushButton>("ButtonSelectHookActions");
  actionRow("checkListBoxActions", QStringLiteral("CustomAction"))->setCheckState(Qt::Checked);

  setFilter(QStringLiteral("UserLogin"));
  // UserLogin and UserLoginFailed are the two rows shown.
  QCOMPARE(select->text(), QStringLiteral("Select the 2 Shown Actions"));
  QCOMPARE(deselect->text(), QStringLiteral("Deselect the 2 Shown Actions"));
  QCOMPARE(selectHooked->text(), QStringLiteral("Select the 2 Shown Hook Actions"));
  QCOMPARE(child<QPushButton>("UnselectHookActions")->text(), QStringLiteral("Deselect the 2 Shown Hook Actions"));
  QTest::mouseClick(select, Qt::LeftButton);
  std::vector<std::string> expected = {"CustomAction", "UserLogin", "UserLoginFailed"};
  QCOMPARE(window_->readRequest().localActions, expected);
  // The local list's button must not touch the hook list, although the same filter narrows both.
  QVERIFY(window_->readRequest().hookedActions.empty());

  setFilter(QStringLiteral("customaction"));
  // CustomAction is the one row shown here; the two login actions are hidden and must stay ticked.
  QTest::mouseClick(deselect, Qt::LeftButton);
  expected = {"UserLogin", "UserLoginFailed"};
  QCOMPARE(window_->readRequest().localActions, expected);

  // A filter that finds nothing leaves nothing to act on.
  setFilter(QStringLiteral("no such action"));
  QVERIFY(!select->isEnabled());
  QVERIFY(!deselect->isEnabled());

  setFilter(QString());
  QCOMPARE(select->text(), QStringLiteral("Select All Actions"));
  QCOMPARE(deselect->text(), QStringLiteral("Deselect All Actions"));
  QCOMPARE(selectHooked->text(), QStringLiteral("Select All Hook Actions"));
  QVERIFY(select->isEnabled());
  // Without a filter the button reaches the whole list again, including the rows ticked under
  // earlier filters.
  QTest::mouseClick(deselect, Qt::LeftButton);
  QVERIFY(window_->readRequest().localActions.empty());
}

// The label must follow every way a tick can change: a button, a single row set from code, and a
// button that acts under a filter.
void WindowConvenienceTest::tickCountPerList() {
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(1);
  auto* local = child<QLabel>("labelActionsTicked");
  auto* hooked = child<QLabel>("labelHookActionsTicked");
  QCOMPARE(local->text(), QStringLiteral("0 of 353 ticked"));
  QTest::mouseClick(child<QPushButton>("ButtonSelectActions"), Qt::LeftButton);
  QCOMPARE(local->text(), QStringLiteral("353 of 353 ticked"));
  // Selecting all local actions leaves the count of the hook list at zero.
  QCOMPARE(hooked->text(), QStringLiteral("0 of 353 ticked"));
  // Set on the item itself, with no button involved, so the label has to follow the change of the
  // item.
  actionRow("checkListBoxHookActions", QStringLiteral("UserLogin"))->setCheckState(Qt::Checked);
  QCOMPARE(hooked->text(), QStringLiteral("1 of 353 ticked"));
  // The count is of the whole list, whatever the filter shows.
  setFilter(QStringLiteral("CustomAction"));
  QCOMPARE(local->text(), QStringLiteral("353 of 353 ticked"));
  QTest::mouseClick(child<QPushButton>("ButtonUnselect"), Qt::LeftButton);
  // The filter shows one row, so Deselect clears one tick: 353 - 1 = 352. The total stays 353.
  QCOMPARE(local->text(), QStringLiteral("352 of 353 ticked"));
}

// Compares the tooltip of each action in both lists with the catalog entry it was made from.
void WindowConvenienceTest::actionTooltipsShowTheCatalogsParameters() {
  window_ = openWindow(platform_);
  for (const char* list : {"checkListBoxActions", "checkListBoxHookActions"}) {
    for (const ActionEntry& entry : actionEntries()) {
      const QString tip = actionRow(list, qs(entry.name))->toolTip();
      QVERIFY2(tip.contains(qs(entry.name)), qPrintable(tip));
      // entry.group is the index of the entry's group in actionGroups().
      QVERIFY2(tip.contains(qs(actionGroups()[entry.group].label)), qPrintable(tip));
      if (entry.parameters.empty()) QVERIFY2(tip.contains(QLatin1String("No parameters.")), qPrintable(tip));
      for (const ActionParameter& parameter : entry.parameters) {
        // The tooltip is HTML, so the catalog's texts appear escaped in it; a "<" in a type or
        // comment is found as "&lt;".
        QVERIFY2(tip.contains(qs(parameter.name).toHtmlEscaped()), qPrintable(tip));
        QVERIFY2(tip.contains(qs(baseTypeName(parameter)).toHtmlEscaped()), qPrintable(tip));
        QVERIFY2(tip.contains(qs(parameter.comment).toHtmlEscaped()), qPrintable(tip));
      }
      const auto optionals = std::count_if(entry.parameters.begin(), entry.parameters.end(),
                                           [](const ActionParameter& p) { return p.optional; });
      // Counts the marks instead of searching for one, so both a missing mark and one too many
      // fail. An entry with two optional parameters must show exactly two.
      QCOMPARE(tip.count(QLatin1String(", optional")), static_cast<int>(optionals));
    }
  }
  // Header rows carry none.
  QVERIFY(child<QListWidget>("checkListBoxActions")->item(2)->toolTip().isEmpty());
}

namespace {

// Lets the layouts catch up with what changed, as the event loop does before the next paint.
void settleLayouts() {
  // A null receiver means the events of all objects are delivered. A layout that has just been
  // updated can post a request to the one around it, so a single pass may leave outer layouts
  // behind.
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace

// The filter changes the texts of buttons and labels and the number of rows, which could change
// the size the layouts ask for. Neither the window's width nor the even split between the two
// lists may follow from that.
void WindowConvenienceTest::filteringKeepsTheWindowsWidthAndTheListsShareIt() {
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(1);
  // The layouts must be at rest before the width is taken, or the later widths would be compared
  // with a passing state.
  settleLayouts();
  const int width = window_->width();
  // The widget around the list is measured, as it is what shares the page's width with its
  // counterpart.
  auto* local = child<QListWidget>("checkListBoxActions")->parentWidget();
  auto* hooked = child<QListWidget>("checkListBoxHookActions")->parentWidget();
  // QVERIFY2 returns from the lambda when it fails, not from the test; the state in the message
  // tells which step it was.
  const auto checkWidths = [&](const QString& state) {
    settleLayouts();
    QVERIFY2(window_->width() == width, qPrintable(state + QStringLiteral(": %1 wide, was %2").arg(window_->width()).arg(width)));
    // One pixel of difference is allowed, because an odd width cannot be split evenly.
    QVERIFY2(qAbs(local->width() - hooked->width()) <= 1,
             qPrintable(state + QStringLiteral(": lists %1 and %2 wide").arg(local->width()).arg(hooked->width())));
  };
  checkWidths(QStringLiteral("at the start"));
  // Many rows, few rows, none, and at last the whole list again.
  for (const QString& filter : {QStringLiteral("user"), QStringLiteral("a"), QStringLiteral("hook"),
                                QStringLiteral("no such action"), QString()}) {
    setFilter(filter);
    checkWidths(QStringLiteral("filter \"%1\"").arg(filter));
  }
  // Ticking changes the count labels as well as the rows, so the widths are measured once more
  // afterwards.
  setFilter(QStringLiteral("e"));
  QTest::mouseClick(child<QPushButton>("ButtonSelectActions"), Qt::LeftButton);
  QTest::mouseClick(child<QPushButton>("ButtonSelectHookActions"), Qt::LeftButton);
  checkWidths(QStringLiteral("every shown action ticked"));

  // A width the user chose stays too.
  window_->resize(1200, window_->height());
  settleLayouts();
  setFilter(QStringLiteral("viewer"));
  settleLayouts();
  // The filter must neither shrink the window back to its first width nor widen it.
  QCOMPARE(window_->width(), 1200);
  QVERIFY(qAbs(local->width() - hooked->width()) <= 1);
}

void WindowConvenienceTest::listHeadersSayWhatEachListMeans() {
  window_ = openWindow(platform_);
  // `says` lists pieces of the tooltip that must be there in any order. The "\n" in the first
  // piece also fixes where the line breaks.
  struct Header {
    const char* group;
    QString title;
    QStringList says;
  };
  const Header headers[] = {
      {"groupLocalActions", QStringLiteral("Velmorand Plugin Local Actions"),
       {QStringLiteral("the host addresses to this plugin's own device or\nchannels"),
        QStringLiteral("CameraDayNightMode"), QStringLiteral("handlers named On<Action>"),
        QStringLiteral("local channel first")}},
      {"groupHookedActions", QStringLiteral("Velmorand Hooked Global Actions"),
       {QStringLiteral("global actions of the host that the plugin listens in on"),
        QStringLiteral("whatever device they are for"), QStringLiteral("ViewerConnected"),
        QStringLiteral("enables hook actions"), QStringLiteral("named OnHook<Action>")}},
  };
  for (const Header& header : headers) {
    auto* group = child<QGroupBox>(header.group);
    QCOMPARE(group->title(), header.title);
    for (const QString& words : header.says) QVERIFY2(group->toolTip().contains(words), qPrintable(words));
  }
}

// Every page at 1366x768: each button, label, box and field gets at least the width and height it
// needs to show its text.
void WindowConvenienceTest::nothingIsCutOffAt1366x768() {
  window_ = openWindow(platform_);
  window_->resize(1366, 768);
  auto* tabs = child<QTabWidget>("pageControl");
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    // Page 1 is measured with a filter, when its buttons carry the longer texts with a count. On
    // the other pages the filter is empty.
    setFilter(page == 1 ? QStringLiteral("viewer") : QString());
    settleLayouts();
    // A layout that needs more room would make the window grow, and the checks below would then
    // pass at the wrong size.
    QCOMPARE(window_->size(), QSize(1366, 768));
    const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
      // Widgets on the other tab pages are not visible, so they are measured when the loop reaches
      // their own page.
      if (!widget->isVisible()) continue;
      // Just the kinds that show a short text in a fixed place. qobject_cast also accepts classes
      // derived from these.
      if (!qobject_cast<QPushButton*>(widget) && !qobject_cast<QCheckBox*>(widget) &&
          !qobject_cast<QLabel*>(widget) &&
          !qobject_cast<QComboBox*>(widget) && !qobject_cast<QLineEdit*>(widget)) {
        continue;
      }
      // The minimum size hint is worked out from the widget's content and font, so a size below it
      // means that text is cut off.
      const QSize needed = widget->minimumSizeHint();
      QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
               qPrintable(QStringLiteral("page %1: %2 \"%3\" is %4x%5, needs %6x%7")
                              .arg(page).arg(QString::fromLatin1(widget->metaObject()->className()),
                                             widget->objectName())
                              .arg(widget->width()).arg(widget->height())
                              .arg(needed.width()).arg(needed.height())));
      // A widget can be large enough and still lie partly beyond the window's edge. Its rectangle
      // is therefore moved into window coordinates and must fit inside.
      const QRect inWindow(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
      QVERIFY2(window_->rect().contains(inWindow), qPrintable(widget->objectName()));
    }
  }
}

// ---- The settings grids ----

namespace {

// visualRect gives viewport coordinates, so the click goes to the viewport and not to the grid
// around it. The cell must be scrolled into view.
void clickCell(SettingsGrid* grid, int row, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Types key by key into whatever has the focus, as a keyboard does: the first key of a cell opens
// its editor, and the next keys go into that editor.
void typeAtFocus(const QString& text) {
  // The focus is looked up again for each key. QTest::keyClicks would send the whole text to the
  // widget that had the focus at the start. toLatin1 limits the text to Latin-1 characters.
  for (const QChar character : text) QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
}

// A cell editor is a descendant of the grid, so the focus counts as inside while a cell is being
// edited. With no focus widget at all the result is false.
bool focusInside(QWidget* widget) {
  QWidget* focused = QApplication::focusWidget();
  return focused == widget || widget->isAncestorOf(focused);
}

}  // namespace

void WindowConvenienceTest::keysTypedRightAfterAClickArrive_data() {
  // Column 0 holds the name or width, column 1 the value. The rows cover each of the three grids
  // once.
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("grid");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("typed");
  QTest::newRow("device name") << 2 << "ValueListEditorDevice" << 0 << "IPAddress";
  QTest::newRow("channel value") << 2 << "ValueListEditorChannels" << 1 << "25.5";
  QTest::newRow("resolution width") << 3 << "ValueListEditorResolutions" << 0 << "1920";
}

// A click on the highlighted cell of a fresh window, then typing at once: every key arrives.
void WindowConvenienceTest::keysTypedRightAfterAClickArrive() {
  QFETCH(int, page);
  QFETCH(QString, grid);
  QFETCH(int, column);
  QFETCH(QString, typed);
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(page);
  auto* settings = child<SettingsGrid>(qPrintable(grid));
  // Makes the cell current before the click, so the click falls on a cell that is already selected
  // and not on a new one.
  settings->setCurrentCell(0, column);
  clickCell(settings, 0, column);
  // All keys go to the widget that has the focus right after the click, so they arrive complete
  // only if the click itself has made the grid ready for typing.
  QTest::keyClicks(QApplication::focusWidget(), typed);
  // Read while the typing is still going on: cellText must give the new text without waiting for
  // the cell to be left.
  QCOMPARE(settings->cellText(0, column), typed);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the editor closes
  // Tab has moved on, and no line edit may be left with the focus.
  QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
  QCOMPARE(settings->cellText(0, column), typed);

  // Keys typed inside a value land where the cursor is.
  settings->setCurrentCell(0, column);
  clickCell(settings, 0, column);
  // Home puts the cursor before the first character, so "ab" typed into "1920" gives "ab1920". A
  // cell that replaced its text, or put the cursor back to the end, would fail here.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
  QCOMPARE(settings->cellText(0, column), QStringLiteral("ab") + typed);
}

// Tab walks name, value, the next row's name, and leaves the grid after the last cell; Shift+Tab
// walks back. From a cell editor it keeps the typed text.
void WindowConvenienceTest::tabWalksTheCellsAndLeavesAfterTheLast() {
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(2);
  auto* grid = child<SettingsGrid>("ValueListEditorDevice");
  // Two rows of two cells: the walk has four stops, and (1, 1) is the last.
  grid->appendEmptyRow();
  grid->setFocus();
  grid->setCurrentCell(0, 0);

  // One key and the cell it must lead to, starting from where the step before ended.
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row;
    int column;
  };
  const Step walk[] = {
      {Qt::Key_Tab, {}, 0, 1},
      {Qt::Key_Tab, {}, 1, 0},
      {Qt::Key_Tab, {}, 1, 1},
      {Qt::Key_Backtab, Qt::ShiftModifier, 1, 0},
      {Qt::Key_Backtab, Qt::ShiftModifier, 0, 1},
      {Qt::Key_Tab, {}, 1, 0},
      {Qt::Key_Tab, {}, 1, 1},
  };
  // The walk turns round at (1, 1) and comes back to it, so rows are crossed in both directions
  // and the next Tab starts from the last cell.
  for (const Step& step : walk) {
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
    QVERIFY(focusInside(grid));
    QCOMPARE(grid->currentRow(), step.row);
    QCOMPARE(grid->currentColumn(), step.column);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(!focusInside(grid));
  // Leaving the grid with Tab must not add a row, as Enter does further down.
  QCOMPARE(grid->rowCount(), 2);

  // From an editor: the text stays and Tab goes on to the value cell, where typing goes on.
  grid->setFocus();
  grid->setCurrentCell(0, 0);
  typeAtFocus(QStringLiteral("Gain"));  // the first key opens the editor
  QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);  // the cell editor
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(grid->cellText(0, 0), QStringLiteral("Gain"));
  QCOMPARE(grid->currentColumn(), 1);
  typeAtFocus(QStringLiteral("12"));
  // The same as with Tab before, but backwards: the text still in the editor is kept and the
  // current cell goes from value to name.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(grid->cellText(0, 1), QStringLiteral("12"));
  QCOMPARE(grid->currentColumn(), 0);
  QVERIFY(focusInside(grid));

  // Shift+Tab on the first cell leaves the grid backwards.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QVERIFY(!focusInside(grid));

  // Enter still follows the grid's rules: on the last row with a name it adds a row.
  grid->setFocus();
  grid->setCurrentCell(1, 0);
  // Row 1 is the last row and has been empty so far; without a name Enter would not add a row
  // after it.
  typeAtFocus(QStringLiteral("Mode"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The QTRY macros let the event loop run, since the move that Enter causes may not be finished
  // when keyClick returns.
  QTRY_COMPARE(grid->currentColumn(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The first Enter went from name to value, the second one adds row 2, which makes three rows,
  // and goes to it.
  QTRY_COMPARE(grid->rowCount(), 3);
  QTRY_COMPARE(grid->currentRow(), 2);
}

// The type read-out shows the type of the current row's value, in either grid and column, while
// typing too; an empty value shows nothing.
void WindowConvenienceTest::typeReadoutFollowsTheCurrentCell() {
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(2);
  auto* device = child<SettingsGrid>("ValueListEditorDevice");
  auto* channels = child<SettingsGrid>("ValueListEditorChannels");
  auto* type = child<QLineEdit>("editValueType");
  device->setCellText(0, 0, QStringLiteral("Rate"));
  device->setCellText(0, 1, QStringLiteral("2.5"));
  // Row 1 stays empty, to show what the read-out does for a row without a value.
  device->appendEmptyRow();
  channels->setCellText(0, 0, QStringLiteral("Name"));
  channels->setCellText(0, 1, QStringLiteral("Front"));

  // The cell to click and the type that must then be shown, an empty string for none.
  struct Visit {
    SettingsGrid* grid;
    int row;
    int column;
    QString shown;
  };
  // The visits change between the two grids and between filled and empty rows, so a read-out left
  // over from the cell before is noticed. A click on the name, as in the first visit, shows the
  // type of the value beside it.
  const Visit visits[] = {
      {device, 0, 0, QStringLiteral("double")}, {device, 1, 1, QString()},
      {channels, 0, 1, QStringLiteral("string")}, {device, 0, 1, QStringLiteral("double")},
      {device, 1, 0, QString()},
  };
  for (const Visit& visit : visits) {
    clickCell(visit.grid, visit.row, visit.column);
    QCOMPARE(type->text(), visit.shown);
  }

  // Typing a value shows its type at each key; Enter's new row shows nothing.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The last visit ended on the name of row 1 and Tab went on to its empty value. From there "4"
  // is an integer, "4x" a string, and two Backspaces bring back the empty value.
  typeAtFocus(QStringLiteral("4"));
  QCOMPARE(type->text(), QStringLiteral("integer"));
  typeAtFocus(QStringLiteral("x"));
  QCOMPARE(type->text(), QStringLiteral("string"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QCOMPARE(type->text(), QString());
  typeAtFocus(QStringLiteral("7"));
  // Enter adds a row only after one that has a name, so the name is filled in before the key is
  // pressed.
  device->setCellText(1, 0, QStringLiteral("Gain"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_COMPARE(device->rowCount(), 3);
  QTRY_COMPARE(device->currentRow(), 2);
  // The new row 2 is empty, so the "integer" of the 7 must not stay in the field.
  QCOMPARE(type->text(), QString());
}

// The buttons act on the current row, and the current row moves along with its content. That is
// why one row can be moved up, down again and then deleted without selecting it anew.
void WindowConvenienceTest::gridButtonsAddDeleteAndMoveRows() {
  window_ = openWindow(platform_);
  child<QTabWidget>("pageControl")->setCurrentIndex(3);
  auto* grid = child<SettingsGrid>("ValueListEditorResolutions");
  grid->setCellText(0, 0, QStringLiteral("640"));
  grid->setCellText(0, 1, QStringLiteral("480"));

  QTest::mouseClick(child<QPushButton>("ValueListEditorResolutionsAddRow"), Qt::LeftButton);
  QCOMPARE(grid->rowCount(), 2);
  // The added row becomes the current one, ready to be filled from its first cell.
  QCOMPARE(grid->currentRow(), 1);
  QCOMPARE(grid->currentColumn(), 0);
  grid->setCellText(1, 0, QStringLiteral("320"));
  grid->setCellText(1, 1, QStringLiteral("240"));
  QTest::mouseClick(child<QPushButton>("ValueListEditorResolutionsMoveRowUp"), Qt::LeftButton);
  std::vector<GridRow> expected = {{"320", "240"}, {"640", "480"}};
  QVERIFY(window_->readRequest().resolutionRows == expected);
  // The row 320 x 240 has gone from 1 to 0 and is still current, so the Down button below takes
  // the same row back.
  QCOMPARE(grid->currentRow(), 0);
  QTest::mouseClick(child<QPushButton>("ValueListEditorResolutionsMoveRowDown"), Qt::LeftButton);
  expected = {{"640", "480"}, {"320", "240"}};
  QVERIFY(window_->readRequest().resolutionRows == expected);
  QTest::mouseClick(child<QPushButton>("ValueListEditorResolutionsDeleteRow"), Qt::LeftButton);
  // 320 x 240 was current at row 1 and is the one deleted.
  expected = {{"640", "480"}};
  QVERIFY(window_->readRequest().resolutionRows == expected);

  // The two settings grids have their own buttons.
  child<QTabWidget>("pageControl")->setCurrentIndex(2);
  QTest::mouseClick(child<QPushButton>("ValueListEditorChannelsAddRow"), Qt::LeftButton);
  QCOMPARE(child<SettingsGrid>("ValueListEditorChannels")->rowCount(), 2);
  // The Add button of the channels leaves the device grid with its single row.
  QCOMPARE(child<SettingsGrid>("ValueListEditorDevice")->rowCount(), 1);
  QVERIFY(child<QPushButton>("ValueListEditorDeviceDeleteRow")->isVisible());
}

// ---- After a create ----

void WindowConvenienceTest::statusLineAfterACreate() {
  // The managed target's templates are left out for the second half of the test. This has to be
  // done before the window is opened and a create is started.
  test::writeSdkFixture(projectsDir(), QStringLiteral("VC90Managed"));
  window_ = openWindow(platform_);
  auto* compiler = child<QComboBox>("comboBoxCompiler");
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("VisualC 2008 (VC 9.0)")));
  const QString out = temp_->path() + QStringLiteral("/out");
  typeInto("editProjectDirectory", out);
  auto* create = child<QPushButton>("ButtonGeneratePluginProject");

  // The fixture's plugin template holds three files.
  QTest::mouseClick(create, Qt::LeftButton);
  // The status names the count and the directory as it was typed.
  QCOMPARE(statusText(), QStringLiteral("3 files written to ") + out);
  QVERIFY(messages_.isEmpty());
  // The log keeps its own lines only.
  const QString log = child<QPlainTextEdit>("memoLog")->toPlainText();
  QVERIFY(!log.contains(QLatin1String("written to")));

  // A target whose template directory is missing: the status says so and where to look.
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("VisualC 2008 (VC 9.0) C++/CLI - managed")));
  const QString missing = temp_->path() + QStringLiteral("/missing");
  // A directory of its own, so the text cannot be mistaken for what is left of the first create.
  typeInto("editProjectDirectory", missing);
  QTest::mouseClick(create, Qt::LeftButton);
  // The failure is also reported in one message box, which init() has recorded.
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(statusText().startsWith(QLatin1String("Create failed: Could not find template directory: [")),
           qPrintable(statusText()));
  // The end of the line still says how much was written, here nothing, and where to.
  QVERIFY2(statusText().endsWith(QStringLiteral("0 files written to ") + missing), qPrintable(statusText()));
}

// Runs on a FakePlatform, where a single file can be made to fail. The template has three files,
// one of which cannot be written, so the status must report one error and two files.
void WindowConvenienceTest::statusLineNamesTheErrorLinesOfAFailedWrite() {
  test::FakePlatform platform;
  platform.setVariable("VlmProjects", "/p");
  platform.setVariable("VLMSDKPATH", "/p/sdk");
  const CompilerTarget* target = findCompilerTarget("VisualC 2008 (VC 9.0)");
  QVERIFY(target != nullptr);
  const TemplateInfo& info = target->pluginTemplate;
  // The template's place is taken from the target's own table entry, so the test does not repeat
  // its file names.
  std::string templateDir = "/p/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/" + info.templateSubdir;
  // The subdirectory may be written with backslashes, while the fake files are registered under
  // paths with forward slashes.
  std::replace(templateDir.begin(), templateDir.end(), '\\', '/');
  platform.addFile(templateDir + "/" + info.mainSourceFile, "{pluginrequestcode}\r\n");
  platform.addFile(templateDir + "/" + info.projectBaseName + "." + info.projectFileExt, "{projectname}\r\n");
  platform.addFile(templateDir + "/readme.txt", "copied\r\n");
  // This is the path in the output directory. The template's readme can still be read, so it is
  // the writing that fails.
  platform.unwritable.insert("/out/readme.txt");

  window_ = openWindow(platform);
  auto* compiler = child<QComboBox>("comboBoxCompiler");
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("VisualC 2008 (VC 9.0)")));
  typeInto("editProjectDirectory", QStringLiteral("/out"));
  QTest::mouseClick(child<QPushButton>("ButtonGeneratePluginProject"), Qt::LeftButton);
  QCOMPARE(statusText(), QStringLiteral("Create failed: 1 error, see the lines starting with "
                                        "\"#### Error\" in the log; 2 files written to /out"));
  QVERIFY(child<QPlainTextEdit>("memoLog")->toPlainText().contains(
      QLatin1String("#### Error creating / copying /out/readme.txt")));
}

// ---- Folder choosers ----

void WindowConvenienceTest::browseStartsAtTheFieldsFolder() {
  QStringList titles;
  QStringList starts;
  // Notes what the window asks for and returns an empty string, which is a cancelled choice.
  setFolderChooserFunction([&](QWidget*, const QString& title, const QString& start) {
    titles << title;
    starts << start;
    return QString();
  });
  const QString bin = temp_->path() + QStringLiteral("/bin");
  QVERIFY(QDir().mkpath(bin));
  // Set before the window is opened, and after the directory exists.
  qputenv("VLMBINPATH", bin.toUtf8());
  window_ = openWindow(platform_);
  auto* destination = child<QLineEdit>("editPluginDestinationDir");
  QCOMPARE(destination->text(), QStringLiteral(R"($(VlmBinPath)\MediaPlugins)"));

  // The macro stands for its variable's folder; MediaPlugins does not exist yet, so its parent.
  QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
  // The same button is clicked before and after this line. With the text of the field unchanged,
  // the start folder must move from the parent to the directory itself, so the disk is looked at
  // on each click.
  QVERIFY(QDir().mkpath(bin + QStringLiteral("/MediaPlugins")));
  QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
  typeInto("editProjectDirectory", bin);
  QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);

  const QString destinationTitle = QStringLiteral("DLL destination directory");
  QCOMPARE(titles, QStringList({destinationTitle, destinationTitle, QStringLiteral("New project directory")}));
  // The first click starts in bin, as MediaPlugins is not there yet, the second in
  // bin/MediaPlugins, and the third in the folder typed for the project.
  QCOMPARE(starts, QStringList({bin, bin + QStringLiteral("/MediaPlugins"), bin}));
  QCOMPARE(destination->text(), QStringLiteral(R"($(VlmBinPath)\MediaPlugins)"));  // cancelled
}

// ---- Request files ----

void WindowConvenienceTest::instanceModeIsOfferedWithWhatEachModeMeans() {
  window_ = openWindow(platform_);
  auto* modes = child<QComboBox>("comboBoxInstanceMode");
  QVERIFY(modes->isVisible());
  QVERIFY(!modes->isEditable());
  struct Mode {
    QString text;
    QString means;
  };
  // In the order of the list, which matters: the index of an entry is the number that goes into
  // the request.
  const Mode expected[] = {
      {QStringLiteral("Single Instance"), QStringLiteral("one device")},
      {QStringLiteral("Allow Multiple Instances"), QStringLiteral("further devices")},
      {QStringLiteral("Multiple Instances with Callback"), QStringLiteral("the callback included")},
  };
  QCOMPARE(modes->count(), 3);
  for (int mode = 0; mode < 3; ++mode) {
    QCOMPARE(modes->itemText(mode), expected[mode].text);
    const QString tip = modes->itemData(mode, Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(expected[mode].means), qPrintable(tip));
    // The box's own tooltip holds the explanation of each mode behind its name, so all of them can
    // be read without opening the list.
    QVERIFY(modes->toolTip().contains(expected[mode].text + QStringLiteral(": ") + tip));
  }

  // Chosen with the keyboard, it is the request's instance mode.
  modes->setFocus();
  // Down on the closed box chooses the next entry. From the first entry this gives mode 1, and
  // then 2.
  QTest::keyClick(modes, Qt::Key_Down);
  QCOMPARE(window_->readRequest().instanceMode, 1);
  QTest::keyClick(modes, Qt::Key_Down);
  QCOMPARE(window_->readRequest().instanceMode, 2);
}

// Fills fields, lists and grids with values, saves them, and checks the result twice: once by
// reading the file with applyRequestJson, and once by opening it in a second window. Requests are
// compared as the text that requestJsonText makes of them.
void WindowConvenienceTest::savedRequestOpensIntoTheSameWindowState() {
  window_ = openWindow(platform_);
  auto* compiler = child<QComboBox>("comboBoxCompiler");
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("CBuilder 6")));
  // Called directly because setCurrentIndex does not emit activated, the signal for a choice made
  // by the user.
  window_->comboBoxCompilerChange();
  typeInto("editProjectName", QStringLiteral("Cam"));
  typeInto("editHardwareSubType", QStringLiteral("Camera"));
  typeInto("editSerialNumber", QStringLiteral("SN-7"));
  typeInto("editPluginDescription", QStringLiteral("A \"quoted\" camera"));
  typeInto("editVideoChannels", QStringLiteral("4"));
  child<QComboBox>("comboBoxPluginCategory")->setCurrentIndex(2);
  // Set through the property, which spares the test from naming the widget's class.
  child<QWidget>("checkBoxDualStream")->setProperty("checked", true);
  child<QWidget>("CheckBoxPluginDialogProject")->setProperty("checked", true);
  child<QComboBox>("comboBoxInstanceMode")->setCurrentIndex(2);
  actionRow("checkListBoxActions", QStringLiteral("CustomAction"))->setCheckState(Qt::Checked);
  actionRow("checkListBoxHookActions", QStringLiteral("UserLogin"))->setCheckState(Qt::Checked);
  auto* device = child<SettingsGrid>("ValueListEditorDevice");
  device->setCellText(0, 0, QStringLiteral("Port"));
  device->setCellText(0, 1, QStringLiteral("80"));
  // An unfilled last row, as it is left behind after Enter. It must not make the saved and the
  // opened request differ.
  device->appendEmptyRow();
  child<SettingsGrid>("ValueListEditorResolutions")->setCellText(0, 0, QStringLiteral("640"));
  child<SettingsGrid>("ValueListEditorResolutions")->setCellText(0, 1, QStringLiteral("480"));
  // The reference for both comparisons below.
  const std::string saved = requestJsonText(window_->readRequest());

  // Has no suffix on purpose, so the window has to add one.
  const QString file = temp_->path() + QStringLiteral("/requests/cam");
  QVERIFY(QDir().mkpath(temp_->path() + QStringLiteral("/requests")));
  // Collects the kind of each chooser from both windows, to show that saving asks for Save and
  // opening for Open.
  QList<FileChoice> choices;
  setFileChooserFunction([&](QWidget*, FileChoice choice, const QString&, const QString&, const QString&) {
    choices << choice;
    return file;
  });
  QTest::mouseClick(child<QPushButton>("ButtonSaveRequest"), Qt::LeftButton);
  QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0)));
  const QString written = file + QStringLiteral(".json");  // the suffix is added
  QCOMPARE(statusText(), QStringLiteral("Request saved to ") + written);

  // What the file holds is the request as vlm-create reads it.
  QFile saveFile(written);
  QVERIFY(saveFile.open(QIODevice::ReadOnly));
  // Starts from the defaults, so a value missing from the file would show up as a difference.
  ProjectRequest read;
  applyRequestJson(saveFile.readAll().toStdString(), read);
  QCOMPARE(requestJsonText(read), saved);

  // A fresh window opens it into the same state.
  window_ = openWindow(platform_);
  setFileChooserFunction([&](QWidget*, FileChoice choice, const QString&, const QString&, const QString&) {
    choices << choice;
    return written;
  });
  QTest::mouseClick(child<QPushButton>("ButtonOpenRequest"), Qt::LeftButton);
  QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0)));
  QCOMPARE(choices, QList<FileChoice>({FileChoice::Save, FileChoice::Open}));
  // The second window had none of these values before, so they all come from the file.
  QCOMPARE(requestJsonText(window_->readRequest()), saved);
  QCOMPARE(statusText(), QStringLiteral("Request opened from ") + written);
  // From here on it is about what the window derives from the request: read-outs, the text of the
  // create button, the framework box and the tick count must follow an opened file as they follow
  // a choice by hand.
  QCOMPARE(child<QLabel>("labelCompilerReadout")->text(), QStringLiteral("CBuilder 6"));
  QCOMPARE(child<QPushButton>("ButtonGeneratePluginProject")->text(), QStringLiteral("Create Plugin and Dialog"));
  QVERIFY(child<QComboBox>("comboBoxGuiFramework")->isVisible());
  QCOMPARE(child<QLabel>("labelActionsTicked")->text(), QStringLiteral("1 of 353 ticked"));
  QCOMPARE(child<QComboBox>("comboBoxInstanceMode")->currentText(),
           QStringLiteral("Multiple Instances with Callback"));
  QVERIFY(saved.find("\"instanceMode\": 2") != std::string::npos);

  // The opened serial is the user's own: the name no longer rewrites it.
  QTest::keyClicks(child<QLineEdit>("editHardwareSubType"), QStringLiteral("2"));
  QCOMPARE(child<QLineEdit>("editSerialNumber")->text(), QStringLiteral("SN-7"));
}

void WindowConvenienceTest::savedRequestIsOneVlmCreateRuns() {
  test::writeSdkFixture(projectsDir());
  window_ = openWindow(platform_);
  auto* compiler = child<QComboBox>("comboBoxCompiler");
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("VisualC 2008 (VC 9.0)")));
  // Runs the handler of a choice, which setCurrentIndex alone might not reach; the framework in
  // the last comparison depends on it.
  window_->comboBoxCompilerChange();
  typeInto("editProjectName", QStringLiteral("Cam"));
  const QString out = temp_->path() + QStringLiteral("/cli-out");
  typeInto("editProjectDirectory", out);
  const QString file = temp_->path() + QStringLiteral("/cam.json");
  setFileChooserFunction([&](QWidget*, FileChoice, const QString&, const QString&, const QString&) { return file; });
  QTest::mouseClick(child<QPushButton>("ButtonSaveRequest"), Qt::LeftButton);

  QProcess cli;
  // Starts the real command line program on the saved file. It inherits the environment of this
  // test.
  cli.start(QStringLiteral(VLM_CREATE_PATH), {QStringLiteral("generate"), QStringLiteral("--request"), file});
  // Also fails when the program does not start or takes longer than 30 seconds.
  QVERIFY(cli.waitForFinished(30000));
  QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
  // Choosing the compiler has put its framework into the request, as in a create from the window.
  QCOMPARE(test::readTextFile(out + QStringLiteral("/Cam.vcproj")), QStringLiteral("Cam pfMFC\r\n"));
}

// `named` is what the message must mention, so the user can find the spot in the file.
void WindowConvenienceTest::openRefusesAFileTheWindowCannotHold_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<QString>("named");
  // Breaks off after the key, so the text cannot be parsed at all.
  QTest::addRow("not JSON") << QByteArray("{\"projectName\": ") << QStringLiteral("not valid JSON");
  QTest::addRow("unknown key") << QByteArray(R"({"colour": "red"})") << QStringLiteral("\"colour\"");
  QTest::addRow("wrong type") << QByteArray(R"({"dualStream": "yes"})") << QStringLiteral("\"dualStream\"");
  // From here on the JSON is well formed and the value has the right type, but the window has no
  // such entry or does not accept the number.
  QTest::addRow("compiler") << QByteArray(R"({"compiler": "VisualC 2099"})") << QStringLiteral("VisualC 2099");
  QTest::addRow("category") << QByteArray(R"({"pluginCategory": "Toaster"})") << QStringLiteral("Toaster");
  QTest::addRow("channels") << QByteArray(R"({"videoChannels": "100"})") << QStringLiteral("videoChannels");
  QTest::addRow("action") << QByteArray(R"({"hookedActions": ["NoSuchAction"]})")
                          << QStringLiteral("NoSuchAction");
  // Empty bytes mean that no file is written, and the path leads nowhere.
  QTest::addRow("missing file") << QByteArray() << QStringLiteral("missing.json");
}

void WindowConvenienceTest::openRefusesAFileTheWindowCannotHold() {
  QFETCH(QByteArray, json);
  QFETCH(QString, named);
  QString file = temp_->path() + QStringLiteral("/missing.json");
  if (!json.isEmpty()) {
    file = temp_->path() + QStringLiteral("/bad.json");
    // Closed at the end of this block, so the content is complete on disk before the window opens
    // it.
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(json);
  }
  window_ = openWindow(platform_);
  // A value that differs from a fresh window, so a refused file that had cleared the fields would
  // be noticed.
  typeInto("editProjectName", QStringLiteral("Kept"));
  const std::string before = requestJsonText(window_->readRequest());
  setFileChooserFunction([&](QWidget*, FileChoice, const QString&, const QString&, const QString&) { return file; });
  QTest::mouseClick(child<QPushButton>("ButtonOpenRequest"), Qt::LeftButton);
  QCOMPARE(messages_.size(), 1);
  // The one message must name both the cause and the file.
  QVERIFY2(messages_.first().contains(named), qPrintable(messages_.first()));
  QVERIFY2(messages_.first().contains(file), qPrintable(messages_.first()));
  // A file is taken over as a whole or not at all: nothing in the request may have changed.
  QCOMPARE(requestJsonText(window_->readRequest()), before);
  QCOMPARE(statusText(), QStringLiteral("Request not opened"));
}

void WindowConvenienceTest::fileChoosersNeverWaitOffscreen() {
  // Takes away the function from init(), which would end the program here.
  setFileChooserFunction({});  // the window's own choosers
  window_ = openWindow(platform_);
  QTest::mouseClick(child<QPushButton>("ButtonSaveRequest"), Qt::LeftButton);
  QTest::mouseClick(child<QPushButton>("ButtonOpenRequest"), Qt::LeftButton);
  QVERIFY(messages_.isEmpty());
  // Both clicks end like a cancelled choice: no message, no status text and no file. A chooser
  // that waited for a user would hang the test at the click.
  QVERIFY(statusText().isEmpty());
  QVERIFY(QDir(temp_->path()).entryList({QStringLiteral("*.json")}).isEmpty());
}

// ---- Smaller things ----

void WindowConvenienceTest::choosingTheChosenCompilerRefreshesTheReadouts() {
  window_ = openWindow(platform_);
  typeInto("editProjectDirectory", QStringLiteral("/typed/elsewhere"));
  auto* path = child<QLabel>("labelPathReadout");
  // Typing the directory does not update the read-out by itself. This is checked first, so that
  // the equal text at the end can only come from choosing the compiler.
  QVERIFY(path->text() != QStringLiteral("/typed/elsewhere"));

  // The compiler list's popup, and the same entry picked again.
  auto* compiler = child<QComboBox>("comboBoxCompiler");
  compiler->setFocus();
  // The entry is picked in the real popup, because setCurrentIndex with the same index would do
  // nothing.
  compiler->showPopup();
  QAbstractItemView* popup = compiler->view();
  QTRY_VERIFY(popup->isVisible());
  // The highlighted entry is the one already chosen, so Return leaves the index as it is and no
  // currentIndexChanged follows. The window has to react to the choice itself.
  QCOMPARE(popup->currentIndex().row(), 0);
  QTest::keyClick(popup, Qt::Key_Return);
  QTRY_VERIFY(!popup->isVisible());
  QCOMPARE(compiler->currentText(), QStringLiteral("Delphi 7"));
  QCOMPARE(path->text(), QStringLiteral("/typed/elsewhere"));
}

// Starts the real program twice and uses the batch's output directory as the sign of whether the
// batch has run.
void WindowConvenienceTest::createallCountsOnlyAsTheProgramsFirstArgument() {
  test::writeSdkFixture(projectsDir());
  const QString batchDir = projectsDir() + QStringLiteral("/Test");
  // The processes get a copy of the environment with two entries replaced, and the test's own
  // stays as it is.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("VlmProjects"), projectsDir());

  // Behind Qt's own option the word is no batch request: the window opens and stays.
  QProcess window;
  window.setProcessEnvironment(environment);
  // QApplication takes "-style fusion" out of the arguments it is given, after which "createall"
  // would come first. The program must therefore go by the place the word had at the start.
  window.start(QStringLiteral(VLM_PROJECT_CREATOR_PATH),
               {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("createall")});
  QVERIFY(window.waitForStarted());
  // Still running after 1.5 seconds means that the window is open; a batch would write its
  // directory, which the next line rules out.
  QVERIFY(!window.waitForFinished(1500));
  QVERIFY(!QDir(batchDir).exists());
  // The window does not close by itself. Waiting afterwards makes sure the process has ended
  // before its QProcess is destroyed.
  window.kill();
  window.waitForFinished();

  // As the first argument it runs the batch and ends.
  QProcess batch;
  batch.setProcessEnvironment(environment);
  batch.start(QStringLiteral(VLM_PROJECT_CREATOR_PATH), {QStringLiteral("createall")});
  // A batch creates projects for several targets, so it gets up to 60 seconds.
  QVERIFY(batch.waitForFinished(60000));
  QCOMPARE(batch.exitCode(), 0);
  QVERIFY(QDir(batchDir).exists());
}

// Provides main() with a QApplication. The .moc file is included below because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(WindowConvenienceTest)
#include "WindowConvenienceTest.moc"
