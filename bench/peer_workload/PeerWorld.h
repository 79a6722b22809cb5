#pragma once

#include <functional>

#include "engine/core/FrameLoop.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

// The peer workload's scene: N bullets flying up, 50 enemies and 20 pickups falling, all pooled
// copies of templates with kinematic bodies and colliders, one physics step per 1/60 s frame.
class PeerWorld {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;
    static constexpr int enemyCount = 50;
    static constexpr int pickUpCount = 20;

    explicit PeerWorld(int bulletCount);
    ~PeerWorld();

    void RunFrame() { loop.Step(scene, frameSeconds); }
    // Bullets that have touched an enemy so far.
    long hits() const { return hitCount; }
    int simulatedBodies() const;

private:
    // Builds count copies of a template, inactive under one pool object, then places and switches
    // each on, the way a game's pool hands them out.
    void FillPool(const engine::Prefab& copied, int count, const std::function<engine::Vec2(int)>& placeOf);

    engine::Scene scene{"Peer workload"};
    engine::FrameLoop loop;
    long hitCount = 0;
};
