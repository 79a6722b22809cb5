#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class ContactDispatcher;
class PhysicsBody;

// The Box2D world of a scene and the bodies stepped in it. Internal to the physics module.
// Only bodies of active objects are listed, so idle pooled copies cost nothing per step.
class PhysicsSimulation : public b2ContactListener {
public:
    explicit PhysicsSimulation(ContactDispatcher& dispatcher);

    b2World& world() { return boxWorld; }
    int activeBodyCount() const { return static_cast<int>(activeBodies.size()); }

    void Join(PhysicsBody& body);
    void Leave(PhysicsBody& body);

    // Transforms into bodies, one Box2D step, bodies into transforms; the contacts that began
    // wait in the dispatcher.
    void Step(float seconds);

private:
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    ContactDispatcher& dispatcher;
    b2World boxWorld;
    std::vector<PhysicsBody*> activeBodies;
};

}  // namespace engine
