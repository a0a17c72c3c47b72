#pragma once
// How the three name/value grids (device settings, channel settings, resolutions) react to a
// released key: Enter on the last row walks from the name to the value and then grows the grid by
// one row; other keys in the value column show the type the value will get.
#include <string_view>

namespace vlm {

// Key codes as the grids see them on release.
inline constexpr int kGridKeyEnter = 13;
inline constexpr int kGridKeyDelete = 46;

enum class GridKeyEffect {
  None,
  MoveToValueColumn,  // current cell to column 1 of the same row
  AppendRow,          // new empty row at the end, current cell in its column 0
  ShowValueType,      // the type read-out shows the type of the current row's value
};

struct GridCursor {
  int column = 0;        // 0 name (or width), 1 value (or height)
  bool onLastRow = false;
  std::string_view nameCell;
  std::string_view valueCell;
};

GridKeyEffect gridKeyReleased(int keyCode, const GridCursor& cursor);

}  // namespace vlm
