/*
 * Settles how a create run treats existing files: when filesInTheWay names none the answer is
 * Merge at once, otherwise a single question listing those paths decides.
 */
#include "window/ReplaceQuestion.h"

#include <QString>

#include "window/ModalMessages.h"
#include "templates/Messages.h"
#include "update/PlanUpdate.h"

namespace vlm {

std::optional<UpdateRule> updateRuleFor(QWidget* owner, const std::vector<PlannedFile>& files) {
  const std::vector<std::string> changed = filesInTheWay(files);
  if (changed.empty()) return UpdateRule::Merge;
  QString text = QStringLiteral("These files differ from what the create command would write:\r\n\r\n");
  for (const std::string& path : changed) text += QString::fromStdString(path) + QStringLiteral("\r\n");
  text += QStringLiteral("\r\nReplace them? Cancel writes nothing.");
  const bool replace =
      askReplaceOrCancel(owner, text, QString::fromUtf8(kProgramCaption.data(), static_cast<int>(kProgramCaption.size())));
  // An empty optional stands for Cancel, so a caller must test the result before using it as a
  // rule.
  return replace ? std::optional<UpdateRule>(UpdateRule::TakeGenerated) : std::nullopt;
}

}  // namespace vlm
