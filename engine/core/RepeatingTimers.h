#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;

// Calls that repeat on the game clock (InvokeRepeating). They keep running while their object is
// inactive, and end when their owner is destroyed or cancels them.
class RepeatingTimers {
public:
    void Add(Component& owner, std::function<void()> call, float firstDelay, float period);
    void CancelAllOf(const Component& owner);
    // Fires every timer whose time has come, once per frame at most (no bursts to catch up).
    void FireDue();
    int Count() const { return static_cast<int>(timers.size()); }

private:
    struct Timer {
        Component* owner;
        std::function<void()> call;
        double nextTime;
        float period;
        bool cancelled;
    };
    std::vector<Timer> timers;
    std::vector<Timer> added;
};

}  // namespace engine
