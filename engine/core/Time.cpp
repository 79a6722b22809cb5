#include "engine/core/Time.h"

#include <algorithm>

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

void Time::Reset() {
    timeScale = 1.0f;
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    time = 0.0f;
    timeSinceLevelLoad = 0.0f;
    realtimeSinceStartup = 0.0f;
    frameCount = 0;
}

void Time::BeginFrame(float realSeconds) {
    unscaledDeltaTime = std::max(realSeconds, 0.0f);
    deltaTime = std::min(unscaledDeltaTime, maximumDeltaTime) * std::max(timeScale, 0.0f);
    time += deltaTime;
    timeSinceLevelLoad += deltaTime;
    realtimeSinceStartup += unscaledDeltaTime;
    ++frameCount;
}

void Time::LevelLoaded() { timeSinceLevelLoad = 0.0f; }

}  // namespace engine
