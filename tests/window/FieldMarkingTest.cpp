// The window marks invalid fields as the user types and shows every problem of a create in one
// box with a heading, and the first of them in the status line, writing nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/ModalMessages.h"
#include "window/ProjectTemplatesMain.h"
#include "window/SettingsGrid.h"
#include "SdkFixture.h"
#include "WindowTestSupport.h"
#include "base/SystemPlatform.h"

using namespace vlm;

namespace {

// Compared exactly with the colour the window paints, so it must change together with the window's
// marking colour.
const QColor kLightRed(255, 128, 128);

// The Base role of the palette is the background behind the text of a line edit.
QColor baseOf(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

}  // namespace

// Qt Test runs the private slots: initTestCase once, then init and cleanup around every test and
// every data row, so each row gets a new window and directory. A slot ending in _data fills the
// table for the test of the same name.
class FieldMarkingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::quietOffscreenNotices(); }
  void init();
  void cleanup();

  void invalidTextMarksTheFieldWithItsReason_data();
  void invalidTextMarksTheFieldWithItsReason();
  void projectNameRuleFollowsTheCompiler();
  void invalidGridCellIsMarked();
  void createShowsEveryProblemInOneBoxAndWritesNothing_data();
  void createShowsEveryProblemInOneBoxAndWritesNothing();
  void problemBoxHasAWarningIconAndAHeading();

 private:
  template <typename T>
  T* child(const char* name) {
    return test::control<T>(*window_, name);
  }
  // Lies beside the SDK fixture in the temporary directory; the create test takes its absence as
  // proof that nothing was written.
  QString projectDir() const { return temp_->path() + QStringLiteral("/out"); }

  SystemPlatform platform_;
  std::unique_ptr<QTemporaryDir> temp_;
  // Declared after the temporary directory and so destroyed before it, even without cleanup.
  std::unique_ptr<TForm1> window_;
  QStringList messages_;
};

// The directory, the SDK fixture and the settings are ready before the window is constructed, so
// whatever it reads at start-up comes from the test's own files.
void FieldMarkingTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  QVERIFY(temp_->isValid());
  const QString projects = temp_->path() + QStringLiteral("/projects");
  test::writeSdkFixture(projects);
  test::useTestDirectories(temp_->path(), projects);
  messages_.clear();
  // A real modal box would wait for a click and hang the test, so the texts are collected instead.
  setModalMessageFunction([this](QWidget*, const QString& text, const QString&) { messages_.append(text); });
  window_ = std::make_unique<TForm1>(platform_, QStringList{QStringLiteral("vlm-project-creator")});
  window_->show();
  // Gives the window a valid directory, so a marking or a problem in a test comes from the field
  // that test changes.
  test::retype(child<QLineEdit>("editProjectDirectory"), projectDir());
}

// The window goes first, while messages are still collected and its directory exists. Then the
// function that captured this object is taken away, and the files go last.
void FieldMarkingTest::cleanup() {
  window_.reset();
  setModalMessageFunction({});
  temp_.reset();
}

// The reason is a part of the tooltip, not the whole of it. "My Plugin" is invalid only under a
// Delphi compiler, so that row relies on the compiler selected at start-up; "-5" shows that a sign
// is refused along with letters.
void FieldMarkingTest::invalidTextMarksTheFieldWithItsReason_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("reason");
  QTest::addRow("nul") << "editProjectName" << "nul" << "reserved device name";
  QTest::addRow("Cam?") << "editProjectName" << "Cam?" << "holds \"?\"";
  QTest::addRow("empty name") << "editProjectName" << "" << "project name is empty";
  QTest::addRow("Delphi library") << "editProjectName" << "My Plugin" << "Delphi library name";
  QTest::addRow("empty directory") << "editProjectDirectory" << "" << "project directory is empty";
  QTest::addRow("x1") << "editVideoChannels" << "x1" << "not a whole number";
  QTest::addRow("-5") << "editInputChannels" << "-5" << "not a whole number";
}

void FieldMarkingTest::invalidTextMarksTheFieldWithItsReason() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  QFETCH(QString, reason);
  // Looked up directly rather than through child() because the control's name comes from the data
  // row; a wrong name is then reported by name.
  auto* edit = window_->findChild<QLineEdit*>(control);
  QVERIFY2(edit != nullptr, qPrintable(control));
  const QString validText = edit->text();
  test::retype(edit, text);
  QCOMPARE(baseOf(edit), kLightRed);
  QVERIFY2(edit->toolTip().contains(reason), qPrintable(edit->toolTip()));
  // A valid text must take the mark away again. "1" suits the channel fields; the project name
  // passes through "1" and ends as "Cam", and the checks below look at the final state.
  test::retype(edit, control == QLatin1String("editProjectDirectory") ? projectDir() : QStringLiteral("1"));
  if (control == QLatin1String("editProjectName")) test::retype(edit, QStringLiteral("Cam"));
  QVERIFY(baseOf(edit) != kLightRed);
  QCOMPARE(edit->toolTip(), QString());
}

