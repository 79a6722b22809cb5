/*
 * Each activation starts a short wait, then sets an absolute random angle, so tilts never add up.
 */
#include "game/enemies/PopupText.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void PopupText::OnEnable() {
    StartCoroutine(CorTilt());
}

engine::Routine PopupText::CorTilt() {
    co_await engine::WaitForSeconds{0.1f};
    transform().SetEulerAngles({0.0f, 0.0f, engine::Random::Range(-5.0f, 5.0f)});
}
