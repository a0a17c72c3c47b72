#pragma once
// Widgets side by side in one layout, made to share its width equally: each gets the minimum width
// that the widest of them needs, and their size hints no longer count, so the layout's stretch
// factors alone share out the rest whatever their contents say.
#include <QList>

class QWidget;

namespace vlm {

void shareWidthEqually(const QList<QWidget*>& widgets);

}  // namespace vlm
