#include "window/ReplaceQuestion.h"

#include <QString>

#include "window/ModalMessages.h"
#include "templates/Messages.h"

namespace vlm {

bool mayReplaceChangedFiles(QWidget* owner, const std::vector<PlannedFile>& files) {
  const std::vector<std::string> changed = changedFiles(files);
  if (changed.empty()) return true;
  QString text = QStringLiteral("These files differ from what the create command would write:\r\n\r\n");
  for (const std::string& path : changed) text += QString::fromStdString(path) + QStringLiteral("\r\n");
  text += QStringLiteral("\r\nReplace them? Cancel writes nothing.");
  return askReplaceOrCancel(owner, text, QString::fromUtf8(kProgramCaption.data(), static_cast<int>(kProgramCaption.size())));
}

}  // namespace vlm