void FieldMarkingTest::projectNameRuleFollowsTheCompiler() {
  auto* name = child<QLineEdit>("editProjectName");
  test::retype(name, QStringLiteral("My Plugin"));  // the start-up compiler is Delphi 7
  QCOMPARE(baseOf(name), kLightRed);
  // The name is not typed again, so the change of compiler alone must check the field anew.
  child<QComboBox>("comboBoxCompiler")->setCurrentText(QStringLiteral("VisualC 2008 (VC 9.0)"));
  QVERIFY(baseOf(name) != kLightRed);
  QCOMPARE(name->toolTip(), QString());
}

// Column 0 holds the setting's name and column 1 its value; the mark must fall on the cell at
// fault and leave its neighbour alone.
void FieldMarkingTest::invalidGridCellIsMarked() {
  auto* grid = child<SettingsGrid>("ValueListEditorDevice");
  grid->setCellText(0, 0, QStringLiteral("Gain"));
  grid->setCellText(0, 1, QStringLiteral("E5"));
  QVERIFY(grid->item(0, 1)->toolTip().contains(QLatin1String("no digit")));
  QCOMPARE(grid->item(0, 1)->background().color(), kLightRed);
  QCOMPARE(grid->item(0, 0)->toolTip(), QString());
  grid->setCellText(0, 1, QStringLiteral("5"));
  QCOMPARE(grid->item(0, 1)->toolTip(), QString());
  // No brush means that the cell returns to the grid's own background instead of being painted in
  // a normal-looking colour.
  QCOMPARE(grid->item(0, 1)->background().style(), Qt::NoBrush);
}

// The last column counts the problems after the first: three problems give "(and 2 more
// problems)", two give the singular form, and one gives no addition. The reasons stand in the
// order in which the box must list them.
void FieldMarkingTest::createShowsEveryProblemInOneBoxAndWritesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("videoChannels");
  QTest::addColumn<QString>("inputChannels");
  QTest::addColumn<QStringList>("reasons");
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("more");
  QTest::addRow("one") << "CON" << "1" << "0" << QStringList{"reserved device name"}
                       << "The project cannot be created: 1 problem" << "";
  QTest::addRow("two") << "CON" << "x1" << "0" << QStringList{"reserved device name", "video channels"}
                       << "The project cannot be created: 2 problems" << " (and 1 more problem)";
  QTest::addRow("three") << "" << "x1" << "-5"
                         << QStringList{"project name is empty", "video channels", "input channels"}
                         << "The project cannot be created: 3 problems" << " (and 2 more problems)";
}

void FieldMarkingTest::createShowsEveryProblemInOneBoxAndWritesNothing() {
  QFETCH(QString, name);
  QFETCH(QString, videoChannels);
  QFETCH(QString, inputChannels);
  QFETCH(QStringList, reasons);
  QFETCH(QString, heading);
  QFETCH(QString, more);
  struct Box {
    QString heading;
    QStringList lines;
  };
  QList<Box> boxes;
  // The function holds a reference to the local list, so it must be removed before this test
  // returns. That happens right after the click and ahead of the checks, because a failed check
  // returns at once.
  setProblemMessageFunction([&](QWidget*, const QString& shownHeading, const QStringList& lines, const QString&) {
    boxes.append({shownHeading, lines});
  });
  test::retype(child<QLineEdit>("editProjectName"), name);
  test::retype(child<QLineEdit>("editVideoChannels"), videoChannels);
  test::retype(child<QLineEdit>("editInputChannels"), inputChannels);
  // The click is handled before this call returns, so the box has already been recorded.
  QTest::mouseClick(child<QPushButton>("ButtonGeneratePluginProject"), Qt::LeftButton);
  setProblemMessageFunction({});

  QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0)));
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.first().heading, heading);
  const QStringList& lines = boxes.first().lines;
  // The sizes must agree before the loop, which reads both lists with one index.
  QCOMPARE(lines.size(), reasons.size());
  for (int i = 0; i < reasons.size(); ++i) QVERIFY2(lines[i].contains(reasons[i]), qPrintable(lines[i]));
  // The status line: the first problem as a sentence, and how many more there are.
  QString first = lines.first();
  first[0] = first[0].toUpper();
  QCOMPARE(child<QStatusBar>("statusBar")->currentMessage(), first + more);
  QVERIFY(!QDir(projectDir()).exists());
}

void FieldMarkingTest::problemBoxHasAWarningIconAndAHeading() {
  // The box is built but not shown, so its parts can be read without anyone closing it.
  const std::unique_ptr<QMessageBox> box =
      problemBox(window_.get(), QStringLiteral("The project cannot be created: 2 problems"),
                 {QStringLiteral("project name \"<a>\" holds \"<\""), QStringLiteral("second")},
                 QStringLiteral("Caption"));
  QCOMPARE(box->icon(), QMessageBox::Warning);
  QCOMPARE(box->windowTitle(), QStringLiteral("Caption"));
  // The heading uses markup, so problem texts must be escaped to appear literally: "<a>" becomes
  // "&lt;a&gt;", where plain text would be taken for a tag. The <br> between the problems is the
  // one piece of markup in the lines below.
  QCOMPARE(box->text(), QStringLiteral("<b>The project cannot be created: 2 problems</b>"));
  // Each problem on a line of its own, its characters shown as they are.
  QCOMPARE(box->informativeText(),
           QStringLiteral("project name &quot;&lt;a&gt;&quot; holds &quot;&lt;&quot;<br>second"));
}

QTEST_MAIN(FieldMarkingTest)
#include "FieldMarkingTest.moc"
