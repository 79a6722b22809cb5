#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The developer panel: its controls set the player's attributes directly and seven texts show the
// live values, each as "{label} : {value}". The labels are the texts' contents when it first runs.
class DevTools : public engine::Component {
public:
    // The seven readouts (designer inputs).
    engine::Text* txtPlayerMoveSpeed = nullptr;
    engine::Text* txtHP = nullptr;
    engine::Text* txtMaxHP = nullptr;
    engine::Text* txtBulletSpeed = nullptr;
    engine::Text* txtBulletSpawnSpeed = nullptr;
    engine::Text* txtBulletPower = nullptr;
    engine::Text* txtBulletSlot = nullptr;

    // Their labels, captured before the first frame.
    std::string deffPlayerMoveSpeed;
    std::string deffHP;
    std::string deffMaxHP;
    std::string deffBulletSpeed;
    std::string deffBulletSpawnSpeed;
    std::string deffBulletPower;
    std::string deffBulletSlot;

    // Before the first frame: takes the labels.
    void Start() override;
    // After every frame: the readouts show the live values.
    void LateUpdate() override;

    // World units per second.
    void SetPlayerMoveSpeed(int value);
    // Also refreshes the HUD's health.
    void SetHP(int value);
    // Health and maximum both become value.
    void SetMaxHP(int value);
    // World units per second.
    void SetBulletSpeed(int value);
    // Seconds between volleys.
    void SetBulletSpawnSpeed(float value);
    void SetBulletPower(int value);
    void SetBulletSlot(int value);
    // Done: the HUD's health is refreshed and the panel closes.
    void SaveValuePlayerAtt();
    // The first text among the slider's children shows its value with one decimal.
    void ChangeValueTxtForSlider(engine::Slider& slider);
};
