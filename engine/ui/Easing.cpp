#include "engine/ui/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Easing::Apply(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            // The customary overshoot constant: about 10 % past the end.
            constexpr float overshoot = 1.70158f;
            const float u = t - 1.0f;
            return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
        }
        case Ease::PingPong:
            // Exactly back at the start when done, whatever sin(pi) rounds to.
            return t >= 1.0f ? 0.0f : std::sin(std::numbers::pi_v<float> * t);
    }
    return t;
}

}  // namespace engine
