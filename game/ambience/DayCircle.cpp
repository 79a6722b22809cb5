#include "game/ambience/DayCircle.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "game/player/Player.h"

void DayCircle::Start() {
    gblLight2D = GetComponent<engine::Light2D>();
    playerLighter = scene().FindObjectOfType<Player>();
    SetHeadlight();
    phaseSeconds = engine::Random::Range(minTime, maxTimeDynamic);
    const auto period = static_cast<float>(phaseSeconds);
    InvokeRepeating([this] { SwitchDays(); }, period, period);
}

void DayCircle::SwitchDays() {
    isNight = !isNight;
    SetHeadlight();
    StartCoroutine(CorFadeLight());
}

void DayCircle::SetHeadlight() {
    if (playerLighter) {
        playerLighter->TurnOnOffLight(isNight);
    }
}

// Each frame closes a growing share of what is left, so the fade eases in and ends next to the
// target; the elapsed time runs at half speed, so a fade of length L takes 2 x L game seconds.
// Paused frames change nothing.
engine::Routine DayCircle::CorFadeLight() {
    fadeTarget = isNight ? nightColor : dayColor;
    fadeElapsed = 0.0f;
    fadeLength = engine::Random::Range(1.0f, 2.0f);
    while (fadeElapsed < fadeLength) {
        if (gblLight2D && engine::Time::deltaTime > 0.0f) {
            gblLight2D->color = engine::Rgba::Lerp(gblLight2D->color, fadeTarget, fadeElapsed / fadeLength);
        }
        fadeElapsed += engine::Time::deltaTime * 0.5f;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}
