/*
 * Builds the HTML tool tip of an action: a title with its name and group, then a table with one
 * row per parameter, or a note that there are none.
 */
#include "window/ActionToolTip.h"

#include "actions/ActionCatalog.h"

namespace vlm {
namespace {

QString escaped(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString parameterRow(const ActionParameter& parameter) {
  QString type = escaped(baseTypeName(parameter));
  if (parameter.optional) type += QStringLiteral(", optional");
  // Passing all three values in one arg call fills the places in a single pass, so a "%1" inside a
  // comment stays plain text.
  return QStringLiteral("<tr><td>%1</td><td><i>%2</i></td><td>%3</td></tr>")
      .arg(escaped(parameter.name), type, escaped(parameter.comment));
}

}  // namespace

QString actionToolTip(const ActionEntry& entry) {
  QString tip = QStringLiteral("<p style='white-space:pre'><b>%1</b> &nbsp; %2</p>")
                    .arg(escaped(entry.name), escaped(actionGroups()[entry.group].label));
  if (entry.parameters.empty()) return tip + QStringLiteral("<p>No parameters.</p>");
  tip += QStringLiteral("<table cellspacing='0' cellpadding='2'>");
  for (const ActionParameter& parameter : entry.parameters) tip += parameterRow(parameter);
  return tip + QStringLiteral("</table>");
}

}  // namespace vlm
