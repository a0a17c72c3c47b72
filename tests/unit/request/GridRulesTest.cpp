/*
 * Checks what a key release in a two-column grid of names and values leads to. Each case puts a
 * key and a GridCursor into gridKeyReleased and compares the one effect that comes back; nothing
 * is kept between calls.
 */
#include <gtest/gtest.h>

#include "request/GridRules.h"

namespace vlm {
namespace {

constexpr int kKeyA = 65;
constexpr int kKeyTab = 9;

struct GridKeyCase {
  const char* what;
  int key;
  int column;
  bool onLastRow;
  const char* name;
  const char* value;
  GridKeyEffect effect;
};

TEST(GridRules, KeyReleaseInAGrid) {
  using E = GridKeyEffect;
  // Enter on the last row moves to the value column from an empty value in the name column;
  // otherwise it appends a row if there is a name and does nothing if not. On an earlier row Enter
  // acts like a letter or tab: it shows the value type in the value column (1) and does nothing in
  // the name column (0). Delete has no effect even in the value column.
  const GridKeyCase cases[] = {
      {"enter, last row, name column, empty value", kGridKeyEnter, 0, true, "", "", E::MoveToValueColumn},
      {"enter, last row, name column, named, empty value", kGridKeyEnter, 0, true, "Gain", "", E::MoveToValueColumn},
      {"enter, last row, value column, empty name", kGridKeyEnter, 1, true, "", "", E::None},
      {"enter, last row, value column, named, empty value", kGridKeyEnter, 1, true, "Gain", "", E::AppendRow},
      {"enter, last row, value column, named, valued", kGridKeyEnter, 1, true, "Gain", "3", E::AppendRow},
      {"enter, last row, name column, named, valued", kGridKeyEnter, 0, true, "Gain", "3", E::AppendRow},
      {"enter, last row, name column, valued, no name", kGridKeyEnter, 0, true, "", "3", E::None},
      {"enter, earlier row, value column", kGridKeyEnter, 1, false, "Gain", "", E::ShowValueType},
      {"enter, earlier row, name column", kGridKeyEnter, 0, false, "", "", E::None},
      {"delete, value column", kGridKeyDelete, 1, true, "Gain", "3", E::None},
      {"delete, earlier row", kGridKeyDelete, 1, false, "Gain", "3", E::None},
      {"letter, value column, last row", kKeyA, 1, true, "Gain", "3", E::ShowValueType},
      {"letter, value column, earlier row", kKeyA, 1, false, "", "", E::ShowValueType},
      {"letter, name column", kKeyA, 0, true, "Gain", "3", E::None},
      {"tab, value column", kKeyTab, 1, false, "Gain", "x", E::ShowValueType},
  };
  for (const GridKeyCase& c : cases) {
    // Braced by position: column, last row, name, value.
    const GridCursor cursor{c.column, c.onLastRow, c.name, c.value};
    EXPECT_EQ(gridKeyReleased(c.key, cursor), c.effect) << c.what;
  }
}

}  // namespace
}  // namespace vlm
