#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

namespace engine {
class NullAudioBackend;
class ParticleSystem;
class SceneObject;
}  // namespace engine

// The real riding scene held at a reference load: wave level 10, a set number of live player
// bullets (1000 at the reference), 50 enemies, 20 pickups and at least 500 particles, fixed seed,
// fixed 1/60 s frames, null render and audio backends.
//
// The bench stands in for the gun and the spawner: before each frame TopUp fires bullets straight up
// from the bottom of the road and sends out enemies, pickups and death effects from the scene's own
// pools until every count is back at its mark, so each timed frame sees the same crowd. The player's
// bullet pool and the death-effect pool are enlarged (their copy counts are designer values) to hold
// that many; an extra idle bullet pool of any size can be added to show what idle copies cost.
class RidingLoad {
public:
    struct Marks {
        int bullets = 1000;
        int enemies = 50;
        int pickUps = 20;
        int particles = 500;
        // Copies of an extra player-bullet pool that is never drawn from.
        int idleCopies = 0;
    };

    static constexpr float frameSeconds = 1.0f / 60.0f;

    explicit RidingLoad(const Marks& marks);
    ~RidingLoad();
    RidingLoad(const RidingLoad&) = delete;
    RidingLoad& operator=(const RidingLoad&) = delete;

    // Brings every count back to its mark (not part of a timed frame).
    void TopUp();
    // One frame of game logic, physics and routines.
    void RunFrame() { loop.Step(*scene, frameSeconds); }

    int liveBullets() const;
    int liveEnemies() const;
    int livePickUps() const;
    int liveParticles() const;
    engine::Scene& riding() { return *scene; }

private:
    void SetMarksOnPools();
    void TakeCopies();
    void FireBullet();
    void SendEnemy();
    void SendPickUp(int kind);
    static int CountActive(const std::vector<engine::SceneObject*>& copies);

    Marks marks;
    std::filesystem::path dataFolder;
    engine::NullAudioBackend* silence = nullptr;
    // Held so it can go before the saved-data folder: its objects still save values as they go.
    std::optional<engine::Scene> scene;
    engine::FrameLoop loop;
    std::vector<engine::SceneObject*> bullets;
    std::vector<engine::SceneObject*> enemies;
    std::vector<engine::SceneObject*> pickUps;
    std::vector<engine::ParticleSystem*> particleSystems;
};
