#pragma once
// Writes the projects of a batch on worker threads while the next ones are planned: writing is
// mostly the system's work on files, planning mostly the program's, and the batch's projects are
// directories of their own. What each project's run tells its host is kept and passed on to the
// real host on the thread that adds the runs, in the order they were added, so the log reads as if
// the projects had been generated one after the other.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Host.h"

namespace vlm {

class ProjectQueue {
 public:
  // What writes one project, telling the host it is given.
  using Run = std::function<void(Host&)>;

  // `workers` threads (at least one) write the projects for `host`.
  ProjectQueue(Host& host, unsigned workers);
  // Waits for the runs already started; those not started yet are dropped.
  ~ProjectQueue();
  ProjectQueue(const ProjectQueue&) = delete;
  ProjectQueue& operator=(const ProjectQueue&) = delete;

  // Queues the run and passes on what the runs done so far told their hosts. Waits while twice as
  // many runs as there are workers are queued or unreported, so that the plans waiting to be
  // written hold a bounded amount of memory.
  void add(Run run);
  // Waits for every run and passes on what they told their hosts. An exception a run threw is
  // thrown here, after what that run told its host before it.
  void finish();

  // The workers for a batch on this machine: one for each processor, from one to four.
  static unsigned workersForThisMachine();

 private:
  struct Job;
  void work();
  // Passes on what the finished runs at the head of the queue told their hosts, in order,
  // waiting for runs until no more than `mostUnreported` remain unreported.
  void reportFinished(std::size_t mostUnreported);

  Host& host_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::unique_ptr<Job>> jobs_;
  std::size_t nextToStart_ = 0;
  std::size_t nextToReport_ = 0;
  bool stopping_ = false;
  std::size_t mostPending_;
  std::vector<std::thread> workers_;
};

}  // namespace vlm
