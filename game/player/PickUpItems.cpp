/*
 * Sets the body's velocity anew each frame, so a changed moveSpeed or rotation counts at once.
 */
#include "game/player/PickUpItems.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

void PickUpItems::Start() {
    rb2d = GetComponent<engine::Rigidbody2D>();
}

void PickUpItems::Update() {
    if (rb2d) {
        rb2d->SetVelocity(transform().up() * -moveSpeed);
    }
}
