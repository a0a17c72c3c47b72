#pragma once
// The two services a generation run takes from whoever started it: the log and modal messages.
// The window shows them in its log panel and in message boxes; the command line prints them.
#include <string>

namespace vlm {

class Host {
 public:
  virtual ~Host() = default;
  virtual void appendLog(const std::string& line) = 0;
  // A modal message with one OK button; returns when it has been dismissed.
  virtual void showMessage(const std::string& text, const std::string& caption) = 0;
};

}  // namespace vlm
