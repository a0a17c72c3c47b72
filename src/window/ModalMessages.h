#pragma once
// The one place where the window raises modal boxes and folder choosers. Both go through
// replaceable functions so that tests (and runs on the offscreen platform, where nobody could
// dismiss a box) never wait for a person.
#include <QString>
#include <functional>

class QWidget;

namespace vlm {

// Text, caption, one OK button; returns when dismissed.
using ModalMessageFunction =
    std::function<void(QWidget* owner, const QString& text, const QString& caption)>;

// A question with the two buttons Replace and Cancel: true for Replace. Where nobody could answer
// (offscreen), the default answers Cancel, so that nothing is replaced unasked.
using ReplaceQuestionFunction =
    std::function<bool(QWidget* owner, const QString& text, const QString& caption)>;

// The system's directory chooser: the chosen directory, or an empty text on cancel.
using FolderChooserFunction =
    std::function<QString(QWidget* owner, const QString& title, const QString& initialFolder)>;

void showModalMessage(QWidget* owner, const QString& text, const QString& caption);
QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder);
bool askReplaceOrCancel(QWidget* owner, const QString& text, const QString& caption);

// Each returns the function it replaces; an empty function restores the default.
ModalMessageFunction setModalMessageFunction(ModalMessageFunction function);
FolderChooserFunction setFolderChooserFunction(FolderChooserFunction function);
ReplaceQuestionFunction setReplaceQuestionFunction(ReplaceQuestionFunction function);

// True on a platform without a screen that a person could look at ("offscreen", "minimal").
bool runsWithoutDisplay();

}  // namespace vlm
