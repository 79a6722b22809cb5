#pragma once

namespace engine {

class SceneObject;

// Told when a watched object's activeInHierarchy() or IsDestroyed() changes, right after the change
// and before any enable or disable hook of its components runs, so the watcher's view of the object
// is never behind what the object's own hooks see. A pool keeps its free copies this way instead of
// asking every copy at each hand-out.
class ActivityWatcher {
public:
    // slot is the number the watcher gave the object when it started watching it.
    virtual void ActivityChanged(const SceneObject& object, int slot) = 0;

protected:
    ~ActivityWatcher() = default;
};

}  // namespace engine
