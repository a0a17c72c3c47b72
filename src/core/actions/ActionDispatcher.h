#pragma once
// The action dispatcher of a plugin's main source: one stub handler per ticked action, local
// actions with the empty prefix ("On" + name), hooked actions with "Hook" ("OnHook" + name).
#include <string>
#include <string_view>
#include <vector>

#include "base/TextPieces.h"

namespace vlm {

struct ActionDispatcherTexts {
  bool anyAction = false;      // an action is ticked in either list
  TextPieces actionCode;       // replaces "{actionCode}"
  TextPieces actionInterface;  // replaces "{actionCodeInterface}" (Delphi only)
};

// The method text of one list: C++ handler methods, or Delphi implementations under their banner.
// For C++ it first puts the include line at every "{actionInclude}" of the main source; for Delphi
// it appends one declaration line per action to `declarations`.
std::string GenerateActionMethods(const std::vector<std::string>& actions, std::string_view prefix, bool isDelphi,
                                  std::string& mainSource, std::string& declarations);

// The dispatcher texts for the ticked actions of both lists (catalog names, in list order), as
// pieces: each run of actions that follow each other in the catalog is one view of the built-in
// texts (BuiltActionTexts.h), never copied; with every action ticked, a text is a few pieces.
// When neither list holds an action, nothing is generated and the main source stays as it is.
ActionDispatcherTexts GenerateActionDispatcher(const std::vector<std::string>& localActions,
                                               const std::vector<std::string>& hookedActions, bool isDelphi,
                                               std::string& mainSource);

}  // namespace vlm
