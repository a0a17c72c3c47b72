/*
 * Measures all widgets before changing one, so order does not matter: minimum hints of 40, 70 and
 * 55 give each a minimum width of 70.
 */
#include "window/EqualWidths.h"

#include <QSizePolicy>
#include <QWidget>

namespace vlm {

void shareWidthEqually(const QList<QWidget*>& widgets) {
  int widest = 0;
  for (const QWidget* widget : widgets) widest = qMax(widest, widget->minimumSizeHint().width());
  for (QWidget* widget : widgets) {
    widget->setMinimumWidth(widest);
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
  }
}

}  // namespace vlm
