#pragma once

#include <cstdint>
#include <string>

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"
#include "game/bot/BotRandom.h"
#include "game/bot/BotSight.h"
#include "game/bot/BotSteering.h"
#include "game/bot/BotUpgradeChoice.h"

// Plays the riding scene as a fair player would, through the primary pointer alone: it keeps a finger
// on the touch stick while the game runs (so the gun fires), drags it to steer towards enemies and
// pickups and away from harm, rides into the level-up gates, and answers the upgrade offer by tapping
// its buttons. Installed as the input source (engine::Input::SetSource), it decides each frame just
// before the frame reads its input, from what the scene shows at that moment. With the same seed and
// the same frames it plays the same run.
class AutoplayBot : public engine::InputSource {
public:
    explicit AutoplayBot(std::uint64_t seed);

    // Decides this frame's pointer, then hands it to the frame.
    void ReadFrame(engine::InputFrame& frame) override;
    // Takes the finger off the stick at once, with no frame of its own: whoever taps next takes the
    // frame, and the next ride puts the finger down afresh (setting the stick's centre).
    void LiftFinger();

    // Frames played, and health points the player lost to hits, so far.
    int framesPlayed() const { return frames; }
    int hitsTaken() const { return hits; }
    const BotUpgradeChoice& upgradeChoice() const { return upgrade; }
    // "summary: wave=W money=M hits=H frames=F gameover=0|1", from the run as it stands (or as it was
    // last seen, once its scene is gone).
    std::string Summary();

private:
    void Observe();
    void Play();
    void Ride();

    engine::ScriptedInput finger;
    BotRandom random;
    BotSight sight;
    BotSteering steering;
    BotUpgradeChoice upgrade;
    int frames = 0;
    int hits = 0;
    int lastHealth = -1;
    int waveLevel = 0;
    int money = 0;
    bool isGameOver = false;
};
