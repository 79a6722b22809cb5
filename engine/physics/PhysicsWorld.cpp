/*
 * Passes the scene's physics calls on to the simulation and, at each fixed update, steps it before
 * the dispatcher reports the touches recorded in that step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/PhysicsSimulation.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneService(scene),
      dispatcher(std::make_unique<ContactDispatcher>()),
      simulated(std::make_unique<PhysicsSimulation>(*dispatcher)) {}

// Defined here because the unique_ptr members need the complete types to delete what they hold.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AfterFixedUpdate() {
    simulated->Step(Time::fixedDeltaTime);
    dispatcher->DispatchAll();
}

int PhysicsWorld::simulatedBodyCount() const { return simulated->activeBodyCount(); }

void PhysicsWorld::IgnoreLayerCollision(int first, int second, bool ignore) {
    simulated->IgnoreLayers(first, second, ignore);
}

bool PhysicsWorld::IsLayerCollisionIgnored(int first, int second) const {
    return simulated->AreLayersIgnored(first, second);
}

}  // namespace engine
