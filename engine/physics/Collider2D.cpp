/*
 * Moves a collider in and out of a physics body as its enabled flag and its object's state change.
 * Join picks the nearest rigidbody's body or a static one made on demand, Leave undoes it, and the
 * value setters go through Rebuild, which does both so the body takes up the new value. The body
 * pointer is set exactly while the collider is attached, so a repeated Join or Leave does nothing.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() = default;

void Collider2D::SetEnabled(bool enable) {
    if (enable == enabledFlag) {
        return;
    }
    enabledFlag = enable;
    if (!inScene) {
        return;
    }
    if (enable) {
        Join();
    } else {
        Leave();
    }
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    trigger = isTrigger;
    Rebuild();
}

void Collider2D::SetLayer(int newLayer) {
    // ContactFinder indexes its per-layer lists with this value unchecked, so it must stay in
    // range.
    layerIndex = std::clamp(newLayer, 0, PhysicsWorld::layerCount - 1);
    Rebuild();
}

void Collider2D::SetOffset(Vec2 localOffset) {
    offsetValue = localOffset;
    Rebuild();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const SceneObject* object = &gameObject(); object; object = object->parent()) {
        if (auto* rigidbody = object->GetComponent<Rigidbody2D>()) {
            return rigidbody;
        }
    }
    return nullptr;
}

void Collider2D::OnEnable() {
    inScene = true;
    if (enabledFlag) {
        Join();
    }
}

void Collider2D::OnDisable() {
    inScene = false;
    Leave();
}

void Collider2D::OnDestroy() { ownBody.reset(); }

void Collider2D::Rebuild() {
    if (body) {
        Leave();
        Join();
    }
}

void Collider2D::Join() {
    if (body) {
        return;
    }
    if (Rigidbody2D* rigidbody = attachedRigidbody()) {
        body = &rigidbody->Body();
    } else {
        if (!ownBody) {
            ownBody = std::make_unique<PhysicsBody>(scene().Service<PhysicsWorld>().simulation(),
                                                    gameObject(), PhysicsBody::Kind::Static);
        }
        ownBody->Activate();
        body = ownBody.get();
    }
    body->Attach(*this);
}

void Collider2D::Leave() {
    if (!body) {
        return;
    }
    body->Detach(*this);
    body = nullptr;
    // Kept for the next Join rather than freed.
    if (ownBody) {
        ownBody->Deactivate();
    }
}

}  // namespace engine
