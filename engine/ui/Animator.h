#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimatorState.h"

namespace engine {

// Plays named states (AnimatorState) on its own object, one at a time. Works on UI and world
// objects alike: an enemy's "hit" flash, a gate's "close", a panel's "Open Panel".
class Animator : public Component {
public:
    // Real time by default: panels open while the game is frozen. World animations that should
    // stop with the game set this to false.
    bool useUnscaledTime = true;

    // A new state, or the existing one of that name emptied, to be filled with tracks.
    AnimatorState& AddState(std::string name);
    bool HasState(std::string_view name) const;
    // Starts the named state from its beginning (also when it is already playing), replacing the
    // one playing; an unknown name is logged as an error and changes nothing.
    void Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const { return playing >= 0; }
    // Stops where it is, without the end callback.
    void Stop() { playing = -1; }

    void Update() override;

private:
    struct NamedState {
        std::string name;
        // Held by pointer so references from AddState survive more states being added.
        std::unique_ptr<AnimatorState> state;
    };

    // Index into states, or -1.
    int Find(std::string_view name) const;
    void Advance(float seconds);

    std::vector<NamedState> states;
    // Index of the state playing, or -1.
    int playing = -1;
    float elapsed = 0.0f;
};

}  // namespace engine
