#pragma once
// A request with problems in its values: every problem one line on stderr; exit status 2.
#include <string>
#include <utility>
#include <vector>

#include "RequestError.h"

namespace vlm::cli {

class RequestProblemsError : public RequestError {
 public:
  explicit RequestProblemsError(std::vector<std::string> lines)
      : RequestError(lines.empty() ? std::string() : lines.front()), lines_(std::move(lines)) {}
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace vlm::cli
