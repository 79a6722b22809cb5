#pragma once

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

class SceneObject;

// Position, rotation (Euler angles in degrees) and scale of a scene object, local to its parent.
// The world is 2D: hierarchy composes the rotation about z; the x and y angles are kept for
// effects such as a sprite turning about the screen's vertical axis.
class Transform {
public:
    explicit Transform(SceneObject& owner);

    SceneObject& gameObject() const { return owner; }

    Vec3 localPosition() const { return local; }
    void SetLocalPosition(Vec3 value) { local = value; }
    // World position.
    Vec3 position() const;
    void SetPosition(Vec3 value);

    // World position and Euler angles together, read with one walk up the hierarchy: the same as
    // position() and eulerAngles().
    struct Pose {
        Vec3 position;
        Vec3 angles;
    };
    Pose worldPose() const;
    // Moves to a world x and y with the world z kept, and answers the world pose as it then reads:
    // the same as SetPosition({x, y, position().z}) followed by worldPose(), with one walk up the
    // hierarchy instead of four.
    Pose MoveInPlane(Vec2 worldXY);

    // Local Euler angles in degrees.
    Vec3 localEulerAngles() const { return localAngles; }
    void SetLocalEulerAngles(Vec3 degrees) { localAngles = degrees; }
    // World Euler angles in degrees: the sum of the local angles up the hierarchy.
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    void SetPositionAndRotation(Vec3 worldPosition, Vec3 worldDegrees);

    Vec3 localScale() const { return scale; }
    void SetLocalScale(Vec3 value) { scale = value; }
    // World scale: the product of the local scales up the hierarchy.
    Vec3 lossyScale() const;

    // The object's own y axis in world space (unit length).
    Vec2 up() const;
    // The object's own x axis in world space (unit length).
    Vec2 right() const;

    // Moves by an offset given in the object's own axes (rotation only, not scale).
    void Translate(Vec3 offset);
    // A point in this object's local space, in world space.
    Vec3 TransformPoint(Vec3 localPoint) const;
    // A world point in this object's local space.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

private:
    // World position, Euler angles and scale of this object.
    struct WorldFrame {
        Vec3 position;
        Vec3 angles;
        Vec3 scale;
    };

    WorldFrame World() const;
    // The world frame of a parent: World(), without a call for the usual parent at the root.
    static WorldFrame FrameOf(const SceneObject& parent);
    // A point given in the space of the object whose world frame this is, in world space.
    static Vec3 Place(const WorldFrame& frame, Vec3 localPoint);
    // A world point in the space of the object whose world frame this is.
    static Vec3 Unplace(const WorldFrame& frame, Vec3 worldPoint);

    SceneObject& owner;
    Vec3 local;
    Vec3 localAngles;
    Vec3 scale = Vec3::One();
};

}  // namespace engine
