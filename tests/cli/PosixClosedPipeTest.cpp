// A listing whose reader has gone (vlm-create actions --json | head) ends quietly: the reader took
// what it wanted, so there is no line about the pipe and the listing's own exit status stays.
#include <gtest/gtest.h>

#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "CliProcess.h"

namespace vlm::test {
namespace {

struct Listing {
  const char* arguments;
  int exitCode;
  const char* err;  // what stderr holds, whatever happened to stdout
};

// Runs vlm-create with its standard output on a pipe whose reading end is already closed.
CliResult runIntoClosedPipe(const std::string& arguments) {
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  ScratchDir io;
  const std::string command = "env -i HOME=" + shellQuote(io.path().string()) + " " + shellQuote(VLM_CREATE_PATH) +
                              " " + arguments + " >&" + std::to_string(ends[1]) + " 2> " +
                              shellQuote((io.path() / "err").string());
  const int status = std::system(command.c_str());
  ::close(ends[1]);
  CliResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = slurp(io.path() / "err");
  return result;
}

TEST(ClosedPipe, ListingsEndQuietlyWithTheirOwnStatus) {
  const Listing listings[] = {
      {"actions --json", 0, ""},
      {"actions", 0, ""},
      {"targets", 0, ""},
      {"targets --json", 0, ""},
      {"request", 0, ""},
      {"--help", 0, ""},
      {"actions --help", 0, ""},
      {"", 0, ""},  // a bare call prints its help
      {"actions --search nothinglikeit", 1, "vlm-create actions: no action has \"nothinglikeit\" in its name or group\n"},
      {"request --resolution 640x", 2,
       "vlm-create: --resolution \"640x\" has no height: it must have the form WIDTHxHEIGHT\n"},
  };
  for (const Listing& listing : listings) {
    const CliResult result = runIntoClosedPipe(listing.arguments);
    EXPECT_EQ(result.exitCode, listing.exitCode) << listing.arguments;
    EXPECT_EQ(result.err, listing.err) << listing.arguments;
  }
}

// Any other output that cannot be written (a full disk) is still a failure with one line.
TEST(ClosedPipe, ListingOnAFullDiskFails) {
  ScratchDir io;
  const std::string command = "env -i " + shellQuote(VLM_CREATE_PATH) + " actions --json > /dev/full 2> " +
                              shellQuote((io.path() / "err").string());
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  const std::string err = slurp(io.path() / "err");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("could not be written"), std::string::npos) << err;
}

}  // namespace
}  // namespace vlm::test
