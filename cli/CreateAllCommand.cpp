/*
 * Runs the batch mode from the command line and turns what it reported into an exit status. Set-up
 * binds the options object to the parser, so that object must outlive the parse. A run checks the
 * root, loads the code templates and gives a start-up request and a wrapped host to the batch
 * driver; the status comes only from what passed through that wrapper.
 */
#include "CreateAllCommand.h"

#include "RequestError.h"
#include "codegen/CodeTemplates.h"
#include "request/BatchMode.h"
#include "request/Startup.h"
#include "templates/Messages.h"

namespace vlm::cli {
namespace {

// Passes everything on and notes whether a run failed.
class FailureWatchingHost final : public Host {
 public:
  explicit FailureWatchingHost(Host& host) : host_(host) {}

  void appendLog(const std::string& line) override {
    // The prefix counts only at the start of the line; a line that quotes it further on is no
    // failure.
    if (line.rfind(kErrorLinePrefix, 0) == 0) failed_ = true;
    host_.appendLog(line);
  }

  void showMessage(const std::string& text, const std::string& caption) override {
    // Of the messages, this caption alone changes the status.
    if (caption == kTemplateDirectoryMissingCaption) failed_ = true;
    host_.showMessage(text, caption);
  }

  void reportBesideLog(const std::string& line) override { host_.reportBesideLog(line); }

  bool failed() const { return failed_; }

 private:
  Host& host_;
  // Never set back, so one failed run among many decides the final status.
  bool failed_ = false;
};

// An empty root would put the test projects below the file system's root.
void refuseEmptyRoot(const CreateAllOptions& options) {
  // An absent option passes; only one given with an empty value is refused.
  if (options.root && options.root->empty()) throw RequestError("--root must name a directory, not be empty");
}

}  // namespace

CLI::App* setupCreateAllCommand(CLI::App& parent, CreateAllOptions& options) {
  CLI::App* command = parent.add_subcommand(
      "createall",
      "Writes the twenty test projects of the batch mode: the plugin and dialog projects of the "
      "targets CB2009, VC90, VC90Managed and D2009, with and without dual-stream support and "
      "actions, below $VlmProjects/Test/PluginGeneratorTest/");
  command
      ->add_option("--root", options.root,
                   "Writes below DIR instead of $VlmProjects/Test/PluginGeneratorTest/ "
                   "(a convenience for scripts and tests)")
      ->type_name("DIR");
  return command;
}

int runCreateAllCommand(const CreateAllOptions& options, Platform& platform, Host& host) {
  refuseEmptyRoot(options);
  FailureWatchingHost watchingHost(host);
  CodeTemplates codeTemplates;
  codeTemplates.LoadCodeTemplates();
  ProjectRequest request = startupRequest(platform);
  RequestBatchDriver driver(request, platform, watchingHost, codeTemplates);
  const std::string testRoot =
      options.root ? batchTestRootFromDirectory(*options.root) : batchTestRoot(platform);
  RunBatchMode(testRoot, driver);
  return watchingHost.failed() ? 1 : 0;
}

}  // namespace vlm::cli
