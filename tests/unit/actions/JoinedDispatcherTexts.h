#pragma once
// The dispatcher's texts put together from their pieces, for comparing and searching them whole.
#include <string>
#include <vector>

#include "actions/ActionDispatcher.h"

namespace vlm::testing {

struct JoinedDispatcherTexts {
  bool anyAction;
  std::string actionCode;
  std::string actionInterface;
};

inline JoinedDispatcherTexts joinedDispatcherTexts(const std::vector<std::string>& localActions,
                                                   const std::vector<std::string>& hookedActions, bool isDelphi,
                                                   std::string& mainSource) {
  const ActionDispatcherTexts texts = GenerateActionDispatcher(localActions, hookedActions, isDelphi, mainSource);
  return {texts.anyAction, texts.actionCode.joined(), texts.actionInterface.joined()};
}

}  // namespace vlm::testing
