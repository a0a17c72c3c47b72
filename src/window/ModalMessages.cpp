#include "window/ModalMessages.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace vlm {
namespace {

void defaultModalMessage(QWidget* owner, const QString& text, const QString& caption) {
  if (runsWithoutDisplay()) {
    // Nobody could press OK: the message goes to the error stream and the run goes on.
    std::fprintf(stderr, "%s\n%s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, caption, shown, QMessageBox::Ok, owner);
  box.exec();
}

bool defaultReplaceQuestion(QWidget* owner, const QString& text, const QString& caption) {
  if (runsWithoutDisplay()) {
    std::fprintf(stderr, "%s\n%s\n(nobody can answer here: Cancel)\n", caption.toUtf8().constData(),
                 text.toUtf8().constData());
    std::fflush(stderr);
    return false;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::Warning, caption, shown, QMessageBox::NoButton, owner);
  QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::AcceptRole);
  box.setDefaultButton(box.addButton(QMessageBox::Cancel));
  box.exec();
  return box.clickedButton() == replace;
}

QString defaultFolderChooser(QWidget* owner, const QString& title, const QString& initialFolder) {
  if (runsWithoutDisplay()) return {};
  return QFileDialog::getExistingDirectory(owner, title, initialFolder, QFileDialog::ShowDirsOnly);
}

ModalMessageFunction& modalMessageFunction() {
  static ModalMessageFunction function = defaultModalMessage;
  return function;
}

ReplaceQuestionFunction& replaceQuestionFunction() {
  static ReplaceQuestionFunction function = defaultReplaceQuestion;
  return function;
}

FolderChooserFunction& folderChooserFunction() {
  static FolderChooserFunction function = defaultFolderChooser;
  return function;
}

}  // namespace

bool runsWithoutDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void showModalMessage(QWidget* owner, const QString& text, const QString& caption) {
  modalMessageFunction()(owner, text, caption);
}

QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) {
  return folderChooserFunction()(owner, title, initialFolder);
}

bool askReplaceOrCancel(QWidget* owner, const QString& text, const QString& caption) {
  return replaceQuestionFunction()(owner, text, caption);
}

ReplaceQuestionFunction setReplaceQuestionFunction(ReplaceQuestionFunction function) {
  ReplaceQuestionFunction previous = std::move(replaceQuestionFunction());
  replaceQuestionFunction() =
      function ? std::move(function) : ReplaceQuestionFunction(defaultReplaceQuestion);
  return previous;
}

ModalMessageFunction setModalMessageFunction(ModalMessageFunction function) {
  ModalMessageFunction previous = std::move(modalMessageFunction());
  modalMessageFunction() = function ? std::move(function) : ModalMessageFunction(defaultModalMessage);
  return previous;
}

FolderChooserFunction setFolderChooserFunction(FolderChooserFunction function) {
  FolderChooserFunction previous = std::move(folderChooserFunction());
  folderChooserFunction() =
      function ? std::move(function) : FolderChooserFunction(defaultFolderChooser);
  return previous;
}

}  // namespace vlm
