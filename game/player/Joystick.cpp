/*
 * Turns the primary pointer into movement in two stages. Update samples the pointer once per frame
 * into shared fields, and FixedUpdate uses them at each physics step, either as a stick offset
 * that sets a speed or as a drag that shifts a target point. The two run at different rates, so
 * the drag is measured from the position last followed, not from the last frame. The lean goes the
 * other way: physics steps change it and Update shows it on the image.
 */
#include "game/player/Joystick.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/player/Boundaries.h"
#include "game/run/GameManager.h"

using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float leanThresholdX = 5.0f;
constexpr float maxSlopeY = 20.0f;
constexpr float maxSlopeZ = 3.0f;
constexpr float bodyDepth = -1.0f;

void PlaceAt(engine::SceneObject* object, Vec2 worldPoint) {
    if (object) {
        object->transform().SetPosition({worldPoint.x, worldPoint.y, 0.0f});
    }
}

}  // namespace

void Joystick::Start() {
    gameManager = GameManager::Ins();
    // Only a part that was not assigned beforehand is searched for by name.
    if (!inerCircle) {
        inerCircle = scene().Find(knobName);
    }
    if (!outerCircle) {
        outerCircle = scene().Find(ringName);
    }
}

void Joystick::Update() {
    if (!isPlayMode) {
        ShowStick(false);
        return;
    }
    if (followsDrag && engine::Input::PrimaryPointerDown()) {
        BeginDrag(engine::Input::PrimaryPointerPosition());
    }
    if (followsDrag && engine::Input::PrimaryPointerHeld()) {
        // Only stored here; if no physics step runs in this frame, the next one picks up the whole
        // distance.
        dragPointer = engine::Input::PrimaryPointerPosition();
    }
    // A touch that begins while the game is paused keeps the previous centre.
    if (engine::Input::PrimaryPointerDown() && Time::timeScale != 0.0f) {
        if (const std::optional<Vec2> touch = TouchWorldPosition()) {
            pointA = *touch;
            PlaceStick(pointA);
        }
    }
    if (engine::Input::PrimaryPointerHeld()) {
        // Without a main camera the last known point stays in use.
        pointB = TouchWorldPosition().value_or(pointB);
    }
    isTouch = engine::Input::PrimaryPointerHeld();
    directionX = pointB.x;
    if (imgPlayer) {
        // The doubling turns the lean limits of 20 and 3 into 40 and 6 degrees on the image.
        imgPlayer->transform().SetEulerAngles({0.0f, 2.0f * slopeY, 2.0f * slopeZ});
    }
    const Vec3 position = transform().position();
    // Pins z again each frame and leaves x and y as the movement made them.
    transform().SetPosition({position.x, position.y, bodyDepth});
}

void Joystick::FixedUpdate() {
    if (!isPlayMode) {
        return;
    }
    if (isTouch && followsDrag) {
        FollowDrag();
        PlayerTurn();
        return;
    }
    if (isTouch) {
        Vec2 offset = pointB - pointA;
        // Caps the drag at the stick's reach, then divides by that reach: at a scale of 2, a drag
        // of 3 becomes 2 and gives full speed, while a drag of 1 gives half.
        if (offset.SqrMagnitude() > stickScale * stickScale) {
            offset = offset / offset.Magnitude() * stickScale;
        }
        MoveCharacter(offset / stickScale);
        PlaceAt(inerCircle, pointA + offset);
        PlayerTurn();
        return;
    }
    ShowStick(false);
    // With a slopeSpeed of 10 and a step of 0.02 s, t is 0.2 and a lean of 20 eases to 16. The cap
    // at 1 keeps a long step from swinging past upright.
    const float t = std::clamp(Time::deltaTime * slopeSpeed, 0.0f, 1.0f);
    slopeY += (0.0f - slopeY) * t;
    slopeZ += (0.0f - slopeZ) * t;
}

