#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Prefab.h"
#include "engine/core/RepeatingTimers.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneService.h"
#include "engine/core/Vec3.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Owns the objects of one loaded scene and runs their per-frame passes. Objects destroyed during
// a frame stay in place, inactive to the passes, until the frame ends.
class Scene {
public:
    explicit Scene(std::string name = "Scene", int buildIndex = -1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Every active component gets OnDisable, every component OnDestroy; then services go.
    ~Scene();

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }

    // A new, active object at the root or under parent.
    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    // Builds a template's tree at a world position and rotation (degrees), then wakes it.
    SceneObject& Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles = {},
                             SceneObject* parent = nullptr);
    // Removes the object and its children at the end of this frame, or once delaySeconds of
    // game time have passed.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);

    // While building, new components wait to be woken until the outermost EndBuild, so builders
    // can set designer values first (the way a template's copy arrives fully set).
    void BeginBuild();
    void EndBuild();

    // The first active object with this name in creation order; if none is active, the first inactive one.
    SceneObject* Find(std::string_view objectName) const;
    // The first component of type T on an active object; if none is active, on any object.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    const std::vector<SceneObject*>& rootObjects() const { return roots; }
    int objectCount() const { return static_cast<int>(objects.size()); }

    RoutineScheduler& routines() { return scheduler; }
    RepeatingTimers& timers() { return repeatingTimers; }

    // The scene's instance of an engine service, made on first use.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // The passes of one frame, in the order the frame loop calls them.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void RunDelayedDestroys();
    // Removes what was destroyed during the frame.
    void EndFrame();

private:
    friend class SceneObject;

    void Register(Component& component);
    // Sends Awake/OnEnable or OnDisable when the component's scene activity has changed.
    void Sync(Component& component);
    // Notes the per-frame passes the component takes part in (enabled and started; only the hooks
    // it has not been found to leave as given).
    void MarkPasses(const Component& component);
    // The passes skip idle stretches this many marks at a time.
    static constexpr size_t idleRunLength = 8;
    bool NoneInPass(size_t first, unsigned char pass) const;
    // The first mark from first on (up to end) that is in the pass, or end.
    size_t NextInPass(size_t first, size_t end, unsigned char pass) const;
    void SyncTree(SceneObject& object);
    void MarkDestroyed(SceneObject& object);
    void RemoveNow(SceneObject& object);
    void RemoveTree(SceneObject& object);
    template <class Hook>
    void RunPass(unsigned char pass, Hook hook);

    std::string sceneName;
    int index;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<Component*> components;
    // One mark per entry of components: the bits of the hooks (Component::updateHook...) of the
    // passes it takes part in.
    std::vector<unsigned char> inPasses;
    std::vector<Component*> startQueue;
    std::vector<ObjectHandle> destroyQueue;
    struct DelayedDestroy {
        ObjectHandle object;
        double dueTime;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<SceneObject*> builtObjects;
    int buildDepth = 0;
    bool removedSome = false;
    RoutineScheduler scheduler;
    RepeatingTimers repeatingTimers;
    std::vector<std::unique_ptr<SceneService>> services;
    std::unordered_map<std::type_index, SceneService*> servicesByType;
};

template <class T>
T* Scene::FindObjectOfType() const {
    T* inactiveMatch = nullptr;
    for (Component* component : components) {
        auto* typed = dynamic_cast<T*>(component);
        if (!typed || component->gameObject().IsDestroyed()) {
            continue;
        }
        if (component->gameObject().activeInHierarchy()) {
            return typed;
        }
        if (!inactiveMatch) {
            inactiveMatch = typed;
        }
    }
    return inactiveMatch;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : components) {
        auto* typed = dynamic_cast<T*>(component);
        if (typed && !component->gameObject().IsDestroyed() &&
            (includeInactive || component->gameObject().activeInHierarchy())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T& Scene::Service() {
    if (T* existing = FindService<T>()) {
        return *existing;
    }
    auto made = std::make_unique<T>(*this);
    T& service = *made;
    servicesByType[std::type_index(typeid(T))] = made.get();
    services.push_back(std::move(made));
    return service;
}

template <class T>
T* Scene::FindService() const {
    auto found = servicesByType.find(std::type_index(typeid(T)));
    return found == servicesByType.end() ? nullptr : static_cast<T*>(found->second);
}

}  // namespace engine
