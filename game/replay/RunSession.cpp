/*
 * Builds up a Replay while a run goes on. BeginFrame appends the frame's input before it runs,
 * EndFrame then reads the outcome from GameManager and adds checkpoints, and Finish sets the
 * closing hash. The two frame calls must alternate, since EndFrame relies on the count BeginFrame
 * has just raised.
 */
#include "game/replay/RunSession.h"

#include "engine/app/AppFocus.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/replay/BuildId.h"
#include "game/replay/StateHash.h"
#include "game/run/GameManager.h"

RunSession::RunSession(const engine::Scene& scene, std::uint64_t seed, std::vector<SavedValue> savedValues)
    : scene(&scene), lastInterruptions(engine::AppFocus::Interruptions()) {
    engine::Time::Reset();
    engine::Random::InitState(seed);
    record.buildId = BuildId::Current();
    record.seed = seed;
    record.savedValues = std::move(savedValues);
    // Sets the health baseline before the first frame, so a loss during that frame counts.
    Observe();
}

void RunSession::BeginFrame(float deltaTime, const engine::InputFrame& input) {
    const int interruptions = engine::AppFocus::Interruptions();
    record.frames.push_back({deltaTime, input, !engine::AppFocus::HasFocus(),
                             static_cast<std::uint32_t>(interruptions - lastInterruptions)});
    // Kept so the next frame stores only the increase: 5 before and 7 now gives 2.
    lastInterruptions = interruptions;
    record.result.frames = static_cast<int>(record.frames.size());
}

void RunSession::EndFrame() {
    if (!IsSceneActive()) {
        return;
    }
    Observe();
    // A run of 650 frames gets checkpoints at 300 and 600.
    if (record.result.frames % checkpointInterval == 0) {
        record.checkpoints.push_back({record.result.frames, StateHash::Of(*scene)});
    }
}

void RunSession::Finish() {
    record.result.finalHash = IsSceneActive() ? StateHash::Of(*scene) : 0;
}

bool RunSession::IsSceneActive() const {
    return &engine::SceneManager::GetActiveScene() == scene;
}

// Health that drops between two looks was lost to hits; a revive or a level-up refills it.
void RunSession::Observe() {
    const GameManager* game = GameManager::Ins();
    if (!game) {
        return;
    }
    const int health = game->GetValuePlayerHP();
    // The starting -1 means no health seen yet. Readings of 100, 80, 100, 90 add 20 and then 10,
    // so hits is 30.
    if (lastHealth >= 0 && health < lastHealth) {
        record.result.hits += lastHealth - health;
    }
    lastHealth = health;
    record.result.waveLevel = game->waveLevel;
    record.result.money = game->updateMoney;
    record.result.gameOver = game->isGameOver;
}
