#pragma once

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class ContactDispatcher;
class PhysicsBody;

// The Box2D world of a scene and the bodies stepped in it. Internal to the physics module.
// Only bodies of active objects are listed, so idle pooled copies cost nothing per step.
class PhysicsSimulation : public b2ContactListener, public b2ContactFilter {
public:
    explicit PhysicsSimulation(ContactDispatcher& dispatcher);

    b2World& world() { return boxWorld; }
    int activeBodyCount() const { return static_cast<int>(activeBodies.size()); }

    // Layers out of range are ignored.
    void IgnoreLayers(int first, int second, bool ignore);
    bool AreLayersIgnored(int first, int second) const;

    void Join(PhysicsBody& body);
    void Leave(PhysicsBody& body);

    // Transforms into bodies, one Box2D step, bodies into transforms; the contacts that began
    // wait in the dispatcher.
    void Step(float seconds);

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    ContactDispatcher& dispatcher;
    b2World boxWorld;
    std::vector<PhysicsBody*> activeBodies;
    // Bit j of entry i: layers i and j do not touch.
    std::array<uint32_t, PhysicsWorld::layerCount> ignoredLayers{};
    static_assert(PhysicsWorld::layerCount <= 32, "a layer's row is one 32-bit mask");
};

}  // namespace engine
