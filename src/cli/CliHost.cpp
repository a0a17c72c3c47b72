/*
 * Writes log lines and messages to their streams and notes failures on the way; once set, the
 * failure flag is never cleared.
 */
#include "CliHost.h"

#include "base/Text.h"
#include "templates/Messages.h"

namespace vlm::cli {

void CliHost::appendLog(const std::string& line) {
  // Searching backwards from position 0 can match only at the line's start.
  if (line.rfind(kErrorLinePrefix, 0) == 0) failed_ = true;
  out_ << line << '\n';
}

void CliHost::showMessage(const std::string& text, const std::string& caption) {
  if (caption == kTemplateDirectoryMissingCaption) failed_ = true;
  err_ << caption << ": " << replaceAll(text, "\r\n", "\n") << '\n';
}

void CliHost::reportBesideLog(const std::string& line) { err_ << "vlm-create: " << line << '\n'; }

}  // namespace vlm::cli
