#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "game/player/DragSteering.h"

class GameManager;

// The floating touch stick on the player's body: where the finger first touches, a ring and a knob
// appear; dragging away from that centre moves the body in the drag direction, faster with the drag
// up to one world unit. A finger held far left or right of the screen centre leans the player's
// image towards that side; after release the lean eases back. With drag steering on (a comfort
// setting) no stick shows and the body follows the finger's drag instead, kept on the road.
class Joystick : public engine::Component {
public:
    // The primary pointer is held in this frame; read by the gun.
    bool isTouch = false;
    // World position where the current touch began (the stick's centre).
    engine::Vec2 pointA;
    // World position of the finger while held; keeps its last value after release.
    engine::Vec2 pointB;
    // The knob and the ring (designer inputs, else found by the names below when the stick first runs).
    engine::SceneObject* inerCircle = nullptr;
    engine::SceneObject* outerCircle = nullptr;
    // World x of the finger, copied every frame; decides the lean.
    float directionX = 0.0f;
    // Lean about the screen's vertical axis (-20..20) and in the screen plane (-3..3), in degrees
    // before doubling.
    float slopeY = 0.0f;
    float slopeZ = 0.0f;
    // Rate of leaning and of easing back, per second.
    float slopeSpeed = 10.0f;
    // Taken from its slot when the stick first runs.
    GameManager* gameManager = nullptr;
    // When off the stick is hidden and does nothing (designer input).
    bool isPlayMode = true;
    // The player's image, turned for the lean (designer input).
    engine::SceneObject* imgPlayer = nullptr;
    // Drawn size and reach of the stick against the designed ones (a comfort setting; 1 as
    // designed): the knob travels this many world units from the centre, and a drag of that length
    // gives the full move speed, so the fastest move stays the same.
    float stickScale = 1.0f;
    // The body follows the finger's drag one to one, at most at the move speed, instead of the
    // stick setting a speed (a comfort setting; off as designed).
    bool followsDrag = false;
    // How far in from each side of the screen the road ends (the sidewalks' visible width), world
    // units; drag steering keeps the body inside it (designer input).
    float kerbInset = 0.0f;

    static constexpr const char* knobName = "joystick inercircle";
    static constexpr const char* ringName = "joystick outercircle";

    // Before the first frame: the run controller, the knob and the ring.
    void Start() override;
    // Every frame: the touch, the stick's centre, the finger and the lean shown on the image.
    void Update() override;
    // Every physics step: moves the body by the drag and leans, or hides the stick and eases back.
    void FixedUpdate() override;

    // Moves the body by offset x move speed x step, in its own axes.
    void MoveCharacter(engine::Vec2 offset);
    // Leans towards the side the finger is held on, beyond 5 units from the centre.
    void PlayerTurn();

    // Where drag steering lets the body's centre go: between the kerbs, and within the screen
    // height its Boundaries keep.
    DragSteering::Road SteeringRoad() const;

private:
    // The world point under the pointer, or nothing without a main camera.
    static std::optional<engine::Vec2> TouchWorldPosition();
    void ShowStick(bool shown);
    void PlaceStick(engine::Vec2 centre);
    void BeginDrag(engine::Vec2 pointer);
    void FollowDrag();

    DragSteering drag;
    // The finger's screen position now, and where the drag last followed it from, in pixels.
    engine::Vec2 dragPointer;
    engine::Vec2 dragPointerFollowed;
};
