#include "engine/physics/PhysicsSimulation.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool IsLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::layerCount; }

const PhysicsBody& BodyOf(b2Fixture& fixture) {
    return *reinterpret_cast<const PhysicsBody*>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace

PhysicsSimulation::PhysicsSimulation(ContactDispatcher& dispatcher)
    : dispatcher(dispatcher), boxWorld(b2Vec2_zero) {
    boxWorld.SetContactListener(this);
    boxWorld.SetContactFilter(this);
    // Everything moves all the time; a sleeping body would miss a teleport by game code.
    boxWorld.SetAllowSleeping(false);
    // Contacts are found at step ends, as game objects expect; no sub-stepping to impact times.
    boxWorld.SetContinuousPhysics(false);
}

void PhysicsSimulation::IgnoreLayers(int first, int second, bool ignore) {
    if (!IsLayer(first) || !IsLayer(second)) {
        return;
    }
    auto set = [ignore](uint32_t& row, int column) {
        row = ignore ? row | (1u << column) : row & ~(1u << column);
    };
    set(ignoredLayers[static_cast<size_t>(first)], second);
    set(ignoredLayers[static_cast<size_t>(second)], first);
}

bool PhysicsSimulation::AreLayersIgnored(int first, int second) const {
    return IsLayer(first) && IsLayer(second) &&
           (ignoredLayers[static_cast<size_t>(first)] >> second & 1u) != 0;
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
    boxWorld.Step(seconds, velocityIterations, positionIterations);
    for (PhysicsBody* body : activeBodies) {
        if (body->kind() != PhysicsBody::Kind::Static) {
            body->PullTransform();
        }
    }
}

bool PhysicsSimulation::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return !AreLayersIgnored(ColliderOf(*first).layer(), ColliderOf(*second).layer());
}

void PhysicsSimulation::BeginContact(b2Contact* contact) {
    b2Fixture& first = *contact->GetFixtureA();
    b2Fixture& second = *contact->GetFixtureB();
    dispatcher.Record(ColliderOf(first), ColliderOf(second), first.IsSensor() || second.IsSensor());
}

void PhysicsSimulation::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (BodyOf(*contact->GetFixtureA()).IsKinematic() || BodyOf(*contact->GetFixtureB()).IsKinematic()) {
        contact->SetEnabled(false);
    }
}

}  // namespace engine
