// The window's Create over a project that is already there: a new project, or one whose files
// all hold what the run generates, asks nothing; otherwise one question lists each file's fate,
// Cancel writes nothing, Merge keeps the developer's lines beside the new generation, Replace
// takes the generated side and keeps the developer's file as NAME.orig. The question never waits
// for a person.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/ModalMessages.h"
#include "window/FileDialogs.h"
#include "window/UpdateQuestion.h"
#include "window/ProjectTemplatesMain.h"
#include "SdkFixture.h"
#include "WindowTestSupport.h"
#include "base/SystemPlatform.h"

using namespace vlm;

namespace {

// A missing or unreadable file and an empty one both give an empty array, so a caller that needs
// the file to exist must check for that itself. Without QIODevice::Text the "\r\n" line ends stay
// as they are and comparisons are byte for byte.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole content is replaced. The QFile closes at the end of the function, so the bytes are on
// disk before the window reads the file again.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

// QtTest calls init() and cleanup() around each data row, so every row starts with a new temporary
// directory and a new window. The question is replaced by a function that writes what it was asked
// into questions_ and replies with answer_.
class UpdateQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::quietOffscreenNotices(); }
  void init();
  void cleanup();

  void createOverAnExistingProject_data();
  void createOverAnExistingProject();
  void openProjectFillsTheWindowFromTheRecord();

 private:
  // The project directory typed into the window. init() does not create it, so the first create of
  // a test meets a new project.
  QString out() const { return temp_->path() + QStringLiteral("/out/Cam"); }
  void clickCreate() {
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("ButtonGeneratePluginProject")), Qt::LeftButton);
  }
  int logLineCount() const {
    return window_->findChild<QPlainTextEdit*>(QStringLiteral("memoLog"))->document()->blockCount();
  }

  // Declared before window_, which is built on it: members are destroyed in reverse order, so the
  // platform outlives the window.
  SystemPlatform platform_;
  std::unique_ptr<QTemporaryDir> temp_;
  std::unique_ptr<TForm1> window_;
  QStringList questions_;  // each question's files and fates, one line each
  // The reply to the next question; nullopt stands for Cancel. Set it before the click that may
  // ask.
  std::optional<UpdateRule> answer_;
};

// The directories, the templates and the replaced functions are in place before the window is
// constructed at the end.
void UpdateQuestionTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  QVERIFY(temp_->isValid());
  const QString projects = temp_->path() + QStringLiteral("/projects");
  test::useTestDirectories(temp_->path(), projects);
  qputenv("VLMSDKPATH", "sdk");
  test::writeSdkFixture(projects);
  // A main source whose device properties (the description among them) stand apart from its end.
  writeBytes(projects + QStringLiteral("/Media/VlmMediaAPI/SDK/VlmRecPluginSDK/Templates/CPP/VC9_0/VlmPluginVC9_0.cpp"),
             "{devprop}\r\n// one\r\n// two\r\n// three\r\n{pluginrequestcode}\r\n");
  // One test object serves all rows, so questions of an earlier row would still be in the list.
  questions_.clear();
  // No test here expects a message box; one that comes up fails the test with its own text.
  setModalMessageFunction([](QWidget*, const QString& text, const QString&) { QFAIL(qPrintable(text)); });
  // answer_ is read when the question is asked, not when the function is installed, so a test can
  // still choose its reply after init().
  setUpdateQuestionFunction([this](QWidget*, const std::vector<PlannedFile>& files) {
    QString text;
    // A line reads "updated " followed by the file's path. createOverAnExistingProject searches
    // for exactly this fate, space and path.
    for (const PlannedFile& file : files) text += fateText(file) + QStringLiteral(" ") + QString::fromStdString(file.path) + QStringLiteral("\n");
    questions_.append(text);
    return answer_;
  });
  window_ = std::make_unique<TForm1>(platform_, QStringList{QStringLiteral("vlm-project-creator")});
  window_->show();
  auto* compiler = test::control<QComboBox>(*window_, "comboBoxCompiler");
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("VisualC 2008 (VC 9.0)")));
  test::retype(test::control<QLineEdit>(*window_, "editProjectName"), QStringLiteral("Cam"));
  test::retype(test::control<QLineEdit>(*window_, "editProjectDirectory"), out());
}

// The window goes first, while the functions and the directory are still there. The functions are
// global and one captures this object, so they are emptied before the next test.
void UpdateQuestionTest::cleanup() {
  window_.reset();
  setModalMessageFunction({});
  setUpdateQuestionFunction({});
  qunsetenv("VLMSDKPATH");
  temp_.reset();
}

