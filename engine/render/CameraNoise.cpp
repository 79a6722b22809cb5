#include "engine/render/CameraNoise.h"

#include <stb/stb_perlin.h>

#include "engine/core/Time.h"

namespace engine {

namespace {

// Two channels read from separate rows of the noise field; the rows sit off the integer lattice,
// where Perlin noise is always 0.
constexpr float channelRowX = 0.37f;
constexpr float channelRowY = 5.71f;
constexpr float channelDepth = 2.53f;

}  // namespace

void CameraNoise::LateUpdate() {
    phase += Time::deltaTime * frequency * frequencyGain;
}

Vec2 CameraNoise::Offset() const {
    const float scale = amplitude * amplitudeGain;
    if (scale == 0.0f) {
        return {};
    }
    return {scale * stb_perlin_noise3(phase, channelRowX, channelDepth, 0, 0, 0),
            scale * stb_perlin_noise3(phase, channelRowY, channelDepth, 0, 0, 0)};
}

}  // namespace engine
