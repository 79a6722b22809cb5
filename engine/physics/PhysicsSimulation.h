#pragma once

#include "engine/physics/ContactFinder.h"

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class ContactDispatcher;
class PhysicsBody;

// The bodies of a scene, the Box2D world that pushes the dynamic ones, and the contact finder that
// sees every touch. Internal to the physics module. Only bodies of active objects are listed, so
// idle pooled copies cost nothing per step.
class PhysicsSimulation : public b2ContactFilter {
public:
    explicit PhysicsSimulation(ContactDispatcher& dispatcher);

    b2World& world() { return boxWorld; }
    ContactFinder& contacts() { return finder; }
    int activeBodyCount() const { return static_cast<int>(activeBodies.size()); }

    // Layers out of range are ignored.
    void IgnoreLayers(int first, int second, bool ignore) { finder.IgnoreLayers(first, second, ignore); }
    bool AreLayersIgnored(int first, int second) const { return finder.AreLayersIgnored(first, second); }

    void Join(PhysicsBody& body);
    void Leave(PhysicsBody& body);
    // Dynamic bodies in the Box2D world; without any, Box2D has nothing to do.
    void CountDynamicBody(int change) { dynamicBodies += change; }

    // Transforms into bodies, one step, bodies into transforms; the touches that began wait in the
    // dispatcher.
    void Step(float seconds);

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    ContactFinder finder;
    b2World boxWorld;
    std::vector<PhysicsBody*> activeBodies;
    int dynamicBodies = 0;
};

}  // namespace engine