void UpdateQuestionTest::createOverAnExistingProject_data() {
  QTest::addColumn<bool>("edit");         // the developer adds a line of their own to the main source
  QTest::addColumn<QString>("description"); // the description the second create asks for
  QTest::addColumn<int>("answer");        // -1 Cancel, else the rule
  // The -1 is not used in this row: a second create with nothing changed must not ask at all.
  QTest::addRow("same request: no question, nothing written") << false << QString() << -1;
  QTest::addRow("new description, Merge: updated")
      << false << QStringLiteral("Night camera") << static_cast<int>(UpdateRule::Merge);
  QTest::addRow("edited, new description, Cancel: nothing written") << true << QStringLiteral("Night camera") << -1;
  QTest::addRow("edited, new description, Merge: both kept")
      << true << QStringLiteral("Night camera") << static_cast<int>(UpdateRule::Merge);
  QTest::addRow("edited, new description, Replace: generated, yours beside it")
      << true << QStringLiteral("Night camera") << static_cast<int>(UpdateRule::Replace);
}

// The first create makes the baseline, the second one is under test. The expected result follows
// from the row: no description means no question, an edit turns the fate from updated to merged,
// and the answer decides what the main source holds afterwards.
void UpdateQuestionTest::createOverAnExistingProject() {
  QFETCH(bool, edit);
  QFETCH(QString, description);
  QFETCH(int, answer);
  clickCreate();
  QVERIFY(questions_.isEmpty());  // a new project asks nothing
  const QString mainSource = out() + QStringLiteral("/Cam.cpp");
  const QByteArray firstSource = readBytes(mainSource);
  // readBytes gives an empty array for a missing file; without this check the comparisons below
  // could pass on two empty arrays.
  QVERIFY(!firstSource.isEmpty());
  const QByteArray mine = "// the developer's own line\r\n";
  // Put at the very end, so that endsWith(mine) below tells whether the line survived the second
  // create.
  if (edit) writeBytes(mainSource, firstSource + mine);
  const QByteArray before = readBytes(mainSource);
  if (!description.isEmpty()) test::retype(test::control<QLineEdit>(*window_, "editPluginDescription"), description);
  // Must come before the second click, because the question function returns this value from
  // inside it.
  answer_ = answer < 0 ? std::nullopt : std::optional<UpdateRule>(static_cast<UpdateRule>(answer));

  clickCreate();

  // One question for the whole create, not one for each file that differs.
  QCOMPARE(questions_.size(), description.isEmpty() ? 0 : 1);
  const QString fate = edit ? QStringLiteral("merged: your changes and the new lines ") : QStringLiteral("updated ");
  if (!description.isEmpty()) QVERIFY2(questions_[0].contains(fate + mainSource), qPrintable(questions_[0]));
  const QByteArray after = readBytes(mainSource);
  const QByteArray status = test::control<QStatusBar>(*window_, "statusBar")->currentMessage().toUtf8();
  if (description.isEmpty()) {
    QCOMPARE(after, before);
    QVERIFY2(status.contains("up to date"), status.constData());
  } else if (edit && answer < 0) {
    // Cancel leaves the edited source as it was, byte for byte.
    QCOMPARE(after, before);
    QVERIFY2(status.startsWith("Nothing written"), status.constData());
  } else {
    QVERIFY(after.contains("Night camera"));
    // True for the edited Merge row alone. The unedited Merge row expects false, since the line
    // was never added there, and Replace drops it from the main source.
    QCOMPARE(after.endsWith(mine), edit && answer == static_cast<int>(UpdateRule::Merge));
  }
  const bool replaced = edit && answer == static_cast<int>(UpdateRule::Replace);
  QCOMPARE(QFile::exists(mainSource + QStringLiteral(".orig")), replaced);
  // `before` was read after the edit, so the .orig file must hold the developer's version with
  // their own line, not the first generated one.
  if (replaced) QCOMPARE(readBytes(mainSource + QStringLiteral(".orig")), before);
}

// Creates a project, then puts other values into two fields, so that the right values can come
// back only through the opened project file.
void UpdateQuestionTest::openProjectFillsTheWindowFromTheRecord() {
  test::retype(test::control<QLineEdit>(*window_, "editPluginDescription"), QStringLiteral("Night camera"));
  clickCreate();
  test::retype(test::control<QLineEdit>(*window_, "editPluginDescription"), QString());
  test::retype(test::control<QLineEdit>(*window_, "editProjectDirectory"), temp_->path());
  setFileChooserFunction([this](QWidget*, FileChoice, const QString&, const QString&, const QString&) {
    return out() + QStringLiteral("/Cam.vlmproject");
  });
  QTest::mouseClick(test::control<QPushButton>(*window_, "ButtonOpenProject"), Qt::LeftButton);
  // cleanup() does not reset this function, which captures this object. It is emptied before the
  // first comparison, as a failing one would return early.
  setFileChooserFunction({});
  QCOMPARE(test::control<QLineEdit>(*window_, "editPluginDescription")->text(), QStringLiteral("Night camera"));
  // The field may show native separators, while out() is built with forward slashes.
  QCOMPARE(QDir::fromNativeSeparators(test::control<QLineEdit>(*window_, "editProjectDirectory")->text()), out());
  QCOMPARE(test::control<QComboBox>(*window_, "comboBoxCompiler")->currentText(), QStringLiteral("VisualC 2008 (VC 9.0)"));
}

QTEST_MAIN(UpdateQuestionTest)
#include "UpdateQuestionTest.moc"
