#pragma once
// The tooltip of an action row: the action's name and group, then one line per parameter with its
// name, its type (and whether the host may leave it out) and its comment, all from the catalog.
#include <QString>

namespace vlm {

struct ActionEntry;

// Rich text; every text from the catalog is escaped.
QString actionToolTip(const ActionEntry& entry);

}  // namespace vlm
