/*
 * Lets a scene change start the fade through Ins(); until Start has found an Animator, FadeIn does
 * nothing.
 */
#include "game/sceneflow/CanvasTransitionManager.h"

#include "engine/ui/Animator.h"

void CanvasTransitionManager::Awake() {
    ins.Set(this);
}

void CanvasTransitionManager::Start() {
    animator = GetComponent<engine::Animator>();
}

void CanvasTransitionManager::FadeIn() {
    if (animator) {
        animator->Play("fadein");
    }
}
