#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/input/InputSource.h"
#include "game/replay/PrivateFolder.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayInput.h"
#include "game/replay/RunSession.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// Plays a downloaded run in the riding scene while the game runs, as the program's --replay does:
// the run's saved values go into saved data of its own, so the player's stay untouched; the scene
// starts on the run's seed and each frame gets the recorded length, input and window state. A
// "REPLAY" label and a way back ("KEMBALI", or the back key) lie over the scene; they answer the
// viewer's own input, read beside the recorded one. When the frames run out, the run leaves its
// scene or the viewer goes back, the main menu is loaded and the player's saved data comes back
// before the menu first runs.
class ReplayWatcher {
public:
    static constexpr const char* labelText = "REPLAY";
    static constexpr const char* backText = "KEMBALI";
    static constexpr const char* overlayName = "Canvas Replay";
    static constexpr const char* backButtonName = "Button Replay Back";

    // Sets the player's saved data aside and asks for the riding scene. Nothing, with error, when the
    // saved data has no folder to come back from (values kept in memory only) or none can be made.
    // `viewer` is read every frame for the way back; it must outlive the watcher.
    static std::unique_ptr<ReplayWatcher> Start(Replay replay, engine::InputSource& viewer,
                                                std::string& error);
    // Puts the player's saved data and the viewer's input back if the watch was cut short.
    ~ReplayWatcher();
    ReplayWatcher(const ReplayWatcher&) = delete;
    ReplayWatcher& operator=(const ReplayWatcher&) = delete;

    float FrameLength(float measured) const;
    void BeginFrame(float length);
    // Answers true once the watch is over: the menu is active and the player's saved data is back.
    bool EndFrame(const engine::Scene& active);

    // The watched run so far, as the summary line reports it.
    const RunResult& result() const;

private:
    enum class Stage {
        // The riding scene has been asked for.
        Loading,
        Playing,
        // The main menu has been asked for.
        Leaving,
        Over,
    };

    ReplayWatcher(Replay replay, engine::InputSource& viewer, std::filesystem::path playerData,
                  std::unique_ptr<PrivateFolder> runData);

    void BeginPlaying(const engine::Scene& scene);
    void StopPlaying(const engine::Scene& active);
    void GiveBackSavedData();
    bool ViewerWantsBack(const engine::InputFrame& viewed) const;
    void ShowOverlay(engine::Scene& scene);

    Replay recorded;
    engine::InputSource& viewer;
    std::filesystem::path playerData;
    std::unique_ptr<PrivateFolder> runData;
    ReplayInput input;
    bool focusBefore;
    Stage stage = Stage::Loading;
    bool backAsked = false;
    std::optional<RunSession> run;
    RunResult finished;
    engine::ObjectRef<engine::SceneObject> backButton;
};
