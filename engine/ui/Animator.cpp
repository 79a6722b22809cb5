#include "engine/ui/Animator.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorState& Animator::AddState(std::string name) {
    const int existing = Find(name);
    if (existing < 0) {
        states.push_back({std::move(name), std::make_unique<AnimatorState>()});
        return *states.back().state;
    }
    if (playing == existing) {
        playing = -1;
    }
    AnimatorState& state = *states[static_cast<size_t>(existing)].state;
    state = AnimatorState{};
    return state;
}

bool Animator::HasState(std::string_view name) const {
    return Find(name) >= 0;
}

void Animator::Play(std::string_view name) {
    const int found = Find(name);
    if (found < 0) {
        Log::Error(fmt::format("Animator on \"{}\" has no state \"{}\"", gameObject().name, name));
        return;
    }
    playing = found;
    elapsed = 0.0f;
    // Shown from its start values in this very frame; a zero-length state ends here.
    Advance(0.0f);
}

bool Animator::IsPlaying(std::string_view name) const {
    return playing >= 0 && states[static_cast<size_t>(playing)].name == name;
}

void Animator::Update() {
    if (playing >= 0) {
        Advance(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
}

int Animator::Find(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::Advance(float seconds) {
    const int current = playing;
    const AnimatorState& state = *states[static_cast<size_t>(current)].state;
    elapsed += seconds;
    const bool done = elapsed >= state.duration;
    state.Apply(gameObject(), done ? 1.0f : elapsed / state.duration);
    // A custom track may have started another state; leave that one running.
    if (!done || playing != current) {
        return;
    }
    playing = -1;
    // The callback may play another state or rebuild this one: call a copy.
    if (const std::function<void()> completed = state.onComplete) {
        completed();
    }
}

}  // namespace engine
