// The window's start-up, measured to its first shown frame: the program's own start (the same
// steps as vlm-project-creator's main), then the first paint of the window. It prints the time
// from the start of main to that frame and ends at once; vlm_process_timer adds the loading of
// the program and its libraries around it.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <unistd.h>

#include "window/ProjectTemplatesMain.h"
#include "base/ProcessMemory.h"
#include "base/SystemPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the window's first paint; once it is done (and handed to the screen), reports and ends.
class FirstFrame final : public QObject {
 public:
  explicit FirstFrame(Clock::time_point start) : start_(start) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [this] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        std::printf("first frame %.2f ms after main\n", ms);
        std::fflush(stdout);
        ::_exit(0);
      });
    }
    return false;
  }

 private:
  Clock::time_point start_;
  bool seen_ = false;
};

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says once per shown window that it cannot propagate size hints.
void dropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  const Clock::time_point start = Clock::now();
  vlm::keepFreedMemoryForReuse();
  previousHandler = qInstallMessageHandler(dropSizeHintNotice);
  QApplication application(argc, argv);
  vlm::SystemPlatform platform;
  vlm::TForm1 window(platform, QApplication::arguments());
  FirstFrame firstFrame(start);
  window.installEventFilter(&firstFrame);
  window.show();
  return QApplication::exec();
}
