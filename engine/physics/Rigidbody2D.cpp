/*
 * Forwards velocity, moves and activation to a PhysicsBody that Body() makes on the first call
 * needing one. The getters never make it: until it exists they answer from the transform, or with
 * zero velocity. SetBodyType stores the type and passes it on only to an existing body, since a
 * later one is built with the stored type.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsBody::Kind KindOf(RigidbodyType2D type) {
    return type == RigidbodyType2D::Kinematic ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D newType) {
    type = newType;
    if (body) {
        body->SetKind(KindOf(newType));
    }
}

Vec2 Rigidbody2D::velocity() const { return body ? body->velocity() : Vec2{}; }

void Rigidbody2D::SetVelocity(Vec2 unitsPerSecond) { Body().SetVelocity(unitsPerSecond); }

void Rigidbody2D::MovePosition(Vec2 worldPoint) { Body().MoveTo(worldPoint); }

Vec2 Rigidbody2D::position() const { return body ? body->position() : transform().position().XY(); }

float Rigidbody2D::rotation() const { return body ? body->rotationDegrees() : transform().eulerAngles().z; }

void Rigidbody2D::OnEnable() { Body().Activate(); }

void Rigidbody2D::OnDisable() { Body().Deactivate(); }

// Ends the body before the component itself goes; the getters then answer from the transform
// again.
void Rigidbody2D::OnDestroy() { body.reset(); }

PhysicsBody& Rigidbody2D::Body() {
    if (!body) {
        body = std::make_unique<PhysicsBody>(scene().Service<PhysicsWorld>().simulation(), gameObject(),
                                             KindOf(type));
    }
    return *body;
}

}  // namespace engine
