/*
 * Gives components their default per-frame hooks and passes their other requests to the owning
 * object or to the scene's routines and timers. All but the hooks go through owner, which is still
 * null while a component's constructor runs, so constructors must not call them.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The hooks as given do nothing; reaching one tells the scene it need not be called again.
void Component::Update() { idleHooks |= updateHook; }

// Each default marks just its own bit: a component overriding only Update ends with 1 | 4 = 5.
void Component::LateUpdate() { idleHooks |= lateUpdateHook; }

void Component::FixedUpdate() { idleHooks |= fixedUpdateHook; }

Transform& Component::transform() const { return owner->transform(); }

Scene& Component::scene() const { return owner->scene(); }

bool Component::isActiveAndEnabled() const { return owner->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner->activeInHierarchy()) {
        Log::Error("A routine could not start because the object '" + owner->name + "' is inactive.");
        // The empty handle stands for no routine; the one passed in is discarded without running.
        return {};
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { scene().routines().Stop(handle); }

void Component::StopAllCoroutines() { scene().routines().StopAllOf(*this); }

void Component::InvokeRepeating(std::function<void()> call, float firstDelay, float period) {
    scene().timers().Add(*this, std::move(call), firstDelay, period);
}

void Component::CancelInvoke() { scene().timers().CancelAllOf(*this); }

}  // namespace engine
