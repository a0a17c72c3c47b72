#pragma once
// The command line's log and message services: log lines on stdout, messages on stderr.
#include <iostream>
#include <string>

#include "base/Host.h"

namespace vlm::cli {

class CliHost final : public Host {
 public:
  CliHost(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  void appendLog(const std::string& line) override;
  // Printed, never waited for: a script cannot dismiss a box.
  void showMessage(const std::string& text, const std::string& caption) override;
  // On stderr, after the program's name.
  void reportBesideLog(const std::string& line) override;

  // True when a run logged an error line or could not find its template directory.
  bool failed() const { return failed_; }

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool failed_ = false;
};

}  // namespace vlm::cli
