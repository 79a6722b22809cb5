/*
 * Runs the game without a window by setting up the engine's global services, then driving them one
 * frame at a time. The constructor starts from reset global state and ends with the main menu
 * loaded; Frame() passes one length to the ride recorder and the scene, and FramesUntil() repeats
 * it until a condition holds. Those services are process-wide, so two of these objects must not be
 * alive together.
 */
#include "GameProcess.h"

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/leaderboard/LeaderboardConnection.h"
#include "game/sceneflow/GameScenes.h"
#include "services/leaderboard/LeaderboardClient.h"

GameProcess::GameProcess(std::uint64_t seed, SessionBot::Habits habits,
                         services::leaderboard::LeaderboardClient& leaderboard,
                         const std::filesystem::path& dataFolder)
    : player(seed, habits), leaderboard(leaderboard) {
    engine::Time::Reset();
    engine::Application::ResetQuit();
    engine::Random::InitState(seed);
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    engine::Audio::UseNullBackend();
    engine::PlayerPrefs::Open(dataFolder);
    // Wipes whatever an earlier session left in the folder.
    engine::PlayerPrefs::DeleteAll();
    engine::Input::Reset();
    engine::Input::SetSource(&player);
    rides = std::make_unique<GameRuns>(seed);
    services::ads::HouseAdsSettings adSettings;
    adSettings.seed = seed;
    // The scene is looked up when the ads ask for it, as loading replaces the active one.
    houseAds = std::make_unique<services::ads::HouseAds>(
        adSettings, []() -> engine::Scene& { return engine::SceneManager::GetActiveScene(); });
    services::ads::AdPlatform::SetCurrent(houseAds.get());
    LeaderboardConnection::SetCurrent(&leaderboard);
    engine::SceneManager::SetBuildList(GameScenes());
    engine::SceneManager::LoadScene("MainMenu");
    // A zero-length frame that framesRun() does not count.
    engine::SceneManager::Frame(0.0f);
    rides->EndFrame(scene());
}

// The scenes go first, while the ads and the client they use are still there.
GameProcess::~GameProcess() {
    rides->Finish();
    rides.reset();
    engine::SceneManager::Reset();
    houseAds.reset();
    services::ads::AdPlatform::SetCurrent(nullptr);
    LeaderboardConnection::SetCurrent(nullptr);
    engine::Input::Reset();
    engine::PlayerPrefs::Close();
}

void GameProcess::Frame() {
    engine::Input::BeginFrame();
    // Normally returns frameSeconds; a watched run substitutes its recorded length.
    const float length = rides->FrameLength(frameSeconds);
    rides->BeginFrame(length);
    engine::SceneManager::Frame(length);
    houseAds->Poll();
    leaderboard.Poll();
    // scene() is asked again here because the frame may have changed scenes.
    rides->EndFrame(scene());
    ++frames;
}

// The condition is tested after a frame, so at least one runs even if it already holds; a limit of
// 0 returns false at once.
bool GameProcess::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        Frame();
        if (done()) {
            return true;
        }
    }
    return false;
}

engine::Scene& GameProcess::scene() const {
    return engine::SceneManager::GetActiveScene();
}
