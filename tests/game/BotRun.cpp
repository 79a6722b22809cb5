/*
 * Sets up a run of the riding scene with the bot as the source of input, one seed feeding both the
 * bot and the engine's random numbers. Saved data is emptied before the scene is built, so nothing
 * from an earlier run can be read.
 */
#include "BotRun.h"

#include "TestDataFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/Player.h"
#include "game/scenes/RidingScene.h"

BotRun::BotRun(std::uint64_t seed, const std::string& dataFolder) : bot(seed) {
    engine::Time::Reset();
    engine::Random::InitState(seed);
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    engine::Audio::UseNullBackend();
    engine::PlayerPrefs::Open(TestDataFolder(dataFolder));
    engine::PlayerPrefs::DeleteAll();
    engine::Input::Reset();
    engine::Input::SetSource(&bot);
    BuildRidingScene(scene);
}

BotRun::~BotRun() {
    // Input was given the address of bot, which is destroyed with this object.
    engine::Input::Reset();
    engine::PlayerPrefs::Close();
}

void BotRun::Frame() {
    // Input moves on first, so that the step works with this frame's input.
    engine::Input::BeginFrame();
    loop.Step(scene, frameSeconds);
}

void BotRun::Seconds(float seconds) {
    // The cast drops a part frame: 0.05 s is 1.5 frames and runs one.
    for (int frame = 0; frame < static_cast<int>(seconds / frameSeconds); ++frame) {
        Frame();
    }
}

engine::Vec3 BotRun::PlayerPosition() const {
    return scene.FindObjectOfType<Player>()->transform().position();
}
