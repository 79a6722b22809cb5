#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Time::timeScale = 1.0f;
float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::time = 0.0f;
float Time::timeSinceLevelLoad = 0.0f;
float Time::realtimeSinceStartup = 0.0f;
int Time::frameCount = 0;
float Time::maximumDeltaTime = 1.0f / 3.0f;

namespace {
// The clocks are summed in double and read out as float, so a run of 1/60 s frames reaches one
// second on the 60th frame instead of falling a hair short and waking routines a frame late.
double gameClock = 0.0;
double levelClock = 0.0;
double realClock = 0.0;
}  // namespace

void Time::Reset() {
    timeScale = 1.0f;
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    time = 0.0f;
    timeSinceLevelLoad = 0.0f;
    realtimeSinceStartup = 0.0f;
    frameCount = 0;
    gameClock = 0.0;
    levelClock = 0.0;
    realClock = 0.0;
}

void Time::BeginFrame(float realSeconds) {
    // A frame length that is not a finite, non-negative number (a damaged replay, a broken clock)
    // counts as a frame of no length, so no clock turns NaN or runs backwards.
    unscaledDeltaTime = std::isfinite(realSeconds) && realSeconds > 0.0f ? realSeconds : 0.0f;
    deltaTime = std::min(unscaledDeltaTime, maximumDeltaTime) * std::max(timeScale, 0.0f);
    gameClock += deltaTime;
    levelClock += deltaTime;
    realClock += unscaledDeltaTime;
    time = static_cast<float>(gameClock);
    timeSinceLevelLoad = static_cast<float>(levelClock);
    realtimeSinceStartup = static_cast<float>(realClock);
    ++frameCount;
}

double Time::GameClock() { return gameClock; }

double Time::RealClock() { return realClock; }

void Time::LevelLoaded() {
    levelClock = 0.0;
    timeSinceLevelLoad = 0.0f;
}

}  // namespace engine
