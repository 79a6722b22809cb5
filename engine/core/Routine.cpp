/*
 * Ends coroutine frames with their Routine and records on the promise what each co_await waits
 * for. The scheduler reads that record later to decide when to resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A timed routine threw an exception; stopping the game.");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            // Frees the frame held so far, which would otherwise leak; the self-move check keeps a
            // routine from destroying itself here.
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().wait = RoutineWait::GameTime;
    // An absolute wake time: waiting 1.5 seconds at clock 12.0 stores 13.5.
    routine.promise().resumeAt = Time::GameClock() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().wait = RoutineWait::RealTime;
    routine.promise().resumeAt = Time::RealClock() + seconds;
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().wait = RoutineWait::NextFrame;
}

}  // namespace engine
