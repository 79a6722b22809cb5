#include "engine/physics/PhysicsBody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSimulation.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Box2D needs a box with some area; thinner boxes are widened to this half extent.
constexpr float minimumHalfExtent = 0.5f * b2_linearSlop;
// A little under Box2D's cap on how far a body may travel in one step.
constexpr float maximumStepTravel = 0.99f * b2_maxTranslation;

// Box2D caps a body's travel at 2 of its metres per step, which at 50 steps a second would hold the
// fastest bullets (170 units/s) to 100 units/s. The world is handed to Box2D at half scale, so the
// cap sits at 200 units/s and every speed of the game is simulated as written.
constexpr float boxMetresPerUnit = 0.5f;

b2Vec2 ToB2(Vec2 value) { return {value.x * boxMetresPerUnit, value.y * boxMetresPerUnit}; }

Vec2 FromB2(b2Vec2 value) { return {value.x / boxMetresPerUnit, value.y / boxMetresPerUnit}; }

}  // namespace

PhysicsBody::PhysicsBody(PhysicsSimulation& simulation, SceneObject& driver, Kind kind)
    : simulation(simulation), driver(driver), bodyKind(kind) {}

PhysicsBody::~PhysicsBody() {
    Deactivate();
    for (const Part& part : parts) {
        part.collider->body = nullptr;
    }
}

void PhysicsBody::SetKind(Kind newKind) {
    if (bodyKind == Kind::Static || newKind == Kind::Static) {
        return;
    }
    bodyKind = newKind;
    if (body) {
        body->SetFixedRotation(newKind == Kind::Kinematic);
    }
}

void PhysicsBody::Activate() {
    if (body) {
        return;
    }
    Vec2 worldPosition;
    float worldDegrees = 0.0f;
    ReadPose(worldPosition, worldDegrees);
    b2BodyDef definition;
    definition.type = bodyKind == Kind::Static ? b2_staticBody : b2_dynamicBody;
    definition.fixedRotation = bodyKind == Kind::Kinematic;
    definition.position = ToB2(worldPosition);
    definition.angle = worldDegrees * radiansPerDegree;
    definition.linearVelocity = ToB2(restingVelocity);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = simulation.world().CreateBody(&definition);
    for (Part& part : parts) {
        MakeFixture(part);
    }
    RememberPose();
    simulation.Join(*this);
}

void PhysicsBody::Deactivate() {
    if (!body) {
        return;
    }
    restingVelocity = FromB2(body->GetLinearVelocity());
    hasMoveTarget = false;
    simulation.Leave(*this);
    // Box2D walks every body it holds on every step, switched off or not, so an idle body is
    // removed rather than disabled; its fixtures go with it.
    simulation.world().DestroyBody(body);
    body = nullptr;
    for (Part& part : parts) {
        part.fixture = nullptr;
    }
}

Vec2 PhysicsBody::position() const {
    if (body) {
        return FromB2(body->GetPosition());
    }
    Vec2 worldPosition;
    float worldDegrees = 0.0f;
    ReadPose(worldPosition, worldDegrees);
    return worldPosition;
}

float PhysicsBody::rotationDegrees() const {
    return body ? body->GetAngle() / radiansPerDegree : driver.transform().eulerAngles().z;
}

Vec2 PhysicsBody::velocity() const { return body ? FromB2(body->GetLinearVelocity()) : restingVelocity; }

void PhysicsBody::SetVelocity(Vec2 unitsPerSecond) {
    if (bodyKind == Kind::Static) {
        return;
    }
    restingVelocity = unitsPerSecond;
    if (body) {
        body->SetLinearVelocity(ToB2(unitsPerSecond));
    }
}

void PhysicsBody::MoveTo(Vec2 target) {
    hasMoveTarget = bodyKind != Kind::Static;
    moveTarget = target;
}

void PhysicsBody::Attach(Collider2D& collider) {
    Part part;
    part.collider = &collider;
    if (body) {
        MakeFixture(part);
    }
    parts.push_back(part);
}

void PhysicsBody::Detach(Collider2D& collider) {
    auto found = std::find_if(parts.begin(), parts.end(),
                              [&](const Part& part) { return part.collider == &collider; });
    if (found == parts.end()) {
        return;
    }
    if (found->fixture) {
        body->DestroyFixture(found->fixture);
    }
    *found = parts.back();
    parts.pop_back();
}

void PhysicsBody::MakeFixture(Part& part) {
    PlacePart(part);
    const ColliderShape outline = part.collider->Shape(part.worldScale);
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& shape = outline.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                 : static_cast<b2Shape&>(box);
    WriteShape(part, outline, shape);
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1.0f;
    definition.isSensor = part.collider->isTrigger();
    definition.userData.pointer = reinterpret_cast<uintptr_t>(part.collider);
    part.fixture = body->CreateFixture(&definition);
}

