#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class SceneObject;

// Holds the contacts that began during a physics step and reports them once the step is over,
// when game code may change the world again.
//
// A contact is reported only if both colliders are still enabled and active when its turn comes,
// so a bullet that vanished on its first hit does not also hit a second enemy touched in the same
// step. Each side is then told in turn, and every single call first checks that the receiving
// object is still active: a callback that deactivates the other object silences that object's
// callbacks, while one that deactivates its own object still lets the other side hear of the
// contact.
class ContactDispatcher {
public:
    void Record(Collider2D& first, Collider2D& second, bool isTrigger);
    // Makes room for this many contacts in one step, so recording them allocates nothing.
    void Reserve(size_t contacts) { pending.reserve(contacts); }
    void DispatchAll();

private:
    struct Contact {
        ObjectRef<Collider2D> first;
        ObjectRef<Collider2D> second;
        bool isTrigger = false;
    };

    static bool TakesPart(const Collider2D* collider);
    static void Tell(Collider2D& own, Collider2D& other, bool isTrigger);
    static void TellObject(SceneObject& receiver, Collider2D& own, Collider2D& other, bool isTrigger);

    std::vector<Contact> pending;
};

}  // namespace engine
