#pragma once

namespace engine {

// The process-wide clocks, sampled once per frame so every component and routine of a frame
// sees the same values. Seconds throughout.
class Time {
public:
    // Multiplies game time; 0 freezes the game (no physics steps, game-time routines wait).
    static float timeScale;
    // Game-time length of the current frame; inside a physics step, the step's length.
    static float deltaTime;
    // Real length of the current frame, whatever the scale.
    static float unscaledDeltaTime;
    // Game-time length of one physics step.
    static float fixedDeltaTime;
    // Game time since the application started; inside a physics step, the step's time.
    static float time;
    // Game time since the current scene was loaded.
    static float timeSinceLevelLoad;
    // Real time since the application started.
    static float realtimeSinceStartup;
    // Frames run since the application started.
    static int frameCount;
    // Longest game time one frame may advance, so a stall does not fire a burst of steps.
    static float maximumDeltaTime;

    // Back to a fresh start: tests and the headless driver begin from known clocks.
    static void Reset();
    // Advances all clocks by one frame of the given real length.
    static void BeginFrame(float realSeconds);
    // Restarts the level clock when a scene has been loaded.
    static void LevelLoaded();
    // The game and real clocks as the frame loop sums them, in double: what timed waits compare
    // against, so waits of whole frames end on the frame they should.
    static double GameClock();
    static double RealClock();
};

}  // namespace engine
