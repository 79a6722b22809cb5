/*
 * Builds a scene with one camera and steps it by hand, without a game loop. Frame sets the time
 * first, so that the updates see the new step, and draws last, so that the recording shows their
 * results. Present then closes the recording, which tests read as lastFrame.
 */
#include "RecordedScene.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"

namespace engine::test {

void RecordedScene::SetUp() {
    Time::Reset();
    Screen::SetSize(90, 160);
    scene = std::make_unique<Scene>("Recorded");
    SceneObject& eye = scene->CreateObject("Main Camera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<Camera>().orthographicSize = 8.0f;
}

void RecordedScene::TearDown() {
    scene.reset();
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
}

void RecordedScene::Frame(float seconds) {
    Time::BeginFrame(seconds);
    scene->RunStarts();
    scene->RunUpdate();
    scene->RunLateUpdate();
    scene->EndFrame();
    scene->Service<RenderService>().Render(backend);
    backend.Present();
}

}  // namespace engine::test
