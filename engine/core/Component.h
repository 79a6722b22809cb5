#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

#include <functional>

namespace engine {

class SceneObject;
class Scene;
class Transform;
class Collision2D;
class Collider2D;

// A behaviour attached to a scene object. The engine calls the hooks below; override those needed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Once, the first time its object is active in the scene (at creation when it already is).
    virtual void Awake() {}
    // Each time its object becomes active in the scene; right after Awake the first time.
    virtual void OnEnable() {}
    // Once, before its first physics step or Update, only while active.
    virtual void Start() {}
    // Each time its object stops being active in the scene (also before it is destroyed).
    virtual void OnDisable() {}
    // Once, when its object is removed from the scene.
    virtual void OnDestroy() {}
    // Every frame while active. The three per-frame hooks' own bodies tell the scene that the hook
    // was left as given, and the scene stops calling it, so an override never calls them.
    virtual void Update();
    // Every frame while active, after all Updates and routines.
    virtual void LateUpdate();
    // Every physics step while active (Time::deltaTime is the step's length there).
    virtual void FixedUpdate();
    // After the physics step in which a solid contact with another body began.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    // After the physics step in which this object's body first touched a trigger area, or its
    // trigger area first touched another collider.
    virtual void OnTriggerEnter2D(Collider2D&) {}

    SceneObject& gameObject() const { return *owner; }
    Transform& transform() const;
    Scene& scene() const;
    // True while its object is active in the scene.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a timed routine owned by this component; it ends when the object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Calls call after firstDelay game seconds and then every period game seconds.
    void InvokeRepeating(std::function<void()> call, float firstDelay, float period);
    void CancelInvoke();

private:
    friend class SceneObject;
    friend class Scene;
    friend class RoutineScheduler;

    // The per-frame hooks, one bit each, for the scene's passes.
    static constexpr unsigned char fixedUpdateHook = 1;
    static constexpr unsigned char updateHook = 2;
    static constexpr unsigned char lateUpdateHook = 4;
    static constexpr unsigned char everyHook = fixedUpdateHook | updateHook | lateUpdateHook;

    SceneObject* owner = nullptr;
    // The per-frame hooks this component was found to leave as given (they do nothing); the passes
    // stop calling them.
    unsigned char idleHooks = 0;
    bool awoken = false;
    bool started = false;
    bool enabledInScene = false;
    int liveRoutines = 0;
    // Position in the scene's update list.
    size_t sceneIndex = 0;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
