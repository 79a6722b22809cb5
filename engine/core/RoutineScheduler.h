#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Names one started routine, to stop it early.
struct RoutineHandle {
    uint64_t id = 0;
    bool operator==(const RoutineHandle&) const = default;
};

// Runs the timed routines of one scene. A routine started during a pass waits on a pending list
// that joins at the next pass, so the list being walked never changes under the walk.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first co_await; it is owned by owner from then on.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    // Ends every routine of this owner (its object was deactivated or destroyed).
    void StopAllOf(Component& owner);
    // Resumes every routine whose wait is over. Called once per frame, after Update.
    void ResumeDue();
    // Routines alive (waiting or pending), for tests and the developer overlay.
    int Count() const;

private:
    struct Entry {
        Routine::Handle coroutine;
        Component* owner;
        uint64_t id;
        bool finished;
    };

    static bool IsDue(const Routine::promise_type& promise);
    // Frees the coroutine now unless it is the one running; that one is freed when it suspends.
    void Finish(Entry& entry);
    void DropFinished(std::vector<Entry>& entries);
    bool IsListed(uint64_t id) const;
    void AdjustOwnerCount(Component& owner, int change);

    std::vector<Entry> waiting;
    std::vector<Entry> pending;
    uint64_t nextId = 1;
    uint64_t runningId = 0;
    Component* runningOwner = nullptr;
    bool runningStopped = false;
};

}  // namespace engine
