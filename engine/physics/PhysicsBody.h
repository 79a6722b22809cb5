#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/physics/ColliderShape.h"

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class Collider2D;
class PhysicsSimulation;
class SceneObject;

// One body of the simulation and what keeps it in step with the transform of the object that
// drives it. Internal to the physics module.
//
// Only dynamic bodies and the solid outlines of static ones go into the Box2D world, where dynamic
// bodies are pushed and stopped. A kinematic body is never pushed and pushes nothing, so it stays
// out of Box2D: it moves itself along its velocity. Touches of every kind of body are found by the
// simulation's ContactFinder, from the outlines each body keeps there.
class PhysicsBody {
public:
    enum class Kind { Static, Dynamic, Kinematic };

    PhysicsBody(PhysicsSimulation& simulation, SceneObject& driver, Kind kind);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    Kind kind() const { return bodyKind; }
    // Between dynamic and kinematic; touches going on carry on.
    void SetKind(Kind newKind);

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

    // Before the Box2D step: takes transform moves made by game code and readies a pending move.
    void PushTransform(float stepSeconds);
    // After the Box2D step: moves a kinematic body, takes a dynamic body's new pose, writes the motion
    // to the transform and moves the outlines.
    void PullTransform(float stepSeconds);

    // Set by the simulation while the body is stepped: its place in the simulation's list.
    size_t activeIndex = 0;

private:
    struct Part {
        Collider2D* collider = nullptr;
        // Only for a solid outline of a body in the Box2D world.
        b2Fixture* fixture = nullptr;
        // The outline's number in the contact finder, while the body is active.
        int proxy = -1;
        // Pose of the collider's object in the body's frame when the outline was last made.
        Vec2 localPosition;
        float localDegrees = 0.0f;
        Vec2 worldScale;
    };

    void ReadPose(Vec2& worldPosition, float& worldDegrees) const;
    void RememberPose();
    // The transform's pose as just read (after writing it).
    void RememberPose(const Transform::Pose& read);
    b2Transform Pose();
    void MakeBoxBody();
    void DropBoxBody();
    void MakeFixture(Part& part, const b2Shape& shape);
    void MakeOutline(Part& part);
    void PlacePart(Part& part);
    // The outline in the body's frame, written into a Box2D shape of the matching type.
    static void WriteShape(const Part& part, const ColliderShape& outline, b2Shape& shape);
    void FollowMovedParts();
    void StartMove(float stepSeconds);
    void Travel(float stepSeconds);
    void WriteTransform();
    void MoveOutlines();
    bool IsOwnPart(const Part& part) const;

    PhysicsSimulation& simulation;
    SceneObject& driver;
    Kind bodyKind;
    bool active = false;
    // The Box2D body of an active dynamic or static body.
    b2Body* body = nullptr;
    // The pose in Box2D's frame while active (a kinematic body's own; a copy of the Box2D body's).
    b2Vec2 posePosition;
    float poseRadians = 0.0f;
    // A kinematic body's velocity, and any body's while it is inactive, in units per second.
    Vec2 ownVelocity;
    bool hasMoveTarget = false;
    Vec2 moveTarget;
    // The transform's pose at the last sync, to tell when game code has moved the object.
    Vec2 syncedPosition;
    float syncedDegrees = 0.0f;
    // The body's pose at the last sync, to tell when the step has moved the body.
    b2Vec2 syncedBodyPosition;
    float syncedBodyRadians = 0.0f;
    // The pose the outlines were last placed at; they move when it is left.
    b2Vec2 outlinePosition;
    float outlineRadians = 0.0f;
    bool outlinesReshaped = false;
    // The rotation of the angle the pose last had, and that angle.
    b2Rot rotation{0.0f};
    float rotationRadians = 0.0f;
    std::vector<Part> parts;
    // Parts on child objects, which follow their own transforms.
    int childParts = 0;
};

}  // namespace engine
