// vlm-project-creator: the project creator's window. With "createall" as its first argument it
// writes the twenty test projects of the batch mode and ends without showing the window.
#include <QApplication>

#include "ProjectTemplates/ProjectTemplatesMain.h"
#include "base/SystemPlatform.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vlm::SystemPlatform platform;
  vlm::TForm1 window(platform, QApplication::arguments());
  QObject::connect(&window, &vlm::TForm1::closed, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  if (!window.batchModeRan()) window.show();
  return QApplication::exec();
}
