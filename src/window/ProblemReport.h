#pragma once
// How the window reports a request it will not create: a box with a heading that counts the
// problems and one problem a line, and a status line with the first problem and how many more
// there are ("Project name is empty (and 2 more problems)").
#include <QString>
#include <QStringList>
#include <vector>

#include "request/RequestValidation.h"

class QWidget;

namespace vlm {

// "The project cannot be created: 1 problem" / "...: 3 problems"
QString problemHeading(std::size_t count);

// The first problem, its first letter in capitals, and the count of the others after it.
QString problemStatusText(const std::vector<RequestProblem>& problems);

// The problems as the box lists them.
QStringList problemMessages(const std::vector<RequestProblem>& problems);

}  // namespace vlm