void PhysicsBody::PushTransform(float stepSeconds) {
    Vec2 worldPosition;
    float worldDegrees = 0.0f;
    ReadPose(worldPosition, worldDegrees);
    if (worldPosition != syncedPosition || worldDegrees != syncedDegrees) {
        body->SetTransform(ToB2(worldPosition), worldDegrees * radiansPerDegree);
        RememberPose();
    }
    FollowMovedParts();
    if (hasMoveTarget) {
        StartMove(stepSeconds);
    }
}

void PhysicsBody::StartMove(float stepSeconds) {
    const b2Vec2 offset = ToB2(moveTarget) - body->GetPosition();
    // Box2D caps one step's travel; a longer move becomes a jump, so it still lands.
    if (stepSeconds <= 0.0f || offset.LengthSquared() > maximumStepTravel * maximumStepTravel) {
        body->SetTransform(ToB2(moveTarget), body->GetAngle());
        body->SetLinearVelocity(b2Vec2_zero);
        return;
    }
    body->SetLinearVelocity((1.0f / stepSeconds) * offset);
}

void PhysicsBody::PullTransform() {
    if (hasMoveTarget) {
        hasMoveTarget = false;
        body->SetLinearVelocity(b2Vec2_zero);
    }
    const b2Vec2 newPosition = body->GetPosition();
    const float newRadians = body->GetAngle();
    if (newPosition == bodyPosition && newRadians == bodyRadians) {
        return;
    }
    Transform& transform = driver.transform();
    if (newPosition != bodyPosition) {
        transform.SetPosition(Vec3(FromB2(newPosition), transform.position().z));
    }
    if (newRadians != bodyRadians) {
        const Vec3 angles = transform.eulerAngles();
        transform.SetEulerAngles({angles.x, angles.y, newRadians / radiansPerDegree});
    }
    RememberPose();
}

void PhysicsBody::ReadPose(Vec2& worldPosition, float& worldDegrees) const {
    const Transform& transform = driver.transform();
    worldPosition = transform.position().XY();
    worldDegrees = transform.eulerAngles().z;
}

void PhysicsBody::RememberPose() {
    // Read back rather than kept as written: a child's transform rounds on the way through its
    // parent's space, and that rounding must not look like a move by game code.
    ReadPose(syncedPosition, syncedDegrees);
    bodyPosition = body->GetPosition();
    bodyRadians = body->GetAngle();
}

bool PhysicsBody::IsOwnPart(const Part& part) const { return &part.collider->gameObject() == &driver; }

void PhysicsBody::PlacePart(Part& part) {
    const Transform& partTransform = part.collider->transform();
    part.worldScale = partTransform.lossyScale().XY();
    if (IsOwnPart(part)) {
        part.localPosition = {};
        part.localDegrees = 0.0f;
        return;
    }
    Vec2 bodyWorldPosition;
    float bodyWorldDegrees = 0.0f;
    ReadPose(bodyWorldPosition, bodyWorldDegrees);
    const b2Rot bodyRotation(bodyWorldDegrees * radiansPerDegree);
    part.localPosition =
        FromB2(b2MulT(bodyRotation, ToB2(partTransform.position().XY() - bodyWorldPosition)));
    part.localDegrees = partTransform.eulerAngles().z - bodyWorldDegrees;
}

void PhysicsBody::WriteShape(const Part& part, const ColliderShape& outline, b2Shape& shape) {
    const float localRadians = part.localDegrees * radiansPerDegree;
    const b2Vec2 center = ToB2(part.localPosition) + b2Mul(b2Rot(localRadians), ToB2(outline.center));
    if (outline.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = center;
        circle.m_radius = outline.radius * boxMetresPerUnit;
        return;
    }
    static_cast<b2PolygonShape&>(shape).SetAsBox(
        std::max(outline.halfExtents.x * boxMetresPerUnit, minimumHalfExtent),
        std::max(outline.halfExtents.y * boxMetresPerUnit, minimumHalfExtent), center, localRadians);
}

void PhysicsBody::FollowMovedParts() {
    for (Part& part : parts) {
        if (IsOwnPart(part)) {
            continue;
        }
        const Part before = part;
        PlacePart(part);
        if (part.localPosition == before.localPosition && part.localDegrees == before.localDegrees &&
            part.worldScale == before.worldScale) {
            continue;
        }
        // Reshaped in place rather than rebuilt, so touches in progress are not reported again.
        WriteShape(part, part.collider->Shape(part.worldScale), *part.fixture->GetShape());
        if (bodyKind == Kind::Dynamic) {
            body->ResetMassData();
        }
    }
}

}  // namespace engine
