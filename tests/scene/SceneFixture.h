#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneProbe.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

// A build list of two scenes: 0 "MainMenu" with one probe labelled "Menu", and 1 "Riding" whose
// builder places a probe labelled "Rider" and queues ridingSteps load steps, each journaled as
// "step <n>". The menu is loaded and running when a test starts.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float frameSeconds = 0.02f;
    static constexpr int ridingSteps = 10;

    void SetUp() override {
        engine::Time::Reset();
        engine::Application::ResetQuit();
        engine::SceneManager::Reset();
        engine::SceneManager::SetBuildList(
            {{"MainMenu",
              [this](engine::Scene& scene, engine::LoadSteps&) {
                  menuProbe = &scene.CreateObject("Menu").AddComponent<SceneProbe>(journal, "Menu");
              }},
             {"Riding", [this](engine::Scene& scene, engine::LoadSteps& steps) {
                  scene.CreateObject("Rider").AddComponent<SceneProbe>(journal, "Rider");
                  for (int step = 0; step < ridingSteps; ++step) {
                      steps.Add([this, step] { journal.push_back("step " + std::to_string(step)); });
                  }
              }}});
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::Frame(frameSeconds);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
        journal.clear();
    }

    void TearDown() override {
        engine::SceneManager::Reset();
        engine::Time::Reset();
        engine::Application::ResetQuit();
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // Position of the first such entry, or -1.
    int IndexOf(const std::string& entry) const {
        const auto found = std::find(journal.begin(), journal.end(), entry);
        return found == journal.end() ? -1 : static_cast<int>(found - journal.begin());
    }
    const std::string& ActiveName() const { return engine::SceneManager::GetActiveScene().name(); }

    std::vector<std::string> journal;
    // The menu's probe, valid while the menu scene is active.
    SceneProbe* menuProbe = nullptr;
};
