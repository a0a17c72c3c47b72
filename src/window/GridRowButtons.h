#pragma once
// The buttons under a settings grid: add a row at the end, delete the current row, move it up or
// down. They do what the grid's keys and context menu do, for a person who does not know those.
#include <QWidget>

namespace vlm {

class SettingsGrid;

class GridRowButtons final : public QWidget {
  Q_OBJECT

 public:
  // The buttons are named after the grid: <grid>AddRow, <grid>DeleteRow, <grid>MoveRowUp,
  // <grid>MoveRowDown.
  explicit GridRowButtons(SettingsGrid& grid, QWidget* parent = nullptr);

 private:
  void addRowAtEnd();

  SettingsGrid& grid_;
};

}  // namespace vlm
