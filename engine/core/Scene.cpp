/*
 * Owns a scene's objects and drives the lifecycle hooks of their components. Register gives a
 * component a place in components and a matching byte in inPasses, so both lists must keep the
 * same length and order. Sync turns a change of active state into Awake, OnEnable or OnDisable and
 * queues unstarted components for RunStarts, which lets them into the passes. Destroy marks and
 * queues a tree, and EndFrame removes it and closes the gaps, so indices hold steady until then.
 * BeginBuild and EndBuild hold waking back until a tree is complete.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/Time.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}

Scene::~Scene() {
    // Roots are removed one by one; each removal takes its whole tree.
    while (!roots.empty()) {
        RemoveNow(*roots.back());
    }
    // Cleared after the objects, so services still exist while OnDisable and OnDestroy run.
    services.clear();
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    objects.push_back(std::make_unique<SceneObject>(*this, std::move(objectName)));
    SceneObject& created = *objects.back();
    // Lets RemoveTree find the owning pointer without a search; EndFrame renumbers it when it
    // closes gaps.
    created.storeIndex = objects.size() - 1;
    created.parentObject = parent;
    if (parent) {
        parent->childObjects.push_back(&created);
        created.activeInScene = parent->activeInScene;
    } else {
        roots.push_back(&created);
    }
    if (buildDepth > 0) {
        builtObjects.push_back(&created);
    }
    return created;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles, SceneObject* parent) {
    BeginBuild();
    SceneObject& built = prefab.Build(*this);
    if (parent) {
        built.SetParent(parent, false);
    }
    // Parent and placement are set before EndBuild, so Awake and OnEnable already see them.
    built.transform().SetPositionAndRotation(position, eulerAngles);
    EndBuild();
    return built;
}

void Scene::BeginBuild() {
    ++buildDepth;
}

void Scene::EndBuild() {
    // Builds nest, and the outermost one does the waking: a prefab built inside another takes the
    // depth from 2 to 1 and returns here. A call without a matching BeginBuild is ignored.
    if (buildDepth == 0 || --buildDepth > 0) {
        return;
    }
    // Waking may build more objects; they join the list and are woken in the same sweep.
    for (size_t i = 0; i < builtObjects.size(); ++i) {
        SceneObject& object = *builtObjects[i];
        for (size_t c = 0; c < object.ownComponents.size(); ++c) {
            Sync(*object.ownComponents[c]);
        }
    }
    // A build that ends inside a waking hook sweeps and clears the whole list itself; the outer
    // loop then finds it empty and stops.
    builtObjects.clear();
}

void Scene::Register(Component& component) {
    component.sceneIndex = components.size();
    components.push_back(&component);
    inPasses.push_back(0);
    if (buildDepth > 0) {
        // Also covers a component added to an object older than the build. Listing an object twice
        // is harmless, as a second Sync finds nothing to change.
        builtObjects.push_back(&component.gameObject());
    } else {
        Sync(component);
    }
}

void Scene::Sync(Component& component) {
    // Components still being built are woken by EndBuild, once their designer values are set.
    if (buildDepth > 0 && !component.awoken) {
        return;
    }
    SceneObject& object = component.gameObject();
    const bool shouldBeEnabled = object.activeInHierarchy();
    if (shouldBeEnabled == component.enabledInScene) {
        return;
    }
    if (!shouldBeEnabled) {
        // Cleared before OnDisable, so a Sync made from inside the hook finds the states equal and
        // does not run it again.
        component.enabledInScene = false;
        MarkPasses(component);
        scheduler.StopAllOf(component);
        component.OnDisable();
        return;
    }
    if (!component.awoken) {
        // Set before the call, so a nested Sync cannot run Awake a second time.
        component.awoken = true;
        component.Awake();
        // Awake may have deactivated the object, or a nested activation may have enabled it.
        if (!object.activeInHierarchy() || component.enabledInScene) {
            return;
        }
    }
    component.enabledInScene = true;
    MarkPasses(component);
    // A component switched off and on before its first Start is queued twice; RunStarts skips the
    // second entry through the started flag.
    if (!component.started) {
        startQueue.push_back(&component);
    }
    component.OnEnable();
}

size_t Scene::NextInPass(size_t first, size_t end, unsigned char pass) const {
    size_t index = first;
    // Jumps whole runs of eight marks, then goes mark by mark to the exact index. Answers end when
    // no mark is left.
    while (index + idleRunLength <= end && NoneInPass(index, pass)) {
        index += idleRunLength;
    }
    while (index < end && (inPasses[index] & pass) == 0) {
        ++index;
    }
    return index;
}

bool Scene::NoneInPass(size_t first, unsigned char pass) const {
    uint64_t marks;
    static_assert(sizeof marks == idleRunLength);
    // Copied rather than read through a cast pointer, which would break alignment and aliasing
    // rules. The caller must ensure that eight marks exist from first on.
    std::memcpy(&marks, &inPasses[first], sizeof marks);
    // The multiplication repeats pass in each of the eight bytes, so pass 2 becomes
    // 0x0202020202020202 and one AND tests eight components.
    return (marks & pass * 0x0101010101010101ull) == 0;
}

void Scene::MarkPasses(const Component& component) {
    // An enabled component stays out of the passes until RunStarts has set started, so Start comes
    // before its first Update.
    const bool taking = component.enabledInScene && component.started;
    inPasses[component.sceneIndex] = taking ? Component::everyHook & ~component.idleHooks : 0;
}

void Scene::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        // Keeps a handle, not a pointer, as the object may be gone before the time comes.
        delayedDestroys.push_back({object.handle(), Time::GameClock() + delaySeconds});
        return;
    }
    // Marking covers the children too, so destroying an object twice, or a child after its parent,
    // queues nothing more.
    if (!object.destroyed) {
        MarkDestroyed(object);
        destroyQueue.push_back(object.handle());
    }
}

void Scene::MarkDestroyed(SceneObject& object) {
    // From now on the passes skip the whole tree; hooks resume only for OnDisable and OnDestroy.
    object.MarkDestroyed();
    for (SceneObject* child : object.childObjects) {
        MarkDestroyed(*child);
    }
}

// Prefers an active object and falls back to the inactive match created first. Searches the whole
// store, and null entries are gaps that EndFrame has yet to close.
SceneObject* Scene::Find(std::string_view objectName) const {
    SceneObject* inactiveMatch = nullptr;
    for (const auto& object : objects) {
        if (!object || object->name != objectName || object->destroyed) {
            continue;
        }
        if (object->activeInHierarchy()) {
            return object.get();
        }
        if (!inactiveMatch) {
            inactiveMatch = object.get();
        }
    }
    return inactiveMatch;
}

template <class Hook>
void Scene::RunPass(unsigned char pass, Hook hook) {
    // Components added during the pass wait for the next one. The marks are read first, so the
    // inactive copies of big pools, and components that leave this hook as given, cost a bit each
    // rather than a visit; a stretch of idle marks is skipped in one search.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        if (i % idleRunLength == 0 && i + idleRunLength <= count && NoneInPass(i, pass)) {
            // One less than the target because the loop adds one: with the next mark at 17, i
            // becomes 16 and then 17.
            i = NextInPass(i, count, pass) - 1;
            continue;
        }
        if ((inPasses[i] & pass) == 0) {
            continue;
        }
        Component* component = components[i];
        if (component && !component->gameObject().destroyed) {
            hook(*component);
            // Checked after the hook has run: a component that now lists this hook as idle loses
            // its mark, and MarkPasses keeps it out from then on.
            if ((component->idleHooks & pass) != 0) {
                inPasses[i] &= ~pass;
            }
        }
    }
}

void Scene::RunStarts() {
    // The size is read again each round, so components queued by a Start are started in the same
    // call.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        Component* component = startQueue[i];
        // One disabled before its Start is dropped here; Sync queues it again when it is next
        // enabled.
        if (component && component->enabledInScene && !component->started) {
            component->started = true;
            MarkPasses(*component);
            component->Start();
        }
    }
    startQueue.clear();
}

void Scene::RunFixedUpdate() {
    RunPass(Component::fixedUpdateHook, [](Component& component) { component.FixedUpdate(); });
    // Services run once all FixedUpdate hooks of the step are done, so they see the step's final
    // changes.
    for (size_t i = 0; i < services.size(); ++i) {
        services[i]->AfterFixedUpdate();
    }
}

void Scene::RunUpdate() {
    RunPass(Component::updateHook, [](Component& component) { component.Update(); });
}

void Scene::RunRoutines() {
    scheduler.ResumeDue();
    repeatingTimers.FireDue();
}

void Scene::RunLateUpdate() {
    RunPass(Component::lateUpdateHook, [](Component& component) { component.LateUpdate(); });
}

void Scene::RunDelayedDestroys() {
    if (delayedDestroys.empty()) {
        return;
    }
    // FrameLoop calls this before EndFrame, so an object that comes due is also removed in that
    // frame.
    for (const DelayedDestroy& entry : delayedDestroys) {
        SceneObject* object = ObjectRegistry::Resolve(entry.object);
        if (object && Time::GameClock() >= entry.dueTime) {
            Destroy(*object);
        }
    }
    // Drops every due entry, including those whose object was already gone.
    delayedDestroys.erase(
        std::remove_if(delayedDestroys.begin(), delayedDestroys.end(),
                       [](const DelayedDestroy& entry) { return Time::GameClock() >= entry.dueTime; }),
        delayedDestroys.end());
}

void Scene::EndFrame() {
    // A removal may queue more (OnDestroy destroying another object): keep going until calm.
    while (!destroyQueue.empty()) {
        std::vector<ObjectHandle> due;
        // Swapped out first, because hooks run by RemoveNow may push to destroyQueue while this
        // batch is walked.
        due.swap(destroyQueue);
        for (ObjectHandle handle : due) {
            // An object already removed along with another's tree resolves to nothing and is
            // skipped.
            if (SceneObject* object = ObjectRegistry::Resolve(handle)) {
                RemoveNow(*object);
            }
        }
    }
    if (removedSome) {
        // Slides the survivors down in order and moves each mark with its component. With the
        // middle one of three removed, index 2 becomes 1 and its sceneIndex follows.
        size_t kept = 0;
        for (size_t i = 0; i < components.size(); ++i) {
            if (components[i]) {
                components[kept] = components[i];
                inPasses[kept] = inPasses[i];
                components[kept]->sceneIndex = kept;
                ++kept;
            }
        }
        components.resize(kept);
        inPasses.resize(kept);
        objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
        for (size_t i = 0; i < objects.size(); ++i) {
            objects[i]->storeIndex = i;
        }
        removedSome = false;
    }
}

void Scene::RemoveNow(SceneObject& object) {
    // Deactivation first, so the whole tree gets OnDisable before any OnDestroy.
    object.MarkDestroyed();
    object.RefreshActiveInScene();
    object.DetachFromParent();
    RemoveTree(object);
}

void Scene::RemoveTree(SceneObject& object) {
    object.MarkDestroyed();
    // Children go before the object's own components, so their OnDestroy hooks run first. Taking
    // each from the back first keeps the loop from meeting it again.
    while (!object.childObjects.empty()) {
        SceneObject* child = object.childObjects.back();
        object.childObjects.pop_back();
        child->parentObject = nullptr;
        RemoveTree(*child);
    }
    for (auto& component : object.ownComponents) {
        if (component->enabledInScene) {
            component->enabledInScene = false;
            scheduler.StopAllOf(*component);
            component->OnDisable();
        }
        // A component that was never woken gets no OnDestroy.
        if (component->awoken) {
            component->OnDestroy();
        }
        // OnDisable or OnDestroy may have started routines, and an entry left behind would point
        // at a freed owner.
        scheduler.StopAllOf(*component);
        repeatingTimers.CancelAllOf(*component);
        // Emptied rather than erased, so the indices of the other components stay valid until
        // EndFrame compacts the list.
        components[component->sceneIndex] = nullptr;
        inPasses[component->sceneIndex] = 0;
        // Replaced by null to keep the queue's length and order; RunStarts skips nulls.
        std::replace(startQueue.begin(), startQueue.end(), component.get(), static_cast<Component*>(nullptr));
    }
    // Frees the object, so nothing may touch it after this line.
    objects[object.storeIndex].reset();
    removedSome = true;
}

}  // namespace engine
