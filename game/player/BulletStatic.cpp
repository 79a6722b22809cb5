/*
 * Deactivates the bullet instead of destroying it, whatever it hit.
 */
#include "game/player/BulletStatic.h"

#include "engine/core/SceneObject.h"

void BulletStatic::OnCollisionEnter2D(const engine::Collision2D&) {
    gameObject().SetActive(false);
}
