/*
 * Decides from the key and the cursor alone what a grid does; Enter above the last row counts as
 * an ordinary key.
 */
#include "request/GridRules.h"

namespace vlm {

GridKeyEffect gridKeyReleased(int keyCode, const GridCursor& cursor) {
  if (keyCode == kGridKeyEnter && cursor.onLastRow) {
    if (cursor.column == 0 && cursor.valueCell.empty()) return GridKeyEffect::MoveToValueColumn;
    if (!cursor.nameCell.empty()) return GridKeyEffect::AppendRow;
    return GridKeyEffect::None;
  }
  if (keyCode == kGridKeyDelete) return GridKeyEffect::None;
  return cursor.column == 1 ? GridKeyEffect::ShowValueType : GridKeyEffect::None;
}

}  // namespace vlm
