/*
 * Runs the real scenes frame by frame against scripted input, scripted ads, a silent audio backend
 * and a private save folder. The engine services are global, so SetUp puts each into a known state
 * and TearDown undoes this, scenes first. Launch must come before anything that looks up objects
 * or managers. Taps and the back key queue their input and then run one frame through Frames,
 * which also lets the ad platform answer.
 */
#include "MenuFixture.h"

#include <unistd.h>

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/managers/AudioManager.h"
#include "game/managers/CanvasMenuManager.h"
#include "game/scenes/GameScenes.h"

void MenuFixture::SetUp() {
    engine::Time::Reset();
    engine::Application::ResetQuit();
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::InitState(11);
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    sound = &engine::Audio::UseNullBackend();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id separates parallel processes and the test name separates tests within one.
    // The folder is emptied before PlayerPrefs opens it, so leftovers under a reused process id
    // are not loaded.
    dataFolder = std::filesystem::temp_directory_path() /
                 ("jalanan-menu-tests-" + std::to_string(getpid()) + "-" + test);
    std::filesystem::remove_all(dataFolder);
    engine::PlayerPrefs::Open(dataFolder);
    engine::Input::SetSource(&input);
    services::ads::AdPlatform::SetCurrent(&ads);
    engine::SceneManager::Reset();
    engine::SceneManager::SetBuildList(GameScenes());
}

// Order matters: the scenes are dropped while ads, input and saved data are still in place, and
// PlayerPrefs is closed before its folder is deleted.
void MenuFixture::TearDown() {
    engine::SceneManager::Reset();
    services::ads::AdPlatform::SetCurrent(nullptr);
    engine::Input::Reset();
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dataFolder);
    engine::Application::ResetQuit();
    // A global that outlives the scenes, so a rate set during one test must not carry over into
    // the next.
    engine::Application::targetFrameRate = 60;
    engine::Time::Reset();
}

void MenuFixture::Launch() {
    engine::SceneManager::LoadScene("MainMenu");
    Frames(2);
    // A failed ASSERT returns only from Launch. The calling test goes on unless it checks for the
    // failure itself.
    ASSERT_EQ(ActiveScene(), "MainMenu");
}

void MenuFixture::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine::SceneManager::RunFrames(1, frameSeconds);
        // Polled after the frame, so the game can react to an answer in the next frame at the
        // earliest.
        ads.Poll();
    }
}

void MenuFixture::Seconds(float seconds) {
    Frames(static_cast<int>(seconds / frameSeconds + 0.5f));
}

bool MenuFixture::RunUntilScene(const std::string& name, float seconds) {
    // The name is checked before each frame, so a scene that is already active costs no frame. The
    // check after the loop catches a scene that became active in the last one.
    for (float waited = 0.0f; waited < seconds; waited += frameSeconds) {
        if (ActiveScene() == name) {
            return true;
        }
        Frames(1);
    }
    return ActiveScene() == name;
}

engine::SceneObject& MenuFixture::Object(const std::string& name) const {
    engine::SceneObject* object = engine::SceneManager::GetActiveScene().Find(name);
    // An object that exists but is hidden, itself or through a parent, counts as missing, so a
    // test cannot tap what the player could not see.
    if (!object || !object->activeInHierarchy()) {
        // Thrown so the test stops here with the reason; gtest reports it as this test's failure.
        throw std::runtime_error("no active object named " + name);
    }
    return *object;
}

void MenuFixture::Tap(const std::string& name) {
    Tap(Object(name));
}

void MenuFixture::Tap(const engine::SceneObject& widget) {
    TapAt(widget, {0.5f, 0.5f});
}

// The fraction is measured from the low corner: a widget from (100, 40) with size (200, 80) and
// fraction (0.5, 0.5) gives canvas point (200, 80). That is converted to a screen point for the
// press. Press and release are both queued before the single frame runs.
void MenuFixture::TapAt(const engine::SceneObject& widget, engine::Vec2 fraction) {
    const engine::UiPlacement placement = widget.GetComponent<engine::UiRect>()->CanvasPlacement();
    const engine::Vec2 low = placement.Min();
    const engine::Vec2 size = placement.Max() - low;
    const engine::Vec2 point{low.x + size.x * fraction.x, low.y + size.y * fraction.y};
    input.Press(engine::Canvas::Of(widget)->CanvasToScreen(point));
    input.Release();
    Frames(1);
}

void MenuFixture::PressBack() {
    input.PressBack();
    Frames(1);
}

CanvasMenuManager& MenuFixture::Menu() const {
    CanvasMenuManager* menu = CanvasMenuManager::Ins();
    EXPECT_NE(menu, nullptr);
    return *menu;
}

AudioManager& MenuFixture::Audio() const {
    AudioManager* audio = AudioManager::Ins();
    EXPECT_NE(audio, nullptr);
    return *audio;
}

int MenuFixture::ForwardClicks() const {
    return ClicksOf("clipSfxUiFoward");
}

int MenuFixture::BackwardClicks() const {
    return ClicksOf("clipSfxUiBackward");
}

int MenuFixture::ClicksOf(const std::string& clipName) const {
    // Counts by the id of the interface source, the one the menu clicks are looked for on.
    return sound->CountPlays(Audio().audioSourceSfxInterface->id(), clipName);
}