void Joystick::MoveCharacter(Vec2 offset) {
    // Without a run controller the speed is 0 and the body stays put.
    const float speed = gameManager ? static_cast<float>(gameManager->GetValuePlayerSpeed()) : 0.0f;
    transform().Translate(Vec3(offset * (speed * Time::deltaTime)));
}

// The finger is the control: no stick shows, and the bike holds until the finger moves. Any touch
// re-anchors the drag, paused or not, so a finger put down elsewhere never jumps the bike.
void Joystick::BeginDrag(Vec2 pointer) {
    dragPointer = pointer;
    // Equal positions make the first measured finger move zero.
    dragPointerFollowed = pointer;
    drag.Begin(transform().position().XY());
}

// The finger's move is measured on the screen and turned into world units through the camera as it
// stands now, so a camera shake under a still finger does not move the bike.
void Joystick::FollowDrag() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera) {
        const float depth = camera->transform().position().z;
        const Vec2 from =
            camera->ScreenToWorldPoint({dragPointerFollowed.x, dragPointerFollowed.y, depth}).XY();
        const Vec2 to = camera->ScreenToWorldPoint({dragPointer.x, dragPointer.y, depth}).XY();
        drag.Follow(to - from, SteeringRoad());
    }
    // Advances even without a camera, so a move made meanwhile is dropped and does not arrive
    // later as a jump.
    dragPointerFollowed = dragPointer;
    const float speed = gameManager ? static_cast<float>(gameManager->GetValuePlayerSpeed()) : 0.0f;
    // Runs for a still finger too, since the body may not have reached its target yet.
    transform().Translate(Vec3(drag.Step(transform().position().XY(), speed, Time::deltaTime)));
}

DragSteering::Road Joystick::SteeringRoad() const {
    const Boundaries* bounds = GetComponent<Boundaries>();
    if (!bounds) {
        constexpr float anywhere = std::numeric_limits<float>::max();
        return {{-anywhere, -anywhere}, {anywhere, anywhere}};
    }
    // With a half-screen of 5, a kerb of 1 and a half-width of 0.5, the centre may go from -3.5 to
    // 3.5. The vertical limits equal those of Boundaries::Update, so the two do not pull against
    // each other.
    const float halfRoad = bounds->screenBounds.x - kerbInset - bounds->objectWidth;
    return {{-halfRoad, bounds->objectHeight - bounds->screenBounds.y},
            {halfRoad, bounds->screenBounds.y - (bounds->objectHeight + bounds->ExtendTopBoundaries)}};
}

void Joystick::PlayerTurn() {
    const float rate = Time::deltaTime * slopeSpeed;
    // Between the two thresholds neither branch runs, so a held finger near the middle keeps the
    // current lean. At a slopeSpeed of 10, slopeZ goes from 0 to its limit in 0.3 s and slopeY in
    // 2 s.
    if (directionX > leanThresholdX) {
        slopeY = std::clamp(slopeY + rate, -maxSlopeY, maxSlopeY);
        slopeZ = std::clamp(slopeZ - rate, -maxSlopeZ, maxSlopeZ);
    } else if (directionX < -leanThresholdX) {
        slopeY = std::clamp(slopeY - rate, -maxSlopeY, maxSlopeY);
        slopeZ = std::clamp(slopeZ + rate, -maxSlopeZ, maxSlopeZ);
    }
}

std::optional<Vec2> Joystick::TouchWorldPosition() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return std::nullopt;
    }
    const Vec2 pointer = engine::Input::PrimaryPointerPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->transform().position().z}).XY();
}

void Joystick::PlaceStick(Vec2 centre) {
    if (followsDrag) {
        return;
    }
    for (engine::SceneObject* part : {inerCircle, outerCircle}) {
        if (part) {
            PlaceAt(part, centre);
            // Set at each placement, so a changed stickScale shows from the next touch.
            part->transform().SetLocalScale({stickScale, stickScale, 1.0f});
        }
    }
    ShowStick(true);
}

void Joystick::ShowStick(bool shown) {
    if (inerCircle) {
        inerCircle->SetActive(shown);
    }
    if (outerCircle) {
        outerCircle->SetActive(shown);
    }
}
