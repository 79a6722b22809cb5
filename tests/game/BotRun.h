#pragma once

#include <cstdint>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Vec3.h"
#include "game/bot/AutoplayBot.h"

// The real riding scene played by the bot, frame by frame at 30 frames a second, on fresh saved data
// in its own folder. Scene values set up before it is made (a values folder) are the ones it reads.
class BotRun {
public:
    static constexpr float frameSeconds = 1.0f / 30.0f;

    BotRun(std::uint64_t seed, const std::string& dataFolder);
    ~BotRun();

    void Frame();
    void Seconds(float seconds);
    engine::Vec3 PlayerPosition() const;

    AutoplayBot bot;
    engine::Scene scene{"Riding", 1};
    engine::FrameLoop loop;
};
