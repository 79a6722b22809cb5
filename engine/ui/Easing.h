#pragma once

namespace engine {

// Shapes of a tween's progress.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    // Overshoots a little and settles: a panel that pops open.
    OutBack,
    // Goes to the end value and back: a flash or a punch.
    PingPong,
};

class Easing {
public:
    // The eased progress for a normalised time t, clamped to 0..1 first.
    static float Apply(Ease ease, float t);
};

}  // namespace engine
