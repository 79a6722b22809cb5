/*
 * Carries the comfort settings over to the camera, the hurt flash image and the touch stick. Start
 * passes the saved settings through Apply, which stores them and runs three independent steps; a
 * step whose target is missing does nothing. Call Apply again if a target appears later.
 */
#include "game/comfort/ComfortManager.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/ambience/CameraManager.h"
#include "game/interface/InterfaceManager.h"
#include "game/player/Joystick.h"
#include "game/savedata/SaveDataManager.h"

void ComfortManager::Start() {
    if (const SaveDataManager* saved = SaveDataManager::Ins()) {
        Apply(ComfortSettings::Load(*saved));
    }
}

void ComfortManager::Apply(const ComfortSettings& settings) {
    current = settings;
    ApplyShake();
    ApplyFlash();
    ApplyStick();
}

// A camera designed still stays still whatever the setting.
void ComfortManager::ApplyShake() {
    CameraManager* camera = CameraManager::Ins();
    if (!camera) {
        return;
    }
    // Captured when a camera is first found, since the assignment below overwrites the flag and a
    // later read would return the setting's result.
    if (!designedShake) {
        designedShake = camera->isCameraShake;
    }
    camera->isCameraShake = *designedShake && current.screenShake;
}

void ComfortManager::ApplyFlash() {
    const InterfaceManager* interface = InterfaceManager::Ins();
    engine::Image* flash = interface && interface->displayPlayerHurt
                               ? interface->displayPlayerHurt->GetComponent<engine::Image>()
                               : nullptr;
    if (!flash) {
        return;
    }
    if (!designedFlashAlpha) {
        designedFlashAlpha = flash->color.a;
    }
    // Scales the designed alpha, not the present one: a designed 0.6 with the reduced flash gives
    // 0.2, and applying it again still gives 0.2.
    flash->color.a = *designedFlashAlpha * current.FlashOpacity();
}

void ComfortManager::ApplyStick() {
    if (Joystick* stick = scene().FindObjectOfType<Joystick>()) {
        stick->stickScale = current.StickScale();
        stick->followsDrag = current.steering == ComfortSettings::Steering::drag;
    }
}
