#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace services::leaderboard {

// One background thread running jobs one after another from a bounded queue. The thread blocks
// SIGPIPE, so a job writing to a connection the other side has closed gets an error instead of
// ending the process.
class RequestWorker {
public:
    using Job = std::function<void()>;

    // `interrupt` is called from the destroying thread to make a running job end soon.
    RequestWorker(std::size_t capacity, std::function<void()> interrupt);
    // Drops the jobs not started, interrupts the running one until it has ended, and joins.
    ~RequestWorker();
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    // False, and the job dropped, when `capacity` jobs are already waiting. Jobs must not throw.
    bool TryPost(Job job);

private:
    void Run();
    void StopRunningJob(std::unique_lock<std::mutex>& lock);

    const std::size_t capacity;
    const std::function<void()> interrupt;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    bool stopping = false;
    bool running = false;
    std::thread thread;
};

}  // namespace services::leaderboard
