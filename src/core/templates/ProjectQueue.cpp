/*
 * Runs jobs on worker threads and replays their host calls in the order of adding. Workers take
 * jobs through one index, and the adding thread reports them through a second one that stops at
 * the first unfinished job. The mutex guards the list, both indices and the done flags, while runs
 * and host calls happen outside it.
 */
#include "templates/ProjectQueue.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vlm {
namespace {

// What a run told its host, kept to be passed on later.
class RecordedHost final : public Host {
 public:
  void appendLog(const std::string& line) override { calls_.push_back({Call::Log, line, {}}); }
  void showMessage(const std::string& text, const std::string& caption) override {
    calls_.push_back({Call::Message, text, caption});
  }
  void reportBesideLog(const std::string& line) override { calls_.push_back({Call::Aside, line, {}}); }

  void passOn(Host& host) const {
    for (const Recorded& call : calls_) {
      switch (call.kind) {
        case Call::Log:
          host.appendLog(call.text);
          break;
        case Call::Message:
          host.showMessage(call.text, call.caption);
          break;
        case Call::Aside:
          host.reportBesideLog(call.text);
          break;
      }
    }
  }

 private:
  enum class Call { Log, Message, Aside };
  struct Recorded {
    Call kind;
    std::string text;
    std::string caption;
  };
  std::vector<Recorded> calls_;
};

}  // namespace

struct ProjectQueue::Job {
  Run run;
  RecordedHost told;
  std::exception_ptr error;
  bool done = false;
};

// Two workers give a limit of 4 unreported runs. The threads start in the body, once every member
// is initialised.
ProjectQueue::ProjectQueue(Host& host, unsigned workers)
    : host_(host), mostPending_(2 * std::max(workers, 1u)) {
  for (unsigned i = 0; i < std::max(workers, 1u); ++i) workers_.emplace_back([this] { work(); });
}

ProjectQueue::~ProjectQueue() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, so a worker about to wait cannot miss the wake-up.
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

unsigned ProjectQueue::workersForThisMachine() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

void ProjectQueue::add(Run run) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::make_unique<Job>());
    jobs_.back()->run = std::move(run);
  }
  changed_.notify_all();
  reportFinished(mostPending_);
}

void ProjectQueue::finish() { reportFinished(0); }

void ProjectQueue::work() {
  for (;;) {
    Job* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || nextToStart_ < jobs_.size(); });
      if (stopping_) return;
      // The pointer stays valid when the vector grows, since each job is allocated on its own.
      job = jobs_[nextToStart_++].get();
    }
    try {
      job->run(job->told);
    } catch (...) {
      job->error = std::current_exception();
    }
    job->run = nullptr;  // the plan it wrote is no longer needed
    {
      const std::lock_guard lock(mutex_);
      // Setting this under the mutex hands the job's record and error over to the reporting
      // thread.
      job->done = true;
    }
    // Workers and the reporting thread wait on the same condition, so all are woken.
    changed_.notify_all();
  }
}

void ProjectQueue::reportFinished(std::size_t mostUnreported) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (nextToReport_ < jobs_.size() && jobs_[nextToReport_]->done) {
      // The emptied slot stays in the list, which keeps both indices valid.
      const std::unique_ptr<Job> job = std::move(jobs_[nextToReport_++]);
      lock.unlock();
      job->told.passOn(host_);
      // The index has already moved on, so a later call continues with the next job.
      if (job->error) std::rethrow_exception(job->error);
      lock.lock();
    } else if (jobs_.size() - nextToReport_ <= mostUnreported) {
      return;
    } else {
      changed_.wait(lock);
    }
  }
}

}  // namespace vlm
