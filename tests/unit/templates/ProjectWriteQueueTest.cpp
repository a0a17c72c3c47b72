// Writes on worker threads, reported to the host in the order they were added.
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FakePlatform.h"
#include "templates/ProjectWriteQueue.h"

namespace vlm {
namespace {

// A write that logs `name` twice, the second time after `before` is ready.
ProjectWriteQueue::Write loggingWrite(const std::string& name, std::shared_future<void> before) {
  return [name, before](Host& host) {
    host.appendLog(name + " begins");
    before.wait();
    host.showMessage(name + " says", "caption");
    host.reportBesideLog(name + " beside");
    host.appendLog(name + " ends");
  };
}

// The first write can only end after the second has ended: the host still hears the first one
// first, and each write's calls in their own order.
TEST(ProjectWriteQueue, ReportsInTheOrderAddedWhateverTheOrderDone) {
  test::RecordingHost host;
  std::promise<void> secondDone;
  std::promise<void> nothing;
  nothing.set_value();
  {
    ProjectWriteQueue queue(host, 2);
    queue.add(loggingWrite("first", secondDone.get_future().share()));
    queue.add([&](Host& told) {
      loggingWrite("second", nothing.get_future().share())(told);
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

// One worker for many writes: none is lost while the queue holds only a few at a time.
TEST(ProjectWriteQueue, OneWorkerWritesEveryOneOfManyInTurn) {
  test::RecordingHost host;
  std::vector<std::string> expected;
  ProjectWriteQueue queue(host, 1);
  for (int i = 0; i < 50; ++i) {
    const std::string line = "write " + std::to_string(i);
    queue.add([line](Host& told) { told.appendLog(line); });
    expected.push_back(line);
  }
  queue.finish();
  EXPECT_EQ(host.log, expected);
}

// A write that throws: what it and the writes before it told the host is passed on, then its
// exception comes out of finish.
TEST(ProjectWriteQueue, AnExceptionOfAWriteComesOutAfterWhatItTold) {
  test::RecordingHost host;
  ProjectWriteQueue queue(host, 2);
  queue.add([](Host& told) { told.appendLog("before"); });
  queue.add([](Host& told) {
    told.appendLog("failing");
    throw std::runtime_error("out of memory");
  });
  EXPECT_THROW(
      {
        try {
          queue.finish();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "out of memory");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(host.log, (std::vector<std::string>{"before", "failing"}));
}

}  // namespace
}  // namespace vlm
