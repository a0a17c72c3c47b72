#include "ProcessGuards.h"

#include <csignal>
#include <iostream>

#include "base/Text.h"

namespace vlm::cli {

void ignoreClosedPipes() {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

std::optional<std::string> invalidArgumentRefusal(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!isValidUtf8(argv[i])) {
      return "argument " + std::to_string(i) + " is not valid UTF-8 text";
    }
  }
  return std::nullopt;
}

int statusAfterOutput(int status) {
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "vlm-create: the log could not be written to standard output\n";
    if (status == 0) status = 1;
  }
  std::cerr.flush();
  if (!std::cerr && status == 0) status = 1;  // nowhere left to say it
  return status;
}

}  // namespace vlm::cli
