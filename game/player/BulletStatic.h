#pragma once

#include "engine/core/Component.h"

// A bullet of the orbiting ring power-up: it does not fly on its own, and is used up by its first
// solid contact.
class BulletStatic : public engine::Component {
public:
    // Any solid contact: the bullet switches itself off.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
