#pragma once
// Marks the controls whose values the request validation finds a problem in: the light-red
// background, and the reasons in the control's tooltip. A control that becomes valid gets the
// system's colour back; one that was never marked is left as it is (the name fields keep their
// start-up marking until a key is released in them).
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "request/RequestValidation.h"

class QLineEdit;

namespace vlm {

class SettingsGrid;

class FieldMarking {
 public:
  // The control that holds a field of the request ("projectName", "deviceSettingRows").
  void addEdit(const std::string& field, QLineEdit* edit);
  void addGrid(const std::string& field, SettingsGrid* grid);

  void apply(const std::vector<RequestProblem>& problems);

 private:
  void applyToEdit(const std::string& field, QLineEdit* edit, const std::vector<RequestProblem>& problems);
  void applyToGrid(const std::string& field, SettingsGrid* grid, const std::vector<RequestProblem>& problems);

  std::map<std::string, QLineEdit*> edits_;
  std::map<std::string, SettingsGrid*> grids_;
};

}  // namespace vlm
