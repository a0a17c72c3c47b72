/*
 * Counts what a create run reports by the prefixes of its log lines, and turns the counts into one
 * status text. OutcomeRecorder fills the CreateOutcome while lines and messages pass through to
 * the inner host; createStatusText reads it afterwards. Nothing resets the counts, so each run
 * needs a recorder of its own.
 */
#include "window/CreateOutcome.h"

#include "templates/Messages.h"

namespace vlm {
namespace {

QString filesWritten(int count, const QString& directory) {
  const QString files = count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
  // The two-argument arg() fills both places in one pass, so a "%1" in the directory's name stays
  // as it is.
  return QStringLiteral("%1 written to %2").arg(files, directory);
}

// ": 2 updated, 1 merged; 3 kept with your changes, 5 up to date", or nothing for a new project.
QString existingFilesSummary(const CreateOutcome& outcome) {
  // Two groups, files changed on disk and files left alone: commas join within a group, a
  // semicolon between them, and a zero count is left out.
  QStringList written;
  QStringList left;
  if (outcome.updated > 0) written << QStringLiteral("%1 updated").arg(outcome.updated);
  if (outcome.merged > 0) written << QStringLiteral("%1 merged").arg(outcome.merged);
  if (outcome.conflicts > 0) {
    written << QStringLiteral("%1 with conflict markers (search for <<<<<<<)").arg(outcome.conflicts);
  }
  if (outcome.kept > 0) left << QStringLiteral("%1 kept with your changes").arg(outcome.kept);
  if (outcome.upToDate > 0) left << QStringLiteral("%1 up to date").arg(outcome.upToDate);
  if (written.isEmpty() && left.isEmpty()) return {};
  QStringList parts;
  if (!written.isEmpty()) parts << written.join(QStringLiteral(", "));
  if (!left.isEmpty()) parts << left.join(QStringLiteral(", "));
  return QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

// Each prefix is paired with a pointer to the counter it raises. A further kind needs an entry
// here and a part in existingFilesSummary.
void countExistingFile(const std::string& line, CreateOutcome& outcome) {
  const std::pair<std::string_view, int CreateOutcome::*> kinds[] = {
      {kUpdatingFilePrefix, &CreateOutcome::updated}, {kMergingFilePrefix, &CreateOutcome::merged},
      {kConflictsInFilePrefix, &CreateOutcome::conflicts}, {kKeepingFilePrefix, &CreateOutcome::kept},
      {kUpToDatePrefix, &CreateOutcome::upToDate}};
  for (const auto& [prefix, count] : kinds) {
    if (line.starts_with(prefix)) ++(outcome.*count);
  }
}

// A message's first two lines that hold anything, on one line.
QString messageSummary(const QString& text) {
  // "A", a blank line, " B " and "C" give "A B".
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) lines << trimmed;
    if (lines.size() == 2) break;
  }
  return lines.join(QLatin1Char(' '));
}

}  // namespace

void OutcomeRecorder::appendLog(const std::string& line) {
  const bool creatingFile = announcesWrittenFile(line);
  countExistingFile(line, outcome_);
  if (creatingFile) ++outcome_.filesWritten;
  if (line.starts_with(kErrorLinePrefix)) {
    ++outcome_.errorLines;
    // The line is announced before the file is written: an error right after it takes it back.
    if (lastLineCreatedFile_) --outcome_.filesWritten;
  }
  // Remembers only the line just seen. Two file lines and then two error lines count 1, 2, 1, 1:
  // the second error follows an error, so it takes nothing back.
  lastLineCreatedFile_ = creatingFile;
  inner_.appendLog(line);
}

void OutcomeRecorder::showMessage(const std::string& text, const std::string& caption) {
  outcome_.messages << QString::fromStdString(text);
  inner_.showMessage(text, caption);
}

QString createStatusText(const CreateOutcome& outcome, const QString& projectDirectory) {
  const QString written = filesWritten(outcome.filesWritten, projectDirectory) + existingFilesSummary(outcome);
  // Error lines take precedence over messages; either one makes the run a failure, and the files
  // written are still reported.
  if (outcome.errorLines > 0) {
    return QStringLiteral("Create failed: %1, see the lines starting with \"#### Error\" in the "
                          "log; %2")
        .arg(outcome.errorLines == 1 ? QStringLiteral("1 error")
                                     : QStringLiteral("%1 errors").arg(outcome.errorLines),
             written);
  }
  if (!outcome.messages.isEmpty()) {
    // Only the first message is summarised, however many were shown.
    return QStringLiteral("Create failed: %1 (see the message and the log); %2")
        .arg(messageSummary(outcome.messages.first()), written);
  }
  return written;
}

}  // namespace vlm
