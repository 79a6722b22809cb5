/*
 * Runs repeating calls from a timer list that is walked by index while the calls may add or cancel
 * timers. Add puts new timers on a second list and cancelling just sets a flag, so neither moves
 * an entry during the walk.
 */
#include "engine/core/RepeatingTimers.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void RepeatingTimers::Add(Component& owner, std::function<void()> call, float firstDelay, float period) {
    added.push_back({&owner, std::move(call), Time::GameClock() + firstDelay, period, false});
}

void RepeatingTimers::CancelAllOf(const Component& owner) {
    for (auto* list : {&timers, &added}) {
        for (Timer& timer : *list) {
            if (timer.owner == &owner) {
                timer.cancelled = true;
            }
        }
    }
}

void RepeatingTimers::FireDue() {
    for (Timer& timer : added) {
        timers.push_back(std::move(timer));
    }
    added.clear();
    for (size_t i = 0; i < timers.size(); ++i) {
        const double now = Time::GameClock();
        if (timers[i].cancelled || now < timers[i].nextTime) {
            continue;
        }
        // Keeps the rhythm when slightly late: period 0.5, due at 10.0 and fired at 10.2, is next
        // due at 10.5. Fired at 11.3, 10.5 has passed too, so it becomes 11.8.
        timers[i].nextTime += std::max(timers[i].period, 0.0001f);
        if (timers[i].nextTime <= now) {
            timers[i].nextTime = now + timers[i].period;
        }
        // A copy, so a call that cancels its own timer still finishes safely.
        std::function<void()> call = timers[i].call;
        call();
    }
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](const Timer& timer) { return timer.cancelled; }),
                 timers.end());
}

}  // namespace engine
