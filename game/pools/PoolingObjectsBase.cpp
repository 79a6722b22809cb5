/*
 * Fills a pool once in Start and from then on lends copies by their active state alone. Nothing is
 * recorded at a hand-out, so a copy counts as taken only when the caller activates it; two
 * requests in a row without an activation between them can return the same copy.
 */
#include "game/pools/PoolingObjectsBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/pools/PrefabCopy.h"

void PoolingObjectsBase::Start() {
    if (!CanFill()) {
        return;
    }
    std::vector<engine::SceneObject*> made;
    made.reserve(static_cast<size_t>(value));
    for (int i = 0; i < value; ++i) {
        engine::SceneObject& copy = PrefabCopy::Make(scene(), DrawTemplate());
        if (templatesToPool.size() >= 2) {
            PrepareCopyOfSeveralTemplates(copy);
        }
        made.push_back(&copy);
    }
    // Copies enter the list only after all of them are built and prepared, so a request made
    // during the build finds no copy instead of a partly filled pool.
    for (engine::SceneObject* copy : made) {
        copy->SetActive(false);
        copy->SetParent(parentStorePool, true);
        listObjectToPool.emplace_back(copy);
    }
}

bool PoolingObjectsBase::CanFill() const {
    // One unset template refuses the whole pool, since a draw could land on it. Emptiness is
    // tested separately because all_of is true for an empty list.
    const bool hasTemplates =
        !templatesToPool.empty() && std::all_of(templatesToPool.begin(), templatesToPool.end(),
                                                [](const engine::Prefab& t) { return t.IsSet(); });
    if (!hasTemplates) {
        engine::Log::Error("Pool '" + gameObject().name + "' has no template to copy; it hands out nothing.");
        return false;
    }
    if (value <= 0) {
        engine::Log::Error("Pool '" + gameObject().name + "' has no copies to make; it hands out nothing.");
        return false;
    }
    return true;
}

const engine::Prefab& PoolingObjectsBase::DrawTemplate() const {
    // CanFill has ruled out an empty list, which front() needs.
    if (templatesToPool.size() < 2) {
        return templatesToPool.front();
    }
    // Relies on Range leaving out its upper bound: three templates draw index 0, 1 or 2.
    return templatesToPool[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(templatesToPool.size())))];
}

engine::SceneObject* PoolingObjectsBase::TakeFreeCopy() const {
    if (listObjectToPool.empty()) {
        ++misses;
        return nullptr;
    }
    const auto probe =
        static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listObjectToPool.size())));
    if (IsFree(listObjectToPool[probe])) {
        return listObjectToPool[probe].Get();
    }
    // A busy probe falls back to a scan from the start: with copies 0 and 1 in use and the probe
    // on 1, copy 2 is returned.
    for (const auto& copy : listObjectToPool) {
        if (IsFree(copy)) {
            return copy.Get();
        }
    }
    ++misses;
    return nullptr;
}

// A copy destroyed by someone else is gone for good: it is never handed out again.
bool PoolingObjectsBase::IsFree(const engine::ObjectRef<engine::SceneObject>& copy) {
    const engine::SceneObject* object = copy.Get();
    // Looks at the whole parent chain, so a copy under an inactive parent counts as free even if
    // its own flag is on.
    return object && !object->IsDestroyed() && !object->activeInHierarchy();
}
