// Runs on worker threads, reported to the host in the order they were added.
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FakePlatform.h"
#include "templates/ProjectQueue.h"

namespace vlm {
namespace {

// A run that logs `name` twice, the second time after `before` is ready.
ProjectQueue::Run loggingRun(const std::string& name, std::shared_future<void> before) {
  return [name, before](Host& host) {
    host.appendLog(name + " begins");
    before.wait();
    host.showMessage(name + " says", "caption");
    host.reportBesideLog(name + " beside");
    host.appendLog(name + " ends");
  };
}

// The first run can only end after the second has ended: the host still hears the first one
// first, and each run's calls in their own order.
TEST(ProjectQueue, ReportsInTheOrderAddedWhateverTheOrderDone) {
  test::RecordingHost host;
  std::promise<void> secondDone;
  std::promise<void> nothing;
  nothing.set_value();
  {
    ProjectQueue queue(host, 2);
    queue.add(loggingRun("first", secondDone.get_future().share()));
    queue.add([&](Host& told) {
      loggingRun("second", nothing.get_future().share())(told);
      secondDone.set_value();
    });
    queue.finish();
  }
  EXPECT_EQ(host.log, (std::vector<std::string>{"first begins", "first ends", "second begins", "second ends"}));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, "first says");
  EXPECT_EQ(host.messages[1].text, "second says");
  EXPECT_EQ(host.messages[1].caption, "caption");
  EXPECT_EQ(host.besideLog, (std::vector<std::string>{"first beside", "second beside"}));
}

// One worker for many runs: none is lost while the queue holds only a few at a time.
TEST(ProjectQueue, OneWorkerRunsEveryOneOfManyInTurn) {
  test::RecordingHost host;
  std::vector<std::string> expected;
  ProjectQueue queue(host, 1);
  for (int i = 0; i < 50; ++i) {
    const std::string line = "run " + std::to_string(i);
    queue.add([line](Host& told) { told.appendLog(line); });
    expected.push_back(line);
  }
  queue.finish();
  EXPECT_EQ(host.log, expected);
}

// A run that throws: what it and the runs before it told the host is passed on, then its
// exception comes out of the queue. A fast worker may be done before the second add returns, so
// the exception may come out of that add as well as out of finish.
TEST(ProjectQueue, AnExceptionOfARunComesOutAfterWhatItTold) {
  test::RecordingHost host;
  ProjectQueue queue(host, 2);
  EXPECT_THROW(
      {
        try {
          queue.add([](Host& told) { told.appendLog("before"); });
          queue.add([](Host& told) {
            told.appendLog("failing");
            throw std::runtime_error("disk full");
          });
          queue.finish();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "disk full");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(host.log, (std::vector<std::string>{"before", "failing"}));
}

}  // namespace
}  // namespace vlm
