/*
 * Lets a request through if at least one project is chosen; the message names flags and request
 * keys, since either can set the choice.
 */
#include "SomethingToDo.h"

#include "RequestError.h"

namespace vlm::cli {

void requireSomethingToDo(const ProjectRequest& request) {
  if (request.createPluginProject || request.createDialogProject) return;
  throw RequestError(
      "nothing to do: neither the plugin project nor the dialog project is chosen "
      "(--plugin or --dialog; createPluginProject or createDialogProject in the request)");
}

}  // namespace vlm::cli
