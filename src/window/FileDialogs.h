#pragma once
// The file choosers of the window (save and open a request file). Like the message boxes they go
// through replaceable functions, so that tests never wait for a person; on a platform without a
// screen the default ones answer "cancelled" at once.
#include <QString>
#include <functional>

class QWidget;

namespace vlm {

enum class FileChoice { Open, Save };

// The chosen file's path, or an empty text on cancel. `filter` as Qt's file dialogs take it.
using FileChooserFunction = std::function<QString(QWidget* owner, FileChoice choice, const QString& title,
                                                  const QString& initialPath, const QString& filter)>;

QString chooseFile(QWidget* owner, FileChoice choice, const QString& title, const QString& initialPath,
                   const QString& filter);

// Returns the function it replaces; an empty function restores the default.
FileChooserFunction setFileChooserFunction(FileChooserFunction function);

}  // namespace vlm
