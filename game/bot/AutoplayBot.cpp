#include "game/bot/AutoplayBot.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/run/GameManager.h"

namespace {

// The finger goes down this far below the bike, so the stick does not hide it.
constexpr float fingerBelowBike = 3.0f;

engine::Vec2 OnScreen(const engine::Camera& camera, engine::Vec2 world) {
    const engine::Vec3 screen = camera.WorldToScreenPoint(engine::Vec3(world));
    return {std::clamp(screen.x, 0.0f, static_cast<float>(engine::Screen::width())),
            std::clamp(screen.y, 0.0f, static_cast<float>(engine::Screen::height()))};
}

}  // namespace

AutoplayBot::AutoplayBot(std::uint64_t seed) : random(seed) {}

void AutoplayBot::ReadFrame(engine::InputFrame& frame) {
    ++frames;
    Play();
    finger.ReadFrame(frame);
}

void AutoplayBot::LiftFinger() {
    finger.Release();
    engine::InputFrame lifted;
    finger.ReadFrame(lifted);
}

std::string AutoplayBot::Summary() {
    Observe();
    return fmt::format("summary: wave={} money={} hits={} frames={} gameover={}", waveLevel, money, hits,
                       frames, isGameOver ? 1 : 0);
}

// Health that drops between two looks was lost to hits; a revive or a level-up refills it.
void AutoplayBot::Observe() {
    const GameManager* game = GameManager::Ins();
    if (!game) {
        return;
    }
    const int health = game->GetValuePlayerHP();
    if (lastHealth >= 0 && health < lastHealth) {
        hits += lastHealth - health;
    }
    lastHealth = health;
    waveLevel = game->waveLevel;
    money = game->updateMoney;
    isGameOver = game->isGameOver;
}

void AutoplayBot::Play() {
    Observe();
    if (upgrade.Step(finger, random)) {
        return;
    }
    // The countdown, the game-over screen or another panel: a finger put down now would not set the
    // stick's centre.
    if (engine::Time::timeScale == 0.0f || !sight.Look()) {
        finger.Release();
        return;
    }
    Ride();
}

void AutoplayBot::Ride() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    if (!finger.isHeld()) {
        // Inside the bike's reach, so every drag from the centre stays on the screen.
        const engine::Vec2 below = sight.player.position - engine::Vec2{0.0f, fingerBelowBike};
        finger.Press(OnScreen(*camera, {std::clamp(below.x, sight.reachMin.x, sight.reachMax.x),
                                        std::clamp(below.y, sight.reachMin.y, sight.reachMax.y)}));
        return;
    }
    finger.MoveTo(OnScreen(*camera, sight.stickCentre + steering.Choose(sight)));
}
