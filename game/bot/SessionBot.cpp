#include "game/bot/SessionBot.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/bot/BotTap.h"
#include "game/interface/InterfaceManager.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/replay/ReplayWatch.h"
#include "game/run/GameManager.h"

using engine::SceneObject;

namespace {

// Revive taps that bring no ad (none has loaded yet) before the bot gives the revive up.
constexpr int reviveTapsBeforeGivingUp = 3;
// Real seconds the bot waits for a scene it is leaving to go, in case its tap did not take.
constexpr double leaveTimeoutSeconds = 10.0;

const engine::Text* TextOf(const SceneObject* object) {
    return object ? object->GetComponentInChildren<engine::Text>() : nullptr;
}

// The menu's ranking shows its rows, or has said that the board cannot be reached.
bool RankingSettled(const CanvasMenuManager& menu) {
    if (SessionMarks::IsShown(menu.panelRanking)) {
        return true;
    }
    const engine::Text* status = TextOf(menu.imageLoadPanelRanking);
    return status && status->text == CanvasMenuManager::textRankingUnreachable;
}

// The back button of the menu panel on the screen, if any.
SceneObject* ShownPanelBackButton(const CanvasMenuManager& menu) {
    for (const SceneObject* panel : menu.panels) {
        if (SessionMarks::IsShown(panel)) {
            SceneObject* back = SessionMarks::Descendant(*panel, "Button Back");
            return SessionMarks::IsShown(back) ? back : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

SessionBot::SessionBot(std::uint64_t seed, Habits habits) : habits(habits), riding(seed) {}

void SessionBot::ReadFrame(engine::InputFrame& frame) {
    now = engine::Time::RealClock();
    if (leaving && now - lastTap > leaveTimeoutSeconds) {
        leaving.Reset(nullptr);
    }
    marks.Refresh(engine::SceneManager::GetActiveScene());
    const Screen screen = leaving ? Screen::Waiting : Look();
    if (screen != seen) {
        seen = screen;
        seenSince = now;
        rankingShownAt = -1.0;
        healthDragStep = 0;
    }
    CountRevives();
    Act(frame);
}

SessionBot::Screen SessionBot::Look() const {
    // A watched run plays by itself; the bot watches it to the end.
    if (ReplayWatch::IsWatching()) {
        return Screen::Waiting;
    }
    if (marks.IsAdOnScreen()) {
        return Screen::FullScreenAd;
    }
    if (const CanvasMenuManager* menu = CanvasMenuManager::Ins()) {
        if (!menu->layerCanvas.empty() && SessionMarks::IsShown(menu->layerCanvas.front())) {
            return Screen::MainMenu;
        }
        return SessionMarks::IfShown(marks.rankingPanel) ? Screen::Ranking : Screen::MenuPanel;
    }
    const GameManager* game = GameManager::Ins();
    if (!game || !InterfaceManager::Ins()) {
        return Screen::Waiting;
    }
    if (game->isGameOver) {
        return SessionMarks::IfShown(marks.gameOverPanel) ? Screen::GameOver : Screen::Waiting;
    }
    return SessionMarks::IfShown(marks.devPanel) ? Screen::DevPanel : Screen::Riding;
}

void SessionBot::Act(engine::InputFrame& frame) {
    switch (seen) {
        case Screen::Riding:
            Ride(frame);
            return;
        case Screen::FullScreenAd:
            CloseAdOnceDone();
            break;
        case Screen::MainMenu:
            PlayOrReadRanking();
            break;
        case Screen::Ranking:
            ReadRanking();
            break;
        case Screen::MenuPanel:
            if (Ready() && CanvasMenuManager::Ins()) {
                Tap(ShownPanelBackButton(*CanvasMenuManager::Ins()));
            }
            break;
        case Screen::DevPanel:
            TurnHealthDown();
            break;
        case Screen::GameOver:
            ReviveOrLeave();
            break;
        case Screen::Waiting:
            break;
    }
    finger.ReadFrame(frame);
}

// The close button comes before a rewarded ad has earned its reward; the bot waits for the countdown
// to say it has, as a player who wants the reward does.
void SessionBot::CloseAdOnceDone() {
    SceneObject* close = SessionMarks::IfShown(marks.adCloseButton);
    if (!close || !Ready()) {
        return;
    }
    const engine::Text* caption = marks.adCaption.Get();
    if (caption && caption->text.starts_with(rewardStillComing)) {
        return;
    }
    Tap(close);
}

void SessionBot::PlayOrReadRanking() {
    if (!Ready()) {
        return;
    }
    if (rankingDue) {
        Tap(SessionMarks::IfShown(marks.rankingButton));
        return;
    }
    if (habits.maxRuns > 0 && runs >= habits.maxRuns) {
        return;
    }
    if (TapAndLeave(SessionMarks::IfShown(marks.playButton))) {
        ++runs;
        revivesThisRun = 0;
    }
}

void SessionBot::ReadRanking() {
    const CanvasMenuManager* menu = CanvasMenuManager::Ins();
    if (!menu) {
        return;
    }
    // Rows seen before the menu has published are last visit's; the reading starts with the new ones.
    if (!RankingSettled(*menu)) {
        rankingShownAt = -1.0;
        return;
    }
    if (rankingShownAt < 0.0) {
        rankingShownAt = now;
    }
    if (now - rankingShownAt >= habits.readRankingSeconds && Ready() && Tap(ShownPanelBackButton(*menu))) {
        rankingDue = false;
        ++rankings;
    }
}

void SessionBot::Ride(engine::InputFrame& frame) {
    const GameManager* game = GameManager::Ins();
    if (game && WantsShortRun(*game) && Ready()) {
        riding.LiftFinger();
        Tap(SessionMarks::IfShown(marks.devButton));
        finger.ReadFrame(frame);
        return;
    }
    riding.ReadFrame(frame);
}

bool SessionBot::WantsShortRun(const GameManager& game) const {
    const engine::Slider* health = marks.healthSlider.Get();
    return habits.shortRunFromWave > 0 && game.waveLevel >= habits.shortRunFromWave &&
           engine::Time::timeScale != 0.0f && health && SessionMarks::IfShown(marks.devButton) &&
           static_cast<float>(game.GetValuePlayerHP()) > health->minValue;
}

// A drag along the health slider, from its right end (so the value changes even when the slider
// already stands at its left end) to its left end, a step a frame; then the panel's save button.
void SessionBot::TurnHealthDown() {
    const engine::Slider* slider = marks.healthSlider.Get();
    if (!slider || (healthDragStep == 0 && !Ready())) {
        return;
    }
    const SceneObject& track = slider->gameObject();
    switch (healthDragStep) {
        case 0:
            finger.Press(BotTap::PointOn(track, {1.0f, 0.5f}).value_or(finger.position()));
            break;
        case 1:
            finger.MoveTo(BotTap::PointOn(track, {0.0f, 0.5f}).value_or(finger.position()));
            break;
        case 2:
            finger.Release();
            lastTap = now;
            break;
        default:
            if (Ready()) {
                Tap(SessionMarks::IfShown(marks.devSaveButton));
            }
            return;
    }
    ++healthDragStep;
}

void SessionBot::ReviveOrLeave() {
    if (!Ready()) {
        return;
    }
    if (revivesThisRun < habits.revivesPerRun && reviveTaps < reviveTapsBeforeGivingUp &&
        Tap(SessionMarks::IfShown(marks.reviveButton))) {
        ++reviveTaps;
        return;
    }
    if (TapAndLeave(SessionMarks::IfShown(marks.menuButton))) {
        rankingDue = true;
    }
}

// A run that was over and goes on again was revived; leaving the scene is no revive.
void SessionBot::CountRevives() {
    const GameManager* game = GameManager::Ins();
    const bool isOver = game && game->isGameOver;
    if (isOver && !wasGameOver) {
        reviveTaps = 0;
    }
    if (game && !isOver && wasGameOver) {
        ++revives;
        ++revivesThisRun;
    }
    wasGameOver = isOver;
}

bool SessionBot::Ready() const {
    return now - seenSince >= habits.lookSeconds && now - lastTap >= habits.lookSeconds;
}

bool SessionBot::Tap(SceneObject* widget) {
    if (!widget || !BotTap::Tap(finger, *widget)) {
        return false;
    }
    lastTap = now;
    return true;
}

bool SessionBot::TapAndLeave(SceneObject* button) {
    if (!Tap(button)) {
        return false;
    }
    leaving.Reset(button);
    return true;
}
