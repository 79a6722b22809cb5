#pragma once

#include <functional>
#include <vector>

#include "engine/core/Rgba.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Easing.h"

namespace engine {

class SceneObject;

// One named animation of an Animator: tracks tweened together from their start to their end values
// over a duration. Built in code with the chained track setters:
//   animator.AddState("Open Panel").Over(0.3f, Ease::OutBack).Scale({0.8f, 0.8f, 1}, {1, 1, 1}).Alpha(0, 1);
class AnimatorState {
public:
    // Seconds from start to end values; 0 jumps to the end at once.
    float duration = 0.25f;
    Ease ease = Ease::OutQuad;
    // Called once each time the state plays to its end (not when another state replaces it).
    std::function<void()> onComplete;

    AnimatorState& Over(float seconds, Ease shape);
    AnimatorState& Then(std::function<void()> completed);
    // The object's local scale.
    AnimatorState& Scale(Vec3 from, Vec3 to);
    // The alpha of the CanvasGroup on the object (added when missing): fades the whole subtree.
    AnimatorState& Alpha(float from, float to);
    // The anchored position of the object's UiRect, or its local x, y when it has none.
    AnimatorState& Position(Vec2 from, Vec2 to);
    // A colour handed to apply each frame: a sprite's tint, a light, a label.
    AnimatorState& Color(Rgba from, Rgba to, std::function<void(Rgba)> apply);
    // Anything else: apply receives the eased progress (0..1, beyond for overshooting eases).
    AnimatorState& Custom(std::function<void(float)> apply);

    // Sets every track to its value at normalised time t (0..1) on target.
    void Apply(SceneObject& target, float t) const;

private:
    std::vector<std::function<void(SceneObject&, float)>> tracks;
};

}  // namespace engine
