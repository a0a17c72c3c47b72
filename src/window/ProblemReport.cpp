/*
 * Words the problems of a request for the problem box and the status line; the heading and the
 * status text share one helper for singular and plural.
 */
#include "window/ProblemReport.h"

namespace vlm {
namespace {

QString countOf(std::size_t count, const QString& one, const QString& many) {
  return count == 1 ? QStringLiteral("1 ") + one : QStringLiteral("%1 %2").arg(count).arg(many);
}

}  // namespace

QString problemHeading(std::size_t count) {
  return QStringLiteral("The project cannot be created: %1")
      .arg(countOf(count, QStringLiteral("problem"), QStringLiteral("problems")));
}

QString problemStatusText(const std::vector<RequestProblem>& problems) {
  if (problems.empty()) return {};
  QString first = QString::fromStdString(problems.front().message);
  // An empty message has no first letter to index, so it stays empty.
  if (!first.isEmpty()) first[0] = first[0].toUpper();
  // The empty list has returned above; size() is unsigned and would wrap at 0 - 1.
  const std::size_t more = problems.size() - 1;
  if (more == 0) return first;
  return QStringLiteral("%1 (and %2)")
      .arg(first, countOf(more, QStringLiteral("more problem"), QStringLiteral("more problems")));
}

QStringList problemMessages(const std::vector<RequestProblem>& problems) {
  QStringList messages;
  for (const RequestProblem& problem : problems) messages << QString::fromStdString(problem.message);
  return messages;
}

}  // namespace vlm
