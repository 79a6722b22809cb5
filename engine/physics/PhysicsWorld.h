#pragma once

#include "engine/core/SceneService.h"

#include <memory>

namespace engine {

class ContactDispatcher;
class PhysicsSimulation;

// The scene's 2D physics world: no gravity, one step per physics step of the frame loop, contacts
// reported after the step. Made by the scene on first use (the first Rigidbody2D or collider).
class PhysicsWorld : public SceneService {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    // Steps the world by Time::fixedDeltaTime, then reports the contacts that began.
    void AfterFixedUpdate() override;

    // Bodies taking part in the simulation (those of active objects).
    int simulatedBodyCount() const;

    static constexpr int layerCount = 32;
    // Colliders on these two layers (the same one twice is allowed) no longer touch; touches
    // already going on when this changes last until the two part.
    void IgnoreLayerCollision(int first, int second, bool ignore = true);
    bool IsLayerCollisionIgnored(int first, int second) const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    PhysicsSimulation& simulation() { return *simulated; }

    std::unique_ptr<ContactDispatcher> dispatcher;
    std::unique_ptr<PhysicsSimulation> simulated;
};

}  // namespace engine
