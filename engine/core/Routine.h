#pragma once

#include "engine/core/RoutineFramePool.h"

#include <coroutine>
#include <cstddef>
#include <utility>

namespace engine {

// What a suspended routine waits for.
enum class RoutineWait {
    NextFrame,  // the next routine pass
    GameTime,   // Time::time reaching resumeAt
    RealTime,   // Time::realtimeSinceStartup reaching resumeAt
};

// A timed routine: a C++20 coroutine owned by a component and resumed by its scene's scheduler.
// Write it as a member returning Routine and start it with Component::StartCoroutine.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::NextFrame;
        // Time::GameClock or Time::RealClock value to wake at.
        double resumeAt = 0.0;

        // Frames come from the frame pool, so starting routines in a steady game allocates nothing.
        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFramePool::Free(frame, size);
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Suspended at birth: the scheduler makes the first resume, so the routine runs at once
        // up to its first co_await inside StartCoroutine.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Kept alive at the end so the scheduler sees it is done and frees it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine to its new owner (the scheduler).
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

// co_await WaitForSeconds{s}: resume once s seconds of game time have passed (stands still at scale 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime{s}: resume once s seconds of real time have passed.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume at the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
