#include "services/leaderboard/RequestWorker.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>

namespace services::leaderboard {
namespace {

// How often an interrupt is repeated while the running job has not noticed it yet.
constexpr std::chrono::milliseconds interruptRepeat{10};

}  // namespace

RequestWorker::RequestWorker(std::size_t capacity, std::function<void()> interrupt)
    : capacity(capacity), interrupt(std::move(interrupt)), thread([this] { Run(); }) {}

RequestWorker::~RequestWorker() {
    std::deque<Job> dropped;
    std::unique_lock lock(mutex);
    stopping = true;
    dropped.swap(jobs);
    changed.notify_all();
    StopRunningJob(lock);
    lock.unlock();
    thread.join();
}

void RequestWorker::StopRunningJob(std::unique_lock<std::mutex>& lock) {
    while (running) {
        lock.unlock();
        interrupt();
        lock.lock();
        changed.wait_for(lock, interruptRepeat, [this] { return !running; });
    }
}

bool RequestWorker::TryPost(Job job) {
    std::lock_guard lock(mutex);
    if (jobs.size() >= capacity) {
        return false;
    }
    jobs.push_back(std::move(job));
    changed.notify_all();
    return true;
}

void RequestWorker::Run() {
    // A job writing to a connection the other side has closed would raise SIGPIPE, whose default
    // action ends the process. Blocked on this thread, the write just fails with EPIPE.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) {
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        running = true;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        running = false;
        changed.notify_all();
    }
}

}  // namespace services::leaderboard
