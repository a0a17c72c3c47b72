/*
 * Sets up window tests by filtering Qt's messages, replacing process-wide environment variables,
 * and driving windows and fields through QTest.
 */
#include "WindowTestSupport.h"

#include <QLineEdit>
#include <QTest>

namespace vlm::test {
namespace {

QtMessageHandler previousHandler = nullptr;

void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  for (const char* known : {"propagateSizeHints", "does not support raise()", "does not support grabbing"}) {
    // Matches by substring whatever the message type, so "This plugin does not support raise()" is
    // dropped.
    if (message.contains(QLatin1String(known))) return;
  }
  previousHandler(type, context, message);
}

}  // namespace

// Install once: a second call would make the filter its own predecessor, recursing on every
// passed-on message.
void quietOffscreenNotices() { previousHandler = qInstallMessageHandler(quietMessageHandler); }

void useTestDirectories(const QString& home, const QString& projectsDir) {
  qputenv("HOME", home.toUtf8());
  qputenv("VlmProjects", projectsDir.toUtf8());
  qunsetenv("VLMSDKPATH");
  qunsetenv("VLMPATH");
  qunsetenv("VLMBINPATH");
}

void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // On timeout the test carries on; this warning matches no filtered text.
  if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
}

void retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // Deletes the selection, so empty new text leaves the field empty.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

}  // namespace vlm::test
