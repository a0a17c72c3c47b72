/*
 * Shows messages, problem lists and the folder chooser through three stored functions, each of
 * which can be swapped. The show and choose calls only forward to the current function. The
 * defaults ask runsWithoutDisplay() first and then print, or answer with an empty path; otherwise
 * they block in a Qt dialog. The three setters hand back the function they replace, so that a
 * caller can restore it.
 */
#include "window/ModalMessages.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace vlm {
namespace {

void defaultModalMessage(QWidget* owner, const QString& text, const QString& caption) {
  if (runsWithoutDisplay()) {
    // Nobody could press OK: the message goes to the error stream and the run goes on.
    std::fprintf(stderr, "%s\n%s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    // Flushed so that the text is out before the run goes on.
    std::fflush(stderr);
    return;
  }
  QString shown = text;
  // Only the box gets plain line feeds; the error stream above receives the text as it came.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, caption, shown, QMessageBox::Ok, owner);
  box.exec();
}

void defaultProblemMessage(QWidget* owner, const QString& heading, const QStringList& lines,
                           const QString& caption) {
  if (runsWithoutDisplay()) {
    std::fprintf(stderr, "%s\n%s\n%s\n", caption.toUtf8().constData(), heading.toUtf8().constData(),
                 lines.join(QLatin1Char('\n')).toUtf8().constData());
    std::fflush(stderr);
    return;
  }
  // The temporary pointer owns the box until the statement ends, so the box lives through exec()
  // and is deleted right after it, without waiting for its owner.
  problemBox(owner, heading, lines, caption)->exec();
}

QString defaultFolderChooser(QWidget* owner, const QString& title, const QString& initialFolder) {
  if (runsWithoutDisplay()) return {};
  return QFileDialog::getExistingDirectory(owner, title, initialFolder, QFileDialog::ShowDirsOnly);
}

ModalMessageFunction& modalMessageFunction() {
  // A local static exists from its first use, so a replacement can be set before the first
  // message.
  static ModalMessageFunction function = defaultModalMessage;
  return function;
}

ProblemMessageFunction& problemMessageFunction() {
  static ProblemMessageFunction function = defaultProblemMessage;
  return function;
}

FolderChooserFunction& folderChooserFunction() {
  static FolderChooserFunction function = defaultFolderChooser;
  return function;
}

}  // namespace

// Only builds the box, without showing it, so its content can be looked at without blocking; the
// caller owns it.
std::unique_ptr<QMessageBox> problemBox(QWidget* owner, const QString& heading,
                                        const QStringList& lines, const QString& caption) {
  QStringList shown;
  // Escaped before the <br> tags join the lines, so that "<int>" in a problem's text cannot act as
  // a tag.
  for (const QString& line : lines) shown << line.toHtmlEscaped();
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, caption, QString(), QMessageBox::Ok, owner);
  box->setTextFormat(Qt::RichText);
  box->setText(QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped()));
  box->setInformativeText(shown.join(QStringLiteral("<br>")));
  return box;
}

bool runsWithoutDisplay() {
  // The name is empty while no QGuiApplication exists, and the answer is then false.
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void showModalMessage(QWidget* owner, const QString& text, const QString& caption) {
  modalMessageFunction()(owner, text, caption);
}

void showProblemMessage(QWidget* owner, const QString& heading, const QStringList& lines,
                        const QString& caption) {
  problemMessageFunction()(owner, heading, lines, caption);
}

QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) {
  return folderChooserFunction()(owner, title, initialFolder);
}

ModalMessageFunction setModalMessageFunction(ModalMessageFunction function) {
  ModalMessageFunction previous = std::move(modalMessageFunction());
  // An empty argument must not be stored, since showModalMessage() calls the slot without testing
  // it. The same holds for the two setters below.
  modalMessageFunction() = function ? std::move(function) : ModalMessageFunction(defaultModalMessage);
  return previous;
}

ProblemMessageFunction setProblemMessageFunction(ProblemMessageFunction function) {
  ProblemMessageFunction previous = std::move(problemMessageFunction());
  problemMessageFunction() =
      function ? std::move(function) : ProblemMessageFunction(defaultProblemMessage);
  return previous;
}

FolderChooserFunction setFolderChooserFunction(FolderChooserFunction function) {
  FolderChooserFunction previous = std::move(folderChooserFunction());
  folderChooserFunction() =
      function ? std::move(function) : FolderChooserFunction(defaultFolderChooser);
  return previous;
}

}  // namespace vlm
