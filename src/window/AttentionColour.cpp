/*
 * Tints a field through the Base role of its own palette, leaving the other roles alone; restoring
 * copies that role from the application's palette for the widget's class.
 */
#include "window/AttentionColour.h"

#include <QApplication>
#include <QLineEdit>

namespace vlm {

QColor attentionColour() { return QColor(255, 128, 128); }

void setBaseColour(QLineEdit* edit, const QColor& colour) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, colour);
  edit->setPalette(palette);
}

void restoreBaseColour(QLineEdit* edit) { setBaseColour(edit, QApplication::palette(edit).color(QPalette::Base)); }

}  // namespace vlm
