/*
 * Prints the request that the file and flags add up to. Neither validateRequest nor
 * requireSomethingToDo is called here, unlike in generate.
 */
#include "RequestCommand.h"

#include "CommandLineRequest.h"
#include "RequestJson.h"

namespace vlm::cli {

CLI::App* setupRequestCommand(CLI::App& parent, RequestOptions& options, bool withOptions) {
  CLI::App* command = parent.add_subcommand(
      "request", "Print the start-up request as JSON, to edit and pass back with: vlm-create generate --request FILE");
  if (!withOptions) return command;
  command->add_option("--request", options.requestFile, "JSON request file to start from, or - for standard input");
  addRequestFlags(*command, options.fields);
  return command;
}

// The 0 does not cover the state of out: whether the text arrived is for the caller to test.
int runRequestCommand(const RequestOptions& options, const Platform& platform, std::ostream& out) {
  out << requestJsonText(commandLineRequest(options.requestFile, options.fields, platform));
  return 0;
}

}  // namespace vlm::cli
