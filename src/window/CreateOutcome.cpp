#include "window/CreateOutcome.h"

#include "templates/Messages.h"

namespace vlm {
namespace {

QString filesWritten(int count, const QString& directory) {
  const QString files = count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
  return QStringLiteral("%1 written to %2").arg(files, directory);
}

// A message's first two lines that hold anything, on one line.
QString messageSummary(const QString& text) {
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
  if (creatingFile) ++outcome_.filesWritten;
  if (line.starts_with(kErrorLinePrefix)) {
    ++outcome_.errorLines;
    // The line is announced before the file is written: an error right after it takes it back.
    if (lastLineCreatedFile_) --outcome_.filesWritten;
  }
  lastLineCreatedFile_ = creatingFile;
  inner_.appendLog(line);
}

void OutcomeRecorder::showMessage(const std::string& text, const std::string& caption) {
  outcome_.messages << QString::fromStdString(text);
  inner_.showMessage(text, caption);
}

QString createStatusText(const CreateOutcome& outcome, const QString& projectDirectory) {
  const QString written = filesWritten(outcome.filesWritten, projectDirectory);
  if (outcome.errorLines > 0) {
    return QStringLiteral("Create failed: %1, see the lines starting with \"#### Error\" in the "
                          "log; %2")
        .arg(outcome.errorLines == 1 ? QStringLiteral("1 error")
                                     : QStringLiteral("%1 errors").arg(outcome.errorLines),
             written);
  }
  if (!outcome.messages.isEmpty()) {
    return QStringLiteral("Create failed: %1 (see the message and the log); %2")
        .arg(messageSummary(outcome.messages.first()), written);
  }
  return written;
}

}  // namespace vlm
