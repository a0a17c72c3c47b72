// Starts the window offscreen with an example filled in (compiler, names, a few actions, settings,
// resolutions, and the log of one create) and saves a picture of it.
//   vlm_window_screenshot OUTPUT.png [--tab N] [--filter TEXT]
// The example writes into a scratch directory below the system's temporary directory.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "window/ModalMessages.h"
#include "window/ProjectTemplatesMain.h"
#include "window/SettingsGrid.h"
#include "WindowTestSupport.h"
#include "base/SystemPlatform.h"

using namespace vlm;

namespace {

using test::control;

// Ctrl+A selects the old text so that the first typed character replaces it. The text arrives as
// key presses and releases, so handlers bound to keys run as they would for a person, which
// setText would not bring about.
void typeInto(QLineEdit* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
}

// Action rows carry a leading blank in their text, so "CustomAction" is looked up as "
// CustomAction". A name that matches no row is skipped without a message.
void tick(QListWidget* list, const QStringList& actions) {
  for (const QString& action : actions) {
    const QList<QListWidgetItem*> rows = list->findItems(QLatin1Char(' ') + action, Qt::MatchExactly);
    if (!rows.isEmpty()) rows.first()->setCheckState(Qt::Checked);
  }
}

// Expects a grid that still has its single empty first row: row 0 is filled in place and a row is
// appended before each later one. Two pairs therefore end as three rows, the last one blank.
void fillGrid(SettingsGrid* grid, const QList<QPair<QString, QString>>& rows) {
  for (int i = 0; i < rows.size(); ++i) {
    if (i > 0) grid->appendEmptyRow();
    grid->setCellText(i, 0, rows.at(i).first);
    grid->setCellText(i, 1, rows.at(i).second);
  }
  grid->appendEmptyRow();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: vlm_window_screenshot OUTPUT.png [--tab N] [--filter TEXT]\n");
    return 2;
  }
  const QString output = arguments.at(1);
  int tab = 0;
  QString filter;
  // Options are read in pairs, so a trailing option without a value is ignored, and so is a pair
  // with an unknown name. A tab number that is not numeric becomes 0, the first tab.
  for (int i = 2; i + 1 < arguments.size(); i += 2) {
    if (arguments.at(i) == QLatin1String("--tab")) tab = arguments.at(i + 1).toInt();
    else if (arguments.at(i) == QLatin1String("--filter")) filter = arguments.at(i + 1);
  }

  // A scratch home and a projects directory whose SDK is the one the build placed beside the programs.
  QDir scratch(QDir::tempPath() + QStringLiteral("/vlm-window-demo"));
  // Leftovers of an earlier run must go first, because QFile::link fails when the link name
  // already exists. The old link itself is removed, not the SDK directory it points to.
  scratch.removeRecursively();
  scratch.mkpath(QStringLiteral("home"));
  scratch.mkpath(QStringLiteral("projects/Media/VlmMediaAPI/SDK"));
  QFile::link(QStringLiteral(VLM_SDK_BUILD_DIR),
              scratch.filePath(QStringLiteral("projects/Media/VlmMediaAPI/SDK/VlmRecPluginSDK")));
  // The environment is set before the window is constructed, so whatever is read from it from then
  // on leads into the scratch directory.
  qputenv("HOME", scratch.filePath(QStringLiteral("home")).toUtf8());
  qputenv("VlmProjects", scratch.filePath(QStringLiteral("projects")).toUtf8());
  qputenv("VLMSDKPATH", scratch.filePath(QStringLiteral("projects/Media/VlmMediaAPI/SDK")).toUtf8());
  qunsetenv("VLMPATH");
  qputenv("VLMBINPATH", "/opt/velmorand/bin");
  // Messages go to stderr, since a modal box would wait for a click that nobody gives here.
  setModalMessageFunction([](QWidget*, const QString& text, const QString& caption) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
  });

  SystemPlatform platform;
  TForm1 window(platform, {arguments.at(0)});
  window.resize(1366, 768);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  auto* compiler = control<QComboBox>(window, "comboBoxCompiler");
  compiler->setCurrentIndex(compiler->findText(QStringLiteral("VisualC 2008 (VC 9.0)")));
  // Changing the index from code does not emit the combo box's activated signal, which is kept for
  // user choices. The direct call makes sure the handler has run for the new compiler.
  window.comboBoxCompilerChange();
  typeInto(control<QLineEdit>(window, "editProjectName"), QStringLiteral("DemoCam"));
  typeInto(control<QLineEdit>(window, "editHardwareSubType"), QStringLiteral("DemoCamera"));
  typeInto(control<QLineEdit>(window, "editPluginDescription"), QStringLiteral("Demo camera plugin"));
  typeInto(control<QLineEdit>(window, "editVideoChannels"), QStringLiteral("4"));
  typeInto(control<QLineEdit>(window, "editInputChannels"), QStringLiteral("2"));
  control<QCheckBox>(window, "checkBoxDualStream")->setChecked(true);
  // click() emits clicked as a user's click would, while setChecked does not. It toggles, so this
  // relies on the box starting out unticked.
  control<QCheckBox>(window, "CheckBoxPluginDialogProject")->click();

  tick(control<QListWidget>(window, "checkListBoxActions"),
       {QStringLiteral("CustomAction"), QStringLiteral("ChannelInfo"), QStringLiteral("VideoSourceChanged")});
  tick(control<QListWidget>(window, "checkListBoxHookActions"),
       {QStringLiteral("SystemStarted"), QStringLiteral("UserLogin")});
  fillGrid(control<SettingsGrid>(window, "ValueListEditorDevice"),
           {{QStringLiteral("Gain"), QStringLiteral("12")},
            {QStringLiteral("FrameRate"), QStringLiteral("25.0")},
            {QStringLiteral("Address"), QStringLiteral("'192.168.0.10'")}});
  fillGrid(control<SettingsGrid>(window, "ValueListEditorChannels"),
           {{QStringLiteral("Brightness"), QStringLiteral("50")}, {QStringLiteral("Name"), QStringLiteral("Channel")}});
  fillGrid(control<SettingsGrid>(window, "ValueListEditorResolutions"),
           {{QStringLiteral("640"), QStringLiteral("480")}, {QStringLiteral("1280"), QStringLiteral("720")}});

  // Creating comes after all fields, ticks and grids are filled, because it works from what the
  // controls hold at this moment and its log is part of the picture.
  control<QPushButton>(window, "ButtonGeneratePluginProject")->click();
  control<QTabWidget>(window, "pageControl")->setCurrentIndex(tab);
  if (!filter.isEmpty()) typeInto(control<QLineEdit>(window, "editActionFilter"), filter);
  // Lets pending layout and paint events run before the window is grabbed.
  QTest::qWait(50);

  // The image format follows from the suffix of the output name, so an unknown suffix ends here as
  // a failure too.
  if (!window.grab().save(output)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
