#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Prefab.h"

// What both pool classes share: a fixed list of inactive copies made once when the pool first runs,
// handed out free (inactive) and back in the pool the moment the holder deactivates them. The pool
// keeps no other state.
class PoolingObjectsBase : public engine::Component {
public:
    // The copies, in the order they were made; filled once when the pool first runs.
    std::vector<engine::ObjectRef<engine::SceneObject>> listObjectToPool;
    // Number of copies to make (designer input).
    int value = 0;
    // The templates to copy (designer input); one is copied value times, several are drawn per copy.
    std::vector<engine::Prefab> templatesToPool;
    // Where the copies are stored (designer input); the scene root when absent.
    engine::SceneObject* parentStorePool = nullptr;

    // Before the first frame: makes the copies. A pool without copies or templates logs one error
    // and hands out nothing.
    void Start() override;
    // Hand-outs asked for while no copy was free: how often the pool ran dry, for sizing it.
    int missedHandOuts() const { return misses; }

protected:
    // A free copy (random probe, then the lowest free index), unchanged and still inactive; or nullptr.
    engine::SceneObject* TakeFreeCopy() const;
    // Called for each copy made from a pool of several templates, before it is stored.
    virtual void PrepareCopyOfSeveralTemplates(engine::SceneObject&) {}

private:
    bool CanFill() const;
    const engine::Prefab& DrawTemplate() const;
    static bool IsFree(const engine::ObjectRef<engine::SceneObject>& copy);

    // Counted by the const hand-out, which changes nothing else.
    mutable int misses = 0;
};
