#include "engine/physics/PhysicsSimulation.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

const Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace

PhysicsSimulation::PhysicsSimulation(ContactDispatcher& dispatcher)
    : finder(dispatcher), boxWorld(b2Vec2_zero) {
    boxWorld.SetContactFilter(this);
    // Everything moves all the time; a sleeping body would miss a teleport by game code.
    boxWorld.SetAllowSleeping(false);
    // Contacts are found at step ends, as game objects expect; no sub-stepping to impact times.
    boxWorld.SetContinuousPhysics(false);
}

void PhysicsSimulation::Join(PhysicsBody& body) {
    body.activeIndex = activeBodies.size();
    activeBodies.push_back(&body);
}

void PhysicsSimulation::Leave(PhysicsBody& body) {
    PhysicsBody* last = activeBodies.back();
    activeBodies[body.activeIndex] = last;
    last->activeIndex = body.activeIndex;
    activeBodies.pop_back();
}

void PhysicsSimulation::Step(float seconds) {
    for (PhysicsBody* body : activeBodies) {
        body->PushTransform(seconds);
    }
    if (dynamicBodies > 0) {
        boxWorld.Step(seconds, velocityIterations, positionIterations);
    }
    for (PhysicsBody* body : activeBodies) {
        body->PullTransform(seconds);
    }
    finder.FindBegunTouches();
}

bool PhysicsSimulation::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return !AreLayersIgnored(ColliderOf(*first).layer(), ColliderOf(*second).layer());
}

}  // namespace engine
