#pragma once
// The light red of a field that asks for the user's attention: the two name fields until a key is
// released in them, and every field whose value the request validation finds a problem in.
#include <QColor>

class QLineEdit;

namespace vlm {

QColor attentionColour();

void setBaseColour(QLineEdit* edit, const QColor& colour);

// The edit's background in the system's colour again.
void restoreBaseColour(QLineEdit* edit);

}  // namespace vlm
