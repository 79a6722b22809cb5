#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rgba.h"

namespace engine {
class Light2D;
}  // namespace engine

class Player;

// Alternates day and night on the scene's global light: at each switch the headlight goes on (night)
// or off (day) at once and the light's colour fades to the new phase's colour over 2 to 4 game
// seconds. Both phases last the same time, drawn once when the cycle first runs.
class DayCircle : public engine::Component {
public:
    // Light colours by day and by night (designer inputs).
    engine::Rgba dayColor = engine::Rgba::White();
    engine::Rgba nightColor{0.3f, 0.34f, 0.55f, 1.0f};
    // The current phase; the starting phase is a designer input.
    bool isNight = false;
    // The global light on the same object, taken when the cycle first runs.
    engine::Light2D* gblLight2D = nullptr;
    // Shortest phase in seconds, and the excluded upper bound of the phase length (designer inputs).
    int minTime = 120;
    int maxTimeDynamic = 300;
    // The scene's player, whose headlight follows the phase; found when the cycle first runs.
    Player* playerLighter = nullptr;
    // The phase length drawn when the cycle first ran, seconds.
    int phaseSeconds = 0;
    // The last fade: its target colour, its elapsed time and its length L (it takes 2 x L seconds).
    engine::Rgba fadeTarget;
    float fadeElapsed = 0.0f;
    float fadeLength = 0.0f;

    // Before the first frame: the light, the player and its headlight, and the repeating switch.
    void Start() override;

    // Flips the phase: the headlight at once, then the fade of the light's colour.
    void SwitchDays();

private:
    engine::Routine CorFadeLight();
    void SetHeadlight();
};
