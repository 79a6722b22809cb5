#include "game/replay/ReplayWatcher.h"

#include <cstdio>

#include "engine/app/AppFocus.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/common/UiBuilder.h"
#include "game/replay/RecordedWindow.h"
#include "game/replay/RunSavedValues.h"

namespace {

constexpr const char* ridingScene = "Riding";
constexpr const char* menuScene = "MainMenu";
// Over the game's panels and its ads, so the way back always shows.
constexpr int overlaySortingOrder = 900;
// Below the heads-up display's top bar, clear of its pause button.
constexpr float overlayHeight = -235.0f;
constexpr engine::Vec2 chipSize{280.0f, 96.0f};
constexpr engine::Vec2 backSize{300.0f, 100.0f};

}  // namespace

std::unique_ptr<ReplayWatcher> ReplayWatcher::Start(Replay replay, engine::InputSource& viewer,
                                                    std::string& error) {
    const std::filesystem::path store = engine::PlayerPrefs::FilePath();
    if (store.empty()) {
        error = "A replay cannot be watched while saved data is kept in memory only: it would be lost";
        return nullptr;
    }
    auto runData = std::make_unique<PrivateFolder>(store.parent_path(), "watch-", error);
    if (runData->path().empty()) {
        return nullptr;
    }
    return std::unique_ptr<ReplayWatcher>(
        new ReplayWatcher(std::move(replay), viewer, store.parent_path(), std::move(runData)));
}

// The menu goes at the end of the next frame, with nothing pressed in it: the recorded input starts
// with the riding scene's first frame.
ReplayWatcher::ReplayWatcher(Replay replay, engine::InputSource& viewer, std::filesystem::path playerData,
                             std::unique_ptr<PrivateFolder> runData)
    : recorded(std::move(replay)),
      viewer(viewer),
      playerData(std::move(playerData)),
      runData(std::move(runData)),
      input(recorded.frames),
      focusBefore(engine::AppFocus::HasFocus()) {
    engine::PlayerPrefs::Open(this->runData->path());
    RunSavedValues::Restore(recorded.savedValues);
    engine::Input::SetSource(nullptr);
    engine::SceneManager::LoadScene(ridingScene);
}

ReplayWatcher::~ReplayWatcher() {
    if (stage != Stage::Over) {
        GiveBackSavedData();
    }
}

float ReplayWatcher::FrameLength(float measured) const {
    const ReplayFrame* frame = input.Current();
    return stage == Stage::Playing && frame ? frame->deltaTime : measured;
}

void ReplayWatcher::BeginFrame(float length) {
    engine::InputFrame viewed;
    viewer.ReadFrame(viewed);
    if (stage != Stage::Playing) {
        return;
    }
    backAsked = backAsked || ViewerWantsBack(viewed);
    if (const ReplayFrame* frame = input.Current()) {
        RecordedWindow::Apply(*frame);
        run->BeginFrame(length, frame->input);
    }
}

bool ReplayWatcher::EndFrame(const engine::Scene& active) {
    switch (stage) {
        case Stage::Loading:
            if (active.name() == ridingScene) {
                BeginPlaying(active);
            }
            break;
        case Stage::Playing:
            run->EndFrame();
            if (input.IsFinished() || !run->IsSceneActive() || backAsked) {
                StopPlaying(active);
            }
            break;
        case Stage::Leaving:
            if (active.name() == menuScene) {
                GiveBackSavedData();
            }
            break;
        case Stage::Over:
            break;
    }
    return stage == Stage::Over;
}

const RunResult& ReplayWatcher::result() const {
    return run ? run->result() : finished;
}

void ReplayWatcher::BeginPlaying(const engine::Scene& scene) {
    run.emplace(scene, recorded.seed, recorded.savedValues);
    engine::Input::SetSource(&input);
    ShowOverlay(engine::SceneManager::GetActiveScene());
    stage = Stage::Playing;
}

// A run that went to the menu by itself leaves a menu that has not run yet: the player's saved data
// comes back before it does. Otherwise the menu is asked for, and the run's saved data stays until
// the riding scene has gone, so what it saves as it goes stays out of the player's.
void ReplayWatcher::StopPlaying(const engine::Scene& active) {
    run->Finish();
    finished = run->result();
    std::printf("replay %s\n", finished.Summary().c_str());
    std::fflush(stdout);
    engine::Input::SetSource(nullptr);
    if (!run->IsSceneActive() && active.name() == menuScene) {
        GiveBackSavedData();
        return;
    }
    engine::SceneManager::LoadScene(menuScene);
    stage = Stage::Leaving;
}

void ReplayWatcher::GiveBackSavedData() {
    engine::PlayerPrefs::Open(playerData);
    runData.reset();
    if (engine::AppFocus::HasFocus() != focusBefore) {
        engine::AppFocus::Report(focusBefore ? engine::AppFocus::Event::focusGained
                                             : engine::AppFocus::Event::focusLost);
    }
    engine::Input::SetSource(&viewer);
    stage = Stage::Over;
}

bool ReplayWatcher::ViewerWantsBack(const engine::InputFrame& viewed) const {
    if (viewed.backReleased) {
        return true;
    }
    if (!viewed.released || !backButton) {
        return false;
    }
    const engine::Canvas* canvas = engine::Canvas::Of(*backButton);
    const engine::UiRect* rect = backButton->GetComponent<engine::UiRect>();
    return canvas && rect && rect->CanvasPlacement().Contains(canvas->ScreenToCanvas(viewed.position));
}

// Pictures and labels only: nothing on it takes the recorded pointer, which still plays the run
// underneath; the way back answers the viewer's pointer, looked at in BeginFrame.
void ReplayWatcher::ShowOverlay(engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateObject(overlayName);
    canvas.AddComponent<engine::Canvas>().sortingOrder = overlaySortingOrder;
    UiBuilder ui(scene);
    engine::SceneObject& chip =
        ui.Rect("Replay Label", canvas, {0.0f, 1.0f}, {40.0f + chipSize.x * 0.5f, overlayHeight}, chipSize);
    ui.Picture(chip, "sprites/ui_replay_chip.svg");
    // Right of the chip's round mark.
    ui.Label(
        ui.Rect("Replay Label Text", chip, {0.5f, 0.5f}, {22.0f, 2.0f}, {chipSize.x - 64.0f, chipSize.y}),
        labelText, 46.0f, engine::TextAnchor::MiddleCenter, UiBuilder::cream);
    engine::SceneObject& back =
        ui.Rect(backButtonName, canvas, {1.0f, 1.0f}, {-40.0f - backSize.x * 0.5f, overlayHeight}, backSize);
    ui.Picture(back, "sprites/ui_button.svg");
    ui.Label(ui.Stretch("Replay Back Label", back), backText, 44.0f, engine::TextAnchor::MiddleCenter,
             UiBuilder::navy);
    backButton.Reset(&back);
}
