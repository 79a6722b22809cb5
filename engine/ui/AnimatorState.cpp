/*
 * Builds a state by appending closures to one track list and plays it by running them. The track
 * setters capture their arguments by value, add a closure and return the same state, so calls
 * chain. Apply eases the time once and hands the result to the closures in the order they were
 * added, so of two tracks on one property the later wins. No clock or target is kept here:
 * Animator holds the elapsed time and passes its own object.
 */
#include "engine/ui/AnimatorState.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Unclamped, so an overshooting ease carries the value past its end and back.
float Mix(float from, float to, float progress) {
    // From 0.8 to 1, a progress of 0.5 gives 0.9 and an overshooting 1.1 gives 1.02.
    return from + (to - from) * progress;
}

// Colours and alphas cannot overshoot past what a pixel can show.
float MixUnit(float from, float to, float progress) {
    return std::clamp(Mix(from, to, progress), 0.0f, 1.0f);
}

}  // namespace

AnimatorState& AnimatorState::Over(float seconds, Ease shape) {
    duration = seconds;
    ease = shape;
    return *this;
}

AnimatorState& AnimatorState::Then(std::function<void()> completed) {
    onComplete = std::move(completed);
    return *this;
}

AnimatorState& AnimatorState::Scale(Vec3 from, Vec3 to) {
    tracks.push_back([from, to](SceneObject& target, float progress) {
        target.transform().SetLocalScale(
            {Mix(from.x, to.x, progress), Mix(from.y, to.y, progress), Mix(from.z, to.z, progress)});
    });
    return *this;
}

AnimatorState& AnimatorState::Alpha(float from, float to) {
    tracks.push_back([from, to](SceneObject& target, float progress) {
        // Looked up on each call because the target is known only when the track runs; a group
        // added by the first call is found by the next ones.
        CanvasGroup* group = target.GetComponent<CanvasGroup>();
        if (!group) {
            group = &target.AddComponent<CanvasGroup>();
        }
        group->alpha = MixUnit(from, to, progress);
    });
    return *this;
}

AnimatorState& AnimatorState::Position(Vec2 from, Vec2 to) {
    tracks.push_back([from, to](SceneObject& target, float progress) {
        const Vec2 at{Mix(from.x, to.x, progress), Mix(from.y, to.y, progress)};
        if (UiRect* rect = target.GetComponent<UiRect>()) {
            rect->anchoredPosition = at;
            return;
        }
        // Only x and y are tweened; z is read back each time so the object keeps its depth.
        const Vec3 local = target.transform().localPosition();
        target.transform().SetLocalPosition({at.x, at.y, local.z});
    });
    return *this;
}

AnimatorState& AnimatorState::Color(Rgba from, Rgba to, std::function<void(Rgba)> apply) {
    tracks.push_back([from, to, apply = std::move(apply)](SceneObject&, float progress) {
        apply({MixUnit(from.r, to.r, progress), MixUnit(from.g, to.g, progress),
               MixUnit(from.b, to.b, progress), MixUnit(from.a, to.a, progress)});
    });
    return *this;
}

AnimatorState& AnimatorState::Custom(std::function<void(float)> apply) {
    tracks.push_back([apply = std::move(apply)](SceneObject&, float progress) { apply(progress); });
    return *this;
}

void AnimatorState::Apply(SceneObject& target, float t) const {
    const float progress = Easing::Apply(ease, t);
    for (const auto& track : tracks) {
        track(target, progress);
    }
}

}  // namespace engine
