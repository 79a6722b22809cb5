/*
 * Pairs activation with deactivation: OnEnable saves the scale and starts the coroutine, whose
 * SetActive(false) leads to OnDisable, where the saved values are written back.
 */
#include "game/pools/DisableCertainTime.h"

#include "engine/core/SceneObject.h"

void DisableCertainTime::OnEnable() {
    defaultRotation = {};
    defaultScale = transform().localScale();
    StartCoroutine(CorDisable());
}

void DisableCertainTime::OnDisable() {
    transform().SetEulerAngles(defaultRotation);
    transform().SetLocalScale(defaultScale);
}

engine::Routine DisableCertainTime::CorDisable() {
    co_await engine::WaitForSeconds{duration};
    gameObject().SetActive(false);
}
