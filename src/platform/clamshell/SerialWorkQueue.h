#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace tavigo {

// One worker thread that runs jobs one at a time in the order they were queued, so that blocking
// calls never overlap. Destroying it runs what is still queued, then joins the thread.
class SerialWorkQueue {
  public:
    SerialWorkQueue();
    ~SerialWorkQueue();
    SerialWorkQueue(const SerialWorkQueue&) = delete;
    SerialWorkQueue& operator=(const SerialWorkQueue&) = delete;

    void post(std::function<void()> job);

    // Queues the job and blocks until it has run; returns its result. Called from a job of this
    // queue, it runs the job at once instead of waiting for itself.
    template <class Job>
    auto runAndWait(Job job) -> decltype(job()) {
        if (std::this_thread::get_id() == thread_.get_id()) {
            return job();
        }
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result.get();
    }

  private:
    void runJobs();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_{};
    std::thread thread_;
};

}  // namespace tavigo
