/*
 * Finds a template's text by name; for a name not held it returns a reference to one shared empty
 * text.
 */
#include "codegen/CodeTemplates.h"

namespace vlm {

std::string LoadCodeTemplate(std::string_view) { return {}; }

void CodeTemplates::LoadCodeTemplates() {}

const std::string& CodeTemplates::get(std::string_view name) const {
  static const std::string kEmpty;
  auto it = texts_.find(name);
  return it == texts_.end() ? kEmpty : it->second;
}

}  // namespace vlm
