#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/ColliderShape.h"

#include <memory>

namespace engine {

class PhysicsBody;
class Rigidbody2D;

// The base of the 2D colliders. A collider joins the body of the nearest Rigidbody2D on its own
// object or an ancestor; with none it gets a static body of its own that follows its transform
// when game code moves it. Two static colliders never touch each other.
//
// Contacts are reported once per touch, after the physics step in which they began, to every
// component of the collider's object and, for a collider on a child of its body, to every
// component of the body's object too. A collider that is disabled, or whose object is inactive,
// takes part in nothing.
//
// Changing a value while the collider is in the world rebuilds it, so a touch that still
// overlaps is reported again. The outline is scaled by the object's world scale when the
// collider is enabled or changed; a collider on a child that moves or turns relative to its body
// is followed every step.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool enabled() const { return enabledFlag; }
    // Takes effect at once: a disabled collider loses its contacts, a re-enabled one reports
    // the touches it then has as new.
    void SetEnabled(bool enable);

    // A trigger area reports OnTriggerEnter2D and never pushes; so does anything touching it.
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool isTrigger);

    // One of PhysicsWorld::layerCount layers (0 by default); PhysicsWorld::IgnoreLayerCollision
    // keeps chosen layers from touching, so a volley of bullets does not hit itself.
    int layer() const { return layerIndex; }
    void SetLayer(int newLayer);

    // Centre of the outline in the object's own axes, before scaling.
    Vec2 offset() const { return offsetValue; }
    void SetOffset(Vec2 localOffset);

    // The body this collider is part of, or nullptr when it stands alone.
    Rigidbody2D* attachedRigidbody() const;

    // The outline in the object's frame for the given world scale.
    virtual ColliderShape Shape(Vec2 worldScale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Called by subclasses when their outline's values change.
    void Rebuild();
    Vec2 ScaledOffset(Vec2 worldScale) const {
        return {offsetValue.x * worldScale.x, offsetValue.y * worldScale.y};
    }

private:
    friend class PhysicsBody;

    void Join();
    void Leave();

    bool enabledFlag = true;
    // Between OnEnable and OnDisable; a collider still being built joins nothing yet.
    bool inScene = false;
    bool trigger = false;
    int layerIndex = 0;
    Vec2 offsetValue;
    // The body this collider is a part of while it is in the world.
    PhysicsBody* body = nullptr;
    // The static body of a collider without a Rigidbody2D.
    std::unique_ptr<PhysicsBody> ownBody;
};

}  // namespace engine
