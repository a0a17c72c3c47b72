#pragma once
// What one create command came to, for the status bar line after it: the files written, the
// files that could not be written, and the messages shown. The create command's host is wrapped
// by a recorder that passes every line and message on unchanged, so the log stays as it is.
#include <QString>
#include <QStringList>
#include <string>

#include "base/Host.h"

namespace vlm {

struct CreateOutcome {
  int filesWritten = 0;  // lines announcing a written file, not followed by an error line
  // Of an existing project's files: how many took the new generation, were merged, hold conflict
  // markers, were kept as the developer has them, and needed no change.
  int updated = 0;
  int merged = 0;
  int conflicts = 0;
  int kept = 0;
  int upToDate = 0;
  int errorLines = 0;    // "#### Error creating / copying " lines
  QStringList messages;   // texts of the message boxes shown, in order
};

class OutcomeRecorder final : public Host {
 public:
  explicit OutcomeRecorder(Host& inner) : inner_(inner) {}

  void appendLog(const std::string& line) override;
  void showMessage(const std::string& text, const std::string& caption) override;

  const CreateOutcome& outcome() const { return outcome_; }

 private:
  Host& inner_;
  CreateOutcome outcome_;
  bool lastLineCreatedFile_ = false;
};

// "3 files written to DIR", with what became of an existing project's files; after a failure "Create failed: ..." with what failed and where to
// look (the log's error lines, or the message that was shown).
QString createStatusText(const CreateOutcome& outcome, const QString& projectDirectory);

}  // namespace vlm
