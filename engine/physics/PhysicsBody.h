#pragma once

#include "engine/core/Vec2.h"
#include "engine/physics/ColliderShape.h"

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class Collider2D;
class PhysicsSimulation;
class SceneObject;

// One Box2D body and what keeps it in step with the transform of the object that drives it.
// Internal to the physics module.
//
// Every body that moves is a Box2D dynamic body: Box2D makes no contacts between two kinematic
// bodies or a kinematic and a static one, not even for sensors, and this game's bullets, enemies
// and pickups all move by velocity yet must see each other. A kinematic body is therefore a
// dynamic one with fixed rotation whose contacts are never solved (see PhysicsSimulation), so
// nothing pushes it and it pushes nothing.
class PhysicsBody {
public:
    enum class Kind { Static, Dynamic, Kinematic };

    PhysicsBody(PhysicsSimulation& simulation, SceneObject& driver, Kind kind);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    Kind kind() const { return bodyKind; }
    void SetKind(Kind newKind);
    bool IsKinematic() const { return bodyKind == Kind::Kinematic; }

    // Joins or leaves the stepped bodies; joining takes the transform's pose and the velocity
    // the body had when it left.
    void Activate();
    void Deactivate();

    Vec2 position() const;
    float rotationDegrees() const;
    Vec2 velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    void MoveTo(Vec2 target);

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);

    // Before a step: takes transform moves made by game code and applies a pending move.
    void PushTransform(float stepSeconds);
    // After a step: writes the body's motion to the transform.
    void PullTransform();

    // Set by the simulation while the body is stepped: its place in the simulation's list.
    size_t activeIndex = 0;

private:
    struct Part {
        Collider2D* collider = nullptr;
        b2Fixture* fixture = nullptr;
        // Pose of the collider's object in the body's frame when the outline was last made.
        Vec2 localPosition;
        float localDegrees = 0.0f;
        Vec2 worldScale;
    };

    void ReadPose(Vec2& worldPosition, float& worldDegrees) const;
    void RememberPose();
    void MakeFixture(Part& part);
    void PlacePart(Part& part);
    // The outline in the body's frame, written into a Box2D shape of the matching type.
    static void WriteShape(const Part& part, const ColliderShape& outline, b2Shape& shape);
    void FollowMovedParts();
    void StartMove(float stepSeconds);
    bool IsOwnPart(const Part& part) const;

    PhysicsSimulation& simulation;
    SceneObject& driver;
    Kind bodyKind;
    // Only while active.
    b2Body* body = nullptr;
    Vec2 restingVelocity;
    bool hasMoveTarget = false;
    Vec2 moveTarget;
    // The transform's pose at the last sync, to tell when game code has moved the object.
    Vec2 syncedPosition;
    float syncedDegrees = 0.0f;
    // The body's pose at the last sync, to tell when the step has moved the body.
    b2Vec2 bodyPosition;
    float bodyRadians = 0.0f;
    std::vector<Part> parts;
};

}  // namespace engine
