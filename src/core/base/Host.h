#pragma once
// The services a generation run takes from whoever started it: the log, modal messages, and a
// place beside the log for what the system said. The window shows them in its log panel and in
// message boxes; the command line prints them.
#include <string>

namespace vlm {

class Host {
 public:
  virtual ~Host() = default;
  virtual void appendLog(const std::string& line) = 0;
  // A modal message with one OK button; returns when it has been dismissed.
  virtual void showMessage(const std::string& text, const std::string& caption) = 0;
  // One line beside the log, never in it: which file or directory could not be written or created
  // and the system's reason, or that the run waits for another one. The log keeps its own fixed
  // lines; a host that has nowhere to put these lines drops them.
  virtual void reportBesideLog(const std::string& line) { (void)line; }
};

}  // namespace vlm
