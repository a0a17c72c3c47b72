// vlm-project-creator: the project creator's window. With "createall" as its first argument it
// writes the twenty test projects of the batch mode and ends without showing the window.
#include <QApplication>
#include <QStringList>
#include <cstring>

#include "window/ProjectTemplatesMain.h"
#include "base/ProcessMemory.h"
#include "base/SystemPlatform.h"

int main(int argc, char* argv[]) {
  vlm::keepFreedMemoryForReuse();
#ifndef _WIN32
  // The batch mode shows nothing: without a display it draws on Qt's offscreen platform, where
  // messages go to the error stream instead of waiting in a box.
  const bool batch = argc >= 2 && std::strcmp(argv[1], "createall") == 0;
  if (batch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
#endif
  // The arguments as given: QApplication takes its own options (-style, -platform, ...) out of
  // them, after which a "createall" behind such an option would look like the first argument.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QApplication application(argc, argv);
  vlm::SystemPlatform platform;
  vlm::TForm1 window(platform, arguments);
  QObject::connect(&window, &vlm::TForm1::closed, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  if (!window.batchModeRan()) window.show();
  return QApplication::exec();
}
