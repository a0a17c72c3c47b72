#pragma once
// The texts one catalog action gives a plugin's action dispatcher, in C++ and Delphi, for the
// local list (methods "On" + name) and the hooked list ("OnHook" + name). The program carries
// these texts for every catalog action ready-made (BuiltActionTexts.h); they are written at build
// time by makeActionText.
#include <cstddef>
#include <string>
#include <string_view>

#include "actions/ActionCatalog.h"

namespace vlm {

enum class ActionTextKind : unsigned char {
  CppMethod,          // the C++ handler method, and the blank line after it
  DelphiDeclaration,  // the Delphi method's line in the class declaration
  DelphiMethod,       // the Delphi method's implementation under its comment head
};
inline constexpr std::size_t kActionTextKinds = 3;

// The text of the action `name`, whose catalog entry is `entry`. A name that is not in the
// catalog (null entry) still stands where the text spells it; its parameter parts are empty.
std::string makeActionText(std::string_view name, const ActionEntry* entry, ActionTextKind kind, bool hooked);

}  // namespace vlm
