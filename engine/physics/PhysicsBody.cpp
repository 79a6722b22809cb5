/*
 * Keeps one body in step between its driver's transform and the simulation, working in Box2D's
 * half-scale frame. Each step the simulation calls PushTransform, which takes in moves made by
 * game code, then steps Box2D if it holds dynamic bodies, then calls PullTransform, which writes
 * the motion back and moves the outlines. Two remembered poses, one of the transform and one of
 * the body, tell which side has changed. Outlines live in the contact finder while the body is
 * active; solid ones also get a fixture when there is a Box2D body.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFinder.h"
#include "engine/physics/PhysicsSimulation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// Positions, offsets and velocities all pass through here, while angles need no scaling. A speed
// of 170 units/s becomes 85 m/s, which at 50 steps a second is 1.7 m a step, under the cap of 2.
b2Vec2 ToB2(Vec2 value) {
    return {value.x * boxMetresPerUnit, value.y * boxMetresPerUnit};
}

Vec2 FromB2(b2Vec2 value) {
    return {value.x / boxMetresPerUnit, value.y / boxMetresPerUnit};
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsSimulation& simulation, SceneObject& driver, Kind kind)
    : simulation(simulation), driver(driver), bodyKind(kind) {}

// Deactivate comes first, as it needs the parts to destroy their outlines. The colliders are not
// owned here and may outlive the body, so their pointers back to it are cleared.
PhysicsBody::~PhysicsBody() {
    Deactivate();
    for (const Part& part : parts) {
        part.collider->body = nullptr;
    }
}

// A body is static for life or never: changes to or from Static are ignored. Only the Box2D body
// comes or goes here; the outlines in the finder stay, which is why touches carry on.
void PhysicsBody::SetKind(Kind newKind) {
    if (bodyKind == Kind::Static || newKind == Kind::Static || newKind == bodyKind) {
        return;
    }
    // Velocity and pose are read before the Box2D body that holds them is destroyed. The drop also
    // has to come before bodyKind changes, because DropBoxBody lowers the dynamic count only while
    // the kind is still Dynamic.
    if (active && newKind == Kind::Kinematic) {
        ownVelocity = FromB2(body->GetLinearVelocity());
        posePosition = body->GetPosition();
        poseRadians = body->GetAngle();
        DropBoxBody();
    }
    bodyKind = newKind;
    if (active && newKind == Kind::Dynamic) {
        MakeBoxBody();
    }
}

void PhysicsBody::Activate() {
    if (active) {
        return;
    }
    active = true;
    // The pose is settled first, since both the Box2D body and the outlines are placed by it.
    Vec2 worldPosition;
    float worldDegrees = 0.0f;
    ReadPose(worldPosition, worldDegrees);
    posePosition = ToB2(worldPosition);
    poseRadians = worldDegrees * radiansPerDegree;
    if (bodyKind != Kind::Kinematic) {
        MakeBoxBody();
    }
    // Follows MakeBoxBody, so that MakeOutline finds a body to hang the solid fixtures on.
    for (Part& part : parts) {
        MakeOutline(part);
    }
    // Without this the first PushTransform would compare against an old pose and take the
    // difference for a move by game code.
    RememberPose();
    outlinePosition = posePosition;
    outlineRadians = poseRadians;
    simulation.Join(*this);
}

void PhysicsBody::Deactivate() {
    if (!active) {
        return;
    }
    // Read while the Box2D body still exists, so that MakeBoxBody can hand the velocity back on
    // the next activation. A pending move, by contrast, is dropped.
    ownVelocity = velocity();
    hasMoveTarget = false;
    simulation.Leave(*this);
    for (Part& part : parts) {
        simulation.contacts().DestroyProxy(part.proxy);
        part.proxy = -1;
    }
    DropBoxBody();
    active = false;
}

void PhysicsBody::MakeBoxBody() {
    b2BodyDef definition;
    definition.type = bodyKind == Kind::Static ? b2_staticBody : b2_dynamicBody;
    definition.position = posePosition;
    definition.angle = poseRadians;
    definition.linearVelocity = ToB2(ownVelocity);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = simulation.world().CreateBody(&definition);
    // Finds outlines only when a kinematic body turns dynamic. During Activate every proxy is
    // still -1, so the loop adds nothing and MakeOutline makes the fixtures; no part gets two.
    for (Part& part : parts) {
        if (part.proxy >= 0 && !part.collider->isTrigger()) {
            MakeFixture(part, simulation.contacts().ShapeOf(part.proxy));
        }
    }
    if (bodyKind == Kind::Dynamic) {
        simulation.CountDynamicBody(+1);
    }
}

void PhysicsBody::DropBoxBody() {
    if (!body) {
        return;
    }
    // Balances the +1 in MakeBoxBody; the simulation skips the Box2D step when the count is 0.
    if (bodyKind == Kind::Dynamic) {
        simulation.CountDynamicBody(-1);
    }
    // The fixtures go with the body.
    simulation.world().DestroyBody(body);
    body = nullptr;
    for (Part& part : parts) {
        part.fixture = nullptr;
    }
}

// Asks the Box2D body first, then the pose kept while active, and the transform only when
// inactive. A move game code makes on the transform of an active body therefore shows here only
// after the next PushTransform.
Vec2 PhysicsBody::position() const {
    if (body) {
        return FromB2(body->GetPosition());
    }
    if (active) {
        return FromB2(posePosition);
    }
    Vec2 worldPosition;
    float worldDegrees = 0.0f;
    ReadPose(worldPosition, worldDegrees);
    return worldPosition;
}

float PhysicsBody::rotationDegrees() const {
    if (body) {
        return body->GetAngle() / radiansPerDegree;
    }
    return active ? poseRadians / radiansPerDegree : driver.transform().eulerAngles().z;
}

Vec2 PhysicsBody::velocity() const {
    return bodyKind == Kind::Dynamic && body ? FromB2(body->GetLinearVelocity()) : ownVelocity;
}

void PhysicsBody::SetVelocity(Vec2 unitsPerSecond) {
    if (bodyKind == Kind::Static) {
        return;
    }
    ownVelocity = unitsPerSecond;
    if (body) {
        body->SetLinearVelocity(ToB2(unitsPerSecond));
    }
}

// Only notes the target; the next step carries it out and clears it. A second call before that
// step replaces the first.
void PhysicsBody::MoveTo(Vec2 target) {
    hasMoveTarget = bodyKind != Kind::Static;
    moveTarget = target;
}

// On an inactive body the part waits with proxy -1 until Activate makes its outline.
void PhysicsBody::Attach(Collider2D& collider) {
    Part part;
    part.collider = &collider;
    if (active) {
        MakeOutline(part);
    }
    if (!IsOwnPart(part)) {
        ++childParts;
    }
    parts.push_back(part);
}

// An unknown collider is ignored. The last part takes the place of the removed one, so the order
// of parts is not kept and references into the list do not survive the call.
void PhysicsBody::Detach(Collider2D& collider) {
    auto found = std::find_if(parts.begin(), parts.end(),
                              [&](const Part& part) { return part.collider == &collider; });
    if (found == parts.end()) {
        return;
    }
    if (found->proxy >= 0) {
        simulation.contacts().DestroyProxy(found->proxy);
    }
    if (found->fixture) {
        body->DestroyFixture(found->fixture);
    }
    if (!IsOwnPart(*found)) {
        --childParts;
    }
    *found = parts.back();
    parts.pop_back();
}

// PlacePart has to run first: the collider's shape depends on the world scale it stores, and
// WriteShape on the local pose. Triggers get an outline in the finder but no fixture, so they are
// touched without pushing.
void PhysicsBody::MakeOutline(Part& part) {
    PlacePart(part);
    const ColliderShape outline = part.collider->Shape(part.worldScale);
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& shape = outline.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                 : static_cast<b2Shape&>(box);
    WriteShape(part, outline, shape);
    part.proxy =
        simulation.contacts().CreateProxy(*part.collider, this, bodyKind == Kind::Static, shape, Pose());
    if (body && !part.collider->isTrigger()) {
        MakeFixture(part, shape);
    }
}

// Box2D clones the shape, so a local one may be passed. The collider's address stored here is what
// the simulation's contact filter reads back to learn the layer.
void PhysicsBody::MakeFixture(Part& part, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1.0f;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(part.collider);
    part.fixture = body->CreateFixture(&definition);
}

b2Transform PhysicsBody::Pose() {
    // Most bodies never turn: the sine and cosine are worked out again only when the angle changes
    // (compared bit for bit, as -0 and 0 give sines of different signs).
    if (std::bit_cast<uint32_t>(poseRadians) != std::bit_cast<uint32_t>(rotationRadians)) {
        rotation = b2Rot(poseRadians);
        rotationRadians = poseRadians;
    }
    return b2Transform(posePosition, rotation);
}

void PhysicsBody::PushTransform(float stepSeconds) {
    Vec2 worldPosition;
    float worldDegrees = 0.0f;
    ReadPose(worldPosition, worldDegrees);
    // Exact comparison is enough, as the synced values were read from the same transform. A move
    // by game code overrides the body's pose but leaves its velocity alone.
    if (worldPosition != syncedPosition || worldDegrees != syncedDegrees) {
        posePosition = ToB2(worldPosition);
        poseRadians = worldDegrees * radiansPerDegree;
        if (body) {
            body->SetTransform(posePosition, poseRadians);
        }
        RememberPose();
    }
    FollowMovedParts();
    if (hasMoveTarget && bodyKind == Kind::Dynamic) {
        StartMove(stepSeconds);
    }
}

// Picks the velocity that covers the whole offset in one step, so Box2D can still stop the body on
// the way. With a step of 0.02 s, a target 1 unit away is 0.5 m off and gives 25 m/s.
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

void PhysicsBody::PullTransform(float stepSeconds) {
    if (bodyKind == Kind::Kinematic) {
        Travel(stepSeconds);
    } else if (bodyKind == Kind::Dynamic) {
        // The velocity set by StartMove was meant for this one step; left in place, the body would
        // coast on past its target.
        if (hasMoveTarget) {
            hasMoveTarget = false;
            body->SetLinearVelocity(b2Vec2_zero);
        }
        posePosition = body->GetPosition();
        poseRadians = body->GetAngle();
    }
    WriteTransform();
    MoveOutlines();
}

// A pending target is reached at once, whatever the distance, and leaves the body at rest.
void PhysicsBody::Travel(float stepSeconds) {
    if (hasMoveTarget) {
        hasMoveTarget = false;
        posePosition = ToB2(moveTarget);
        ownVelocity = {};
        return;
    }
    b2Vec2 travel = stepSeconds * ToB2(ownVelocity);
    // The same cap on one step's travel as Box2D puts on the bodies it moves.
    if (travel.LengthSquared() > b2_maxTranslationSquared) {
        // The velocity is cut along with the travel, so velocity() reports the real speed. At 250
        // units/s and 0.02 s the travel is 2.5 m, the ratio 0.8, and the velocity becomes 200
        // units/s.
        const float ratio = b2_maxTranslation / travel.Length();
        travel *= ratio;
        ownVelocity = ownVelocity * ratio;
    }
    posePosition += travel;
}

void PhysicsBody::WriteTransform() {
    // Leaves the transform untouched unless the step moved the body; a move just taken from game
    // code is already remembered by PushTransform.
    if (posePosition == syncedBodyPosition && poseRadians == syncedBodyRadians) {
        return;
    }
    Transform& transform = driver.transform();
    if (poseRadians == syncedBodyRadians) {
        // Moved without turning, the usual case: placed and read back in one walk up the hierarchy.
        RememberPose(transform.MoveInPlane(FromB2(posePosition)));
        return;
    }
    // The body knows only the plane: depth and the angles about x and y are taken from the
    // transform and written back unchanged.
    if (posePosition != syncedBodyPosition) {
        transform.SetPosition(Vec3(FromB2(posePosition), transform.position().z));
    }
    const Vec3 angles = transform.eulerAngles();
    transform.SetEulerAngles({angles.x, angles.y, poseRadians / radiansPerDegree});
    RememberPose();
}

void PhysicsBody::MoveOutlines() {
    // Compares with the pose the outlines were placed at, not the synced one, because a move by
    // game code is already synced by now and the outlines have yet to follow it.
    if (!outlinesReshaped && posePosition == outlinePosition && poseRadians == outlineRadians) {
        return;
    }
    const b2Transform pose = Pose();
    for (const Part& part : parts) {
        simulation.contacts().MoveProxy(part.proxy, pose);
    }
    outlinePosition = posePosition;
    outlineRadians = poseRadians;
    outlinesReshaped = false;
}

void PhysicsBody::ReadPose(Vec2& worldPosition, float& worldDegrees) const {
    const Transform::Pose pose = driver.transform().worldPose();
    worldPosition = pose.position.XY();
    worldDegrees = pose.angles.z;
}

void PhysicsBody::RememberPose() { RememberPose(driver.transform().worldPose()); }

void PhysicsBody::RememberPose(const Transform::Pose& read) {
    // Read back rather than kept as written: a child's transform rounds on the way through its
    // parent's space, and that rounding must not look like a move by game code.
    syncedPosition = read.position.XY();
    syncedDegrees = read.angles.z;
    syncedBodyPosition = posePosition;
    syncedBodyRadians = poseRadians;
}

bool PhysicsBody::IsOwnPart(const Part& part) const {
    return &part.collider->gameObject() == &driver;
}

// For a child object the offset from the driver is turned back by the body's angle. With the body
// at (10, 0) turned 90 degrees and the child at (10, 4), the offset (0, 4) becomes the local
// position (4, 0).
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

// The casts are unchecked, so the shape passed in must already match the outline's kind. The
// collider's own center is turned by the part's angle before the part's position is added.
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
    if (childParts == 0) {
        return;
    }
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
        const ColliderShape outline = part.collider->Shape(part.worldScale);
        WriteShape(part, outline, simulation.contacts().ShapeOf(part.proxy));
        // The fixture holds its own clone of the shape, so it is rewritten as well as the
        // finder's.
        if (part.fixture) {
            WriteShape(part, outline, *part.fixture->GetShape());
        }
        // Box2D does not notice a shape edited in place, so mass and center of mass are worked out
        // again.
        if (bodyKind == Kind::Dynamic && body) {
            body->ResetMassData();
        }
        // Makes MoveOutlines refresh the boxes even if the body itself has not moved.
        outlinesReshaped = true;
    }
}

}  // namespace engine
