#pragma once
// A command line or request that cannot be run: one line saying what is wrong; exit status 2.
#include <stdexcept>
#include <string>

namespace vlm {

class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The command line's code knows it by this name as well.
namespace cli {
using vlm::RequestError;
}

}  // namespace vlm
