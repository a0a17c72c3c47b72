#pragma once
// The one place where the window raises modal boxes and folder choosers. Both go through
// replaceable functions so that tests (and runs on the offscreen platform, where nobody could
// dismiss a box) never wait for a person.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace vlm {

// Text, caption, one OK button; returns when dismissed.
using ModalMessageFunction =
    std::function<void(QWidget* owner, const QString& text, const QString& caption)>;

// A box with a warning icon: a heading, and below it the lines it is about (one problem a line).
using ProblemMessageFunction = std::function<void(QWidget* owner, const QString& heading,
                                                  const QStringList& lines, const QString& caption)>;

// The system's directory chooser: the chosen directory, or an empty text on cancel.
using FolderChooserFunction =
    std::function<QString(QWidget* owner, const QString& title, const QString& initialFolder)>;

void showModalMessage(QWidget* owner, const QString& text, const QString& caption);

// The box that showProblemMessage raises where a person can answer it: a warning icon, the heading
// in bold and the lines under it.
std::unique_ptr<QMessageBox> problemBox(QWidget* owner, const QString& heading,
                                        const QStringList& lines, const QString& caption);
void showProblemMessage(QWidget* owner, const QString& heading, const QStringList& lines,
                        const QString& caption);
QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder);

// Each returns the function it replaces; an empty function restores the default.
ModalMessageFunction setModalMessageFunction(ModalMessageFunction function);
ProblemMessageFunction setProblemMessageFunction(ProblemMessageFunction function);
FolderChooserFunction setFolderChooserFunction(FolderChooserFunction function);

// True on a platform without a screen that a person could look at ("offscreen", "minimal").
bool runsWithoutDisplay();

}  // namespace vlm
