#include "engine/core/FrameLoop.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

int FrameLoop::Step(Scene& scene, float realSeconds) {
    Time::BeginFrame(realSeconds);
    scene.RunStarts();
    const int steps = RunFixedSteps(scene);
    scene.RunStarts();
    scene.RunUpdate();
    scene.RunRoutines();
    // Objects switched on by Update or a routine (a fired bullet) take part in this LateUpdate.
    scene.RunStarts();
    scene.RunLateUpdate();
    scene.RunDelayedDestroys();
    scene.EndFrame();
    return steps;
}

int FrameLoop::RunFixedSteps(Scene& scene) {
    owedStepTime += Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    // A hair of tolerance so 0.04 s of owed time counts as two 0.02 s steps despite rounding.
    const double tolerance = step * 1e-4;
    const float frameDelta = Time::deltaTime;
    const float frameTime = Time::time;
    int steps = 0;
    while (owedStepTime + tolerance >= step && steps < maxStepsPerFrame) {
        owedStepTime -= step;
        ++steps;
        // Inside a step the clocks read the step's own length and time.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = frameTime - static_cast<float>(owedStepTime > 0.0 ? owedStepTime : 0.0);
        scene.RunFixedUpdate();
        scene.RunStarts();
    }
    if (steps == maxStepsPerFrame && owedStepTime >= step) {
        owedStepTime = 0.0;
    }
    Time::deltaTime = frameDelta;
    Time::time = frameTime;
    return steps;
}

}  // namespace engine
