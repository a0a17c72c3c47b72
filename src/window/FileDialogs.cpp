/*
 * Sends each request for a file to one stored function, by default Qt's open or save dialog, which
 * a caller can swap and later put back.
 */
#include "window/FileDialogs.h"

#include <QFileDialog>

#include "window/ModalMessages.h"

namespace vlm {
namespace {

QString defaultFileChooser(QWidget* owner, FileChoice choice, const QString& title,
                           const QString& initialPath, const QString& filter) {
  if (runsWithoutDisplay()) return {};
  return choice == FileChoice::Open ? QFileDialog::getOpenFileName(owner, title, initialPath, filter)
                                    : QFileDialog::getSaveFileName(owner, title, initialPath, filter);
}

FileChooserFunction& fileChooserFunction() {
  // Initialised on first use, so it can be replaced before a file has ever been chosen.
  static FileChooserFunction function = defaultFileChooser;
  return function;
}

}  // namespace

QString chooseFile(QWidget* owner, FileChoice choice, const QString& title, const QString& initialPath,
                   const QString& filter) {
  return fileChooserFunction()(owner, choice, title, initialPath, filter);
}

FileChooserFunction setFileChooserFunction(FileChooserFunction function) {
  FileChooserFunction previous = std::move(fileChooserFunction());
  // The slot was just moved from, so it is refilled at once; calling an empty std::function would
  // throw.
  fileChooserFunction() = function ? std::move(function) : FileChooserFunction(defaultFileChooser);
  return previous;
}

}  // namespace vlm
