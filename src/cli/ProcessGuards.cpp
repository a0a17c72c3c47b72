/*
 * Ties the exit status to whether output arrived. Listings bypass the stream buffers so that errno
 * tells a closed pipe from other failures, while the log is judged by stream state after a last
 * flush.
 */
#include "ProcessGuards.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "base/Text.h"

namespace vlm::cli {

void ignoreClosedPipes() {
#ifdef SIGPIPE
  // The default action of SIGPIPE ends the process; ignored, the write fails with EPIPE, which
  // printListing tests for.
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

namespace {

// Writes all bytes to standard output past the C library's buffers; false with errno set when
// a write fails.
bool writeToStandardOutput(std::string_view text) {
  // A write may take only part of the text, so the rest is tried again until none is left.
  while (!text.empty()) {
#ifdef _WIN32
    const int chunk = static_cast<int>(std::min<std::size_t>(text.size(), 1 << 20));
    const int written = _write(1, text.data(), static_cast<unsigned>(chunk));
#else
    const ssize_t written = ::write(1, text.data(), text.size());
    // A signal interrupted the call before any byte was written.
    if (written < 0 && errno == EINTR) continue;
#endif
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

int printListing(std::string_view text, int status) {
  std::cout.flush();
  // A write that returns 0 sets no errno, and an old EPIPE must not pass for its reason.
  errno = 0;
  if (writeToStandardOutput(text) || errno == EPIPE) return status;
  std::cerr << "vlm-create: the listing could not be written to standard output: " << std::strerror(errno) << '\n';
  return status == 0 ? 1 : status;
}

int statusAfterOutput(int status) {
  // Buffered text may fail only when flushed, so the flush precedes the test.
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
