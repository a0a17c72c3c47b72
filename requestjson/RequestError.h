#pragma once
// A command line or request that cannot be run: one line saying what is wrong; exit status 2.
#include <stdexcept>
#include <string>

namespace vlm::cli {

class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vlm::cli
