/*
 * Starts, resumes and stops coroutines and keeps each owner's liveRoutines in step. Start runs a
 * routine to its first suspension and, if it is still alive, puts it on pending; ResumeDue moves
 * pending into waiting and resumes what is due. The running marks tell Stop and StopAllOf which
 * coroutine is executing, as that one must not be destroyed until it suspends.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto* list : {&waiting, &pending}) {
        for (Entry& entry : *list) {
            // The coroutine of a finished entry is already destroyed, so destroying it here would
            // free it twice.
            if (!entry.finished) {
                entry.coroutine.destroy();
            }
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    const uint64_t id = nextId++;
    AdjustOwnerCount(owner, +1);

    // A running routine may start another, so the outer marks are saved here and put back after
    // the resume. Otherwise a later stop of the outer routine would not recognise it as the
    // running one.
    const uint64_t outerRunning = std::exchange(runningId, id);
    Component* outerOwner = std::exchange(runningOwner, &owner);
    const bool outerStopped = std::exchange(runningStopped, false);
    coroutine.resume();
    const bool stoppedWhileRunning = runningStopped;
    runningId = outerRunning;
    runningOwner = outerOwner;
    runningStopped = outerStopped;

    if (coroutine.done() || stoppedWhileRunning) {
        coroutine.destroy();
        // Stop or StopAllOf has already lowered the count for a routine stopped during this run.
        if (!stoppedWhileRunning) {
            AdjustOwnerCount(owner, -1);
        }
        // The id of a routine that has already ended matches nothing later, since ids are not
        // reused, so stopping it does nothing.
        return {id};
    }
    pending.push_back({coroutine, &owner, id, false});
    return {id};
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.finished) {
        return;
    }
    entry.finished = true;
    AdjustOwnerCount(*entry.owner, -1);
    if (entry.id == runningId) {
        // The running coroutine cannot be destroyed from inside itself; ResumeDue does it once
        // resume returns.
        runningStopped = true;
    } else {
        entry.coroutine.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto* list : {&waiting, &pending}) {
        for (Entry& entry : *list) {
            if (entry.id == handle.id) {
                Finish(entry);
                return;
            }
        }
    }
    // Reached by a routine still in its first run, which is on neither list. With nothing running,
    // runningId is 0 and so is a default handle's id; the runningOwner check turns that match
    // away.
    if (handle.id == runningId && !runningStopped && runningOwner) {
        runningStopped = true;
        AdjustOwnerCount(*runningOwner, -1);
    }
}

bool RoutineScheduler::IsListed(uint64_t id) const {
    for (const auto* list : {&waiting, &pending}) {
        for (const Entry& entry : *list) {
            if (entry.id == id) {
                return true;
            }
        }
    }
    return false;
}

void RoutineScheduler::StopAllOf(Component& owner) {
    // Spares owners without routines the walk over both lists, so liveRoutines must be exact or
    // routines would be left running.
    if (owner.liveRoutines == 0) {
        return;
    }
    if (runningOwner == &owner && !runningStopped && !IsListed(runningId)) {
        // Still inside its first run in Start, so it is on no list yet.
        runningStopped = true;
        --owner.liveRoutines;
    }
    for (auto* list : {&waiting, &pending}) {
        for (Entry& entry : *list) {
            if (entry.owner == &owner) {
                Finish(entry);
            }
        }
    }
}

bool RoutineScheduler::IsDue(const Routine::promise_type& promise) {
    switch (promise.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::GameTime:
            return Time::GameClock() >= promise.resumeAt;
        case RoutineWait::RealTime:
            return Time::RealClock() >= promise.resumeAt;
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    // A routine started earlier in the frame, say by Update, joins here, and if it waits for
    // NextFrame it resumes in this same pass. One started during the walk below stays on pending
    // until the next call.
    waiting.insert(waiting.end(), pending.begin(), pending.end());
    pending.clear();

    // Indices, not iterators: a routine may stop others while it runs, which only marks them.
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (waiting[i].finished || !IsDue(waiting[i].coroutine.promise())) {
            continue;
        }
        Routine::Handle coroutine = waiting[i].coroutine;
        runningId = waiting[i].id;
        runningOwner = waiting[i].owner;
        runningStopped = false;
        coroutine.resume();
        runningId = 0;
        runningOwner = nullptr;
        // Finish has already marked the entry and lowered the count, so just the frame is left to
        // free.
        if (runningStopped) {
            coroutine.destroy();
        } else if (coroutine.done()) {
            coroutine.destroy();
            waiting[i].finished = true;
            AdjustOwnerCount(*waiting[i].owner, -1);
        }
    }
    // Entries are dropped after the walk, since erasing during it would shift the indices.
    DropFinished(waiting);
}

void RoutineScheduler::DropFinished(std::vector<Entry>& entries) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.finished; }),
                  entries.end());
}

int RoutineScheduler::Count() const {
    auto alive = [](const std::vector<Entry>& entries) {
        return std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.finished; });
    };
    return static_cast<int>(alive(waiting) + alive(pending));
}

void RoutineScheduler::AdjustOwnerCount(Component& owner, int change) { owner.liveRoutines += change; }

}  // namespace engine
