// The window's Create over a project whose files the user changed: one question lists them, Cancel
// writes nothing, Replace writes the project as before. The question never waits for a person.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/ModalMessages.h"
#include "window/ProjectTemplatesMain.h"
#include "SdkFixture.h"
#include "WindowTestSupport.h"
#include "base/SystemPlatform.h"

using namespace vlm;

namespace {

// A file that cannot be opened reads as empty, so a caller that needs the file to exist must check
// for that itself.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here marks the test as failed but returns from this function alone. The bytes are
// on disk once the file object closes at the end.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

class ReplaceQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::quietOffscreenNotices(); }
  void init();
  void cleanup();

  void createAsksOnlyWhenChangedFilesWouldBeReplaced_data();
  void createAsksOnlyWhenChangedFilesWouldBeReplaced();

 private:
  QString out() const { return temp_->path() + QStringLiteral("/out/Cam"); }
  void clickCreate() {
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("ButtonGeneratePluginProject")), Qt::LeftButton);
  }
  // Even an empty log counts as one block, so the number means something only when compared with
  // an earlier one.
  int logLineCount() const {
    return window_->findChild<QPlainTextEdit*>(QStringLiteral("memoLog"))->document()->blockCount();
  }

  SystemPlatform platform_;
  std::unique_ptr<QTemporaryDir> temp_;
  std::unique_ptr<TForm1> window_;
  QStringList questions_;
  // Keeps its value from one data row to the next; the test sets it before the click that may ask.
  bool answer_ = false;
};

void ReplaceQuestionTest::init() {
  temp_ = std::make_unique<QTemporaryDir>();
  QVERIFY(temp_->isValid());
  const QString projects = temp_->path() + QStringLiteral("/projects");
  test::useTestDirectories(temp_->path(), projects);
  qputenv("VLMSDKPATH", "sdk");
  test::writeSdkFixture(projects);
  questions_.clear();
  // No plain message is expected in these tests, so one is reported as a failure instead of
  // opening a box that would wait.
  setModalMessageFunction([](QWidget*, const QString& text, const QString&) { QFAIL(qPrintable(text)); });
  setReplaceQuestionFunction([this](QWidget*, const QString& text, const QString&) {
    questions_.append(text);
    return answer_;
  });
  window_ = std::make_unique<TForm1>(platform_, QStringList{QStringLiteral("vlm-project-creator")});
  window_->show();
  auto* compiler = test::control<QComboBox>(*window_, "comboBoxCompiler");
  // The choice of compiler decides the generated names: the test expects Cam.cpp and Cam.vcproj.
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("VisualC 2008 (VC 9.0)")));
  test::retype(test::control<QLineEdit>(*window_, "editProjectName"), QStringLiteral("Cam"));
  test::retype(test::control<QLineEdit>(*window_, "editProjectDirectory"), out());
}

// The environment variable belongs to the whole process and would otherwise outlive the test. The
// window is destroyed before the message functions and its files go.
void ReplaceQuestionTest::cleanup() {
  window_.reset();
  setModalMessageFunction({});
  setReplaceQuestionFunction({});
  qunsetenv("VLMSDKPATH");
  temp_.reset();
}

// In the first row the answer has no effect, as no question is asked.
void ReplaceQuestionTest::createAsksOnlyWhenChangedFilesWouldBeReplaced_data() {
  QTest::addColumn<bool>("edit");
  QTest::addColumn<bool>("answer");
  QTest::addRow("unchanged: no question") << false << false;
  QTest::addRow("edited, Cancel: nothing written") << true << false;
  QTest::addRow("edited, Replace: written again") << true << true;
}

void ReplaceQuestionTest::createAsksOnlyWhenChangedFilesWouldBeReplaced() {
  QFETCH(bool, edit);
  QFETCH(bool, answer);
  clickCreate();
  QVERIFY(questions_.isEmpty());  // a new project replaces nothing
  const QString mainSource = out() + QStringLiteral("/Cam.cpp");
  const QString project = out() + QStringLiteral("/Cam.vcproj");
  // The bytes of the first create are the reference for the second.
  const QByteArray generatedSource = readBytes(mainSource);
  const QByteArray generatedProject = readBytes(project);
  // Without this check a source that was not written would compare equal to another missing one,
  // both read as empty.
  QVERIFY(!generatedSource.isEmpty());
  if (edit) {
    writeBytes(mainSource, "// the user's main source");
    writeBytes(project, "the user's project");
  }
  // Counted after the first create, so that only lines added by the second one matter.
  const int linesBefore = logLineCount();
  answer_ = answer;

  clickCreate();

  QCOMPARE(questions_.size(), edit ? 1 : 0);
  if (edit) {
    QVERIFY(questions_[0].contains(mainSource));
    QVERIFY(questions_[0].contains(project));
    // This file was not edited, so the question must leave it out.
    QVERIFY(!questions_[0].contains(out() + QStringLiteral("/PluginActions.cpp")));
  }
  // No edit gives true without a question, an edit with Cancel gives false, and an edit with
  // Replace gives true. The log must grow in the same cases, even where the bytes end up the same.
  const bool written = !edit || answer;
  QCOMPARE(logLineCount() > linesBefore, written);
  QCOMPARE(readBytes(mainSource), written ? generatedSource : QByteArray("// the user's main source"));
  QCOMPARE(readBytes(project), written ? generatedProject : QByteArray("the user's project"));
}

QTEST_MAIN(ReplaceQuestionTest)
#include "ReplaceQuestionTest.moc"
