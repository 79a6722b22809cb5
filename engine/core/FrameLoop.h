#pragma once

namespace engine {

class Scene;

// One frame of the game: clocks, physics steps on scaled time, Update, routines, LateUpdate,
// delayed destruction, end-of-frame removal. Input is read before and drawing done after by the
// caller, so the same loop serves the window, the offscreen runs and the tests.
class FrameLoop {
public:
    // The most physics steps one frame may run; further owed time is dropped, so a slow frame
    // slows the game down instead of snowballing.
    static constexpr int maxStepsPerFrame = 8;

    // Runs one frame of the given real length on the scene; answers the physics steps it ran.
    int Step(Scene& scene, float realSeconds);
    // Forgets owed physics time (a new scene starts clean).
    void ResetSteps() { owedStepTime = 0.0; }

private:
    int RunFixedSteps(Scene& scene);

    double owedStepTime = 0.0;
};

}  // namespace engine
