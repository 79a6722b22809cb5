#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Animator;
}  // namespace engine

// The full-screen fade overlay that covers a scene change. Its Animator, on the same object, holds
// the state "fadein" that takes the overlay from clear to opaque.
class CanvasTransitionManager : public engine::Component {
public:
    // The overlay created last, or nullptr once its scene is gone.
    static CanvasTransitionManager* Ins() { return ins.Get(); }

    // The animation player on the overlay's object, looked up when the overlay first runs.
    engine::Animator* animator = nullptr;

    // At creation: takes the instance slot.
    void Awake() override;
    // Before the first frame: finds the animator.
    void Start() override;

    // Plays "fadein" from its start.
    void FadeIn();

private:
    static inline engine::InstanceSlot<CanvasTransitionManager> ins;
};
