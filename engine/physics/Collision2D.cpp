/*
 * Looks up the touched side's object, transform and rigidbody through its collider on each call,
 * storing none of them.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

SceneObject& Collision2D::gameObject() const { return other.gameObject(); }

Transform& Collision2D::transform() const { return other.transform(); }

Rigidbody2D* Collision2D::rigidbody() const { return other.attachedRigidbody(); }

}  // namespace engine
