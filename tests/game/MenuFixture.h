#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Vec2.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "services/ads/ScriptedAdPlatform.h"

namespace engine {
class NullAudioBackend;
class SceneObject;
}  // namespace engine

class AudioManager;
class CanvasMenuManager;

// The game's two real scenes in the build list (0 "MainMenu", 1 "Riding") with silent audio, scripted
// input and saved data in a folder of this test's own, so parallel test processes never share it.
// Frames are 1/60 s, as the game runs; the scripted ad platform answers after each frame.
class MenuFixture : public ::testing::Test {
protected:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Loads the menu as the game's first scene and runs until its components have started.
    void Launch();
    void Frames(int count);
    void Seconds(float seconds);
    // Runs frames until the active scene has this name; false after the given seconds.
    bool RunUntilScene(const std::string& name, float seconds = 5.0f);

    // The active object of that name in the running scene; throws (failing the test) when there is none.
    engine::SceneObject& Object(const std::string& name) const;
    // A tap (press and release in one frame) at the middle of a UI object, then that frame.
    void Tap(const std::string& name);
    void Tap(const engine::SceneObject& widget);
    // A tap at a point of a UI object given as fractions of its width and height.
    void TapAt(const engine::SceneObject& widget, engine::Vec2 fraction);
    // The back key pressed and released, then that frame.
    void PressBack();

    CanvasMenuManager& Menu() const;
    AudioManager& Audio() const;
    // Interface clicks started so far, forward or backward.
    int ForwardClicks() const;
    int BackwardClicks() const;

    const std::string& ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }

    engine::LogCapture log;
    engine::ScriptedInput input;
    engine::NullAudioBackend* sound = nullptr;
    services::ads::ScriptedAdPlatform ads;

private:
    int ClicksOf(const std::string& clipName) const;

    std::filesystem::path dataFolder;
};
