/*
 * Turns the road's scroll speed, read once in Start, into a steady downward move; without a
 * GameManager the object stands still.
 */
#include "game/run/TriggerLevelUpSkill.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/run/GameManager.h"

void TriggerLevelUpSkill::Start() {
    const GameManager* game = GameManager::Ins();
    speed = game ? game->GetScrollUvSpeed() * 100.0f : 0.0f;
}

void TriggerLevelUpSkill::Update() {
    transform().Translate({0.0f, -speed * engine::Time::deltaTime, 0.0f});
}
