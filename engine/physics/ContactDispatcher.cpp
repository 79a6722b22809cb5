/*
 * Queues contacts during a physics step and turns them into component callbacks afterwards.
 * DispatchAll rechecks both colliders of each contact, then tells each side, and Tell passes the
 * news to the collider's object and, if different, to its rigidbody's object.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void ContactDispatcher::Record(Collider2D& first, Collider2D& second, bool isTrigger) {
    pending.push_back({&first, &second, isTrigger});
}

void ContactDispatcher::DispatchAll() {
    // Callbacks cannot step the world, so nothing is recorded while this runs.
    for (const Contact& contact : pending) {
        Collider2D* first = contact.first.Get();
        Collider2D* second = contact.second.Get();
        // An earlier callback in this loop may have disabled or removed either collider.
        if (!TakesPart(first) || !TakesPart(second)) {
            continue;
        }
        Tell(*first, *second, contact.isTrigger);
        Tell(*second, *first, contact.isTrigger);
    }
    // Keeps the capacity made by Reserve.
    pending.clear();
}

bool ContactDispatcher::TakesPart(const Collider2D* collider) {
    return collider && collider->enabled() && collider->isActiveAndEnabled();
}

void ContactDispatcher::Tell(Collider2D& own, Collider2D& other, bool isTrigger) {
    SceneObject& colliderObject = own.gameObject();
    TellObject(colliderObject, own, other, isTrigger);
    Rigidbody2D* body = own.attachedRigidbody();
    // Without this comparison, a collider on the body's own object would get every callback twice.
    if (body && &body->gameObject() != &colliderObject) {
        TellObject(body->gameObject(), own, other, isTrigger);
    }
}

void ContactDispatcher::TellObject(SceneObject& receiver, Collider2D& own, Collider2D& other,
                                   bool isTrigger) {
    // Collision2D takes the touched side first, the reverse of the parameter order here.
    const Collision2D collision(other, own);
    // Indexing, because a callback may add components to its own object.
    for (size_t i = 0; i < receiver.components().size(); ++i) {
        if (!receiver.activeInHierarchy()) {
            return;
        }
        Component& component = *receiver.components()[i];
        if (isTrigger) {
            component.OnTriggerEnter2D(other);
        } else {
            component.OnCollisionEnter2D(collision);
        }
    }
}

}  // namespace engine
