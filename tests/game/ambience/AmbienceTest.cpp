/*
 * Steps small hand-built scenes through a real frame loop and checks the day-night cycle and the
 * camera shakes against game time. A shared base fixture resets the clock, seeds the random
 * numbers and advances frames; one derived fixture wires a player, headlight, light and cycle, the
 * other a camera, its noise and the shake manager. The clock and its scale are static state, so a
 * test sets them up before it creates any object. Timing checks allow for a change showing only at
 * the end of a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Light2D.h"
#include "game/ambience/CameraManager.h"
#include "game/ambience/DayCircle.h"
#include "game/player/Player.h"

using engine::Rgba;
using engine::SceneObject;
using engine::Time;

namespace {

// Game time since the scene began, in frames of the given length.
class AmbienceScene : public ::testing::Test {
protected:
    void Start(uint64_t seed) {
        Time::Reset();
        engine::Random::InitState(seed);
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            loop.Step(scene, seconds);
        }
    }

    engine::Scene scene{"Ambience"};
    engine::FrameLoop loop;
};

class DayAndNight : public AmbienceScene {
protected:
    // The phase and the light's colour are set by hand before the first frame, so a scene that
    // begins at night already looks like night and no fade is needed to get there.
    void Build(uint64_t seed, bool startAtNight) {
        Start(seed);
        SceneObject& body = scene.CreateObject("Player");
        player = &body.AddComponent<Player>();
        headlight = &scene.CreateObject("Headlight", &body);
        player->lightObj = headlight;
        SceneObject& lightObject = scene.CreateObject("Global Light 2D");
        cycle = &lightObject.AddComponent<DayCircle>();
        cycle->isNight = startAtNight;
        light = &lightObject.AddComponent<engine::Light2D>();
        light->color = startAtNight ? cycle->nightColor : cycle->dayColor;
    }
    // Runs frames until the phase flips; answers the game time of the flip.
    float NextSwitch(float frameSeconds) {
        const bool wasNight = cycle->isNight;
        // The limit ends the loop if the phase never flips. It lies well beyond the second switch
        // of the longest phase, 2 x 299 = 598 s, so reaching it fails the caller's time check.
        while (cycle->isNight == wasNight && Time::time < 1000.0f) {
            Frames(1, frameSeconds);
        }
        return Time::time;
    }
    // The differences of all four channels are summed, so a limit of 0.05 bounds the total and not
    // each channel.
    static float Distance(Rgba a, Rgba b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    }

    Player* player = nullptr;
    SceneObject* headlight = nullptr;
    DayCircle* cycle = nullptr;
    engine::Light2D* light = nullptr;
};

class PhaseLength : public DayAndNight, public ::testing::WithParamInterface<uint64_t> {
protected:
    static constexpr float frame = 0.25f;
};

TEST_P(PhaseLength, DayAndNightTakeTurnsEveryPhaseDrawnOnceBetweenTwoAndFiveMinutes) {
    Build(GetParam(), false);
    Frames(1, frame);
    // Phases are timed from the end of the first frame, after which the drawn length is read as
    // well.
    const float started = Time::time;
    EXPECT_FALSE(headlight->activeSelf()) << "by day the headlight is off";
    const auto phase = static_cast<float>(cycle->phaseSeconds);
    EXPECT_GE(phase, 120.0f);
    EXPECT_LE(phase, 299.0f);
    // A flip is seen only at a frame's end, up to one frame late. The expected value is the middle
    // of that window: a phase of 120 s gives 120.125 with a tolerance of 0.126, so about 120 to
    // 120.25 passes.
    EXPECT_NEAR(NextSwitch(frame) - started, phase + frame / 2.0f, frame / 2.0f + 1e-3f);
    EXPECT_TRUE(cycle->isNight);
    EXPECT_TRUE(headlight->activeSelf()) << "the headlight goes on at once";
    // Measured from the same start and with the same tolerance, so the lateness of the first flip
    // must not add to the second: for 120 s the window is about 240 to 240.25.
    EXPECT_NEAR(NextSwitch(frame) - started, 2.0f * phase + frame / 2.0f, frame / 2.0f + 1e-3f);
    EXPECT_FALSE(cycle->isNight);
    EXPECT_FALSE(headlight->activeSelf());
    EXPECT_EQ(static_cast<float>(cycle->phaseSeconds), phase);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PhaseLength, ::testing::Values(1u, 2u, 3u, 4u));

TEST_F(DayAndNight, StartingAtNightTheHeadlightIsOnAndTheFirstSwitchBringsDayBack) {
    Build(5, true);
    Frames(1, 0.25f);
    EXPECT_TRUE(headlight->activeSelf());
    EXPECT_EQ(light->color, cycle->nightColor) << "the light keeps the colour the scene gave it";
    NextSwitch(0.25f);
    EXPECT_FALSE(cycle->isNight);
    EXPECT_FALSE(headlight->activeSelf());
    // Five seconds outlast the longest fade, which is twice a drawn length of at most 2 s.
    Frames(20, 0.25f);
    EXPECT_LT(Distance(light->color, cycle->dayColor), 0.05f);
}

// Frames of 1/32 s, so the fade's half-speed clock adds up exactly.
TEST_F(DayAndNight, TheLightFadesInOverTwiceTheDrawnLengthAndStandsStillWhilePaused) {
    constexpr float frame = 1.0f / 32.0f;
    Build(6, false);
    Frames(16, frame);
    // Called directly, so the fade starts here and not after a phase of two minutes or more.
    cycle->SwitchDays();
    const float length = cycle->fadeLength;
    EXPECT_GE(length, 1.0f);
    EXPECT_LE(length, 2.0f);
    EXPECT_EQ(cycle->fadeTarget, cycle->nightColor);
    const float began = Time::time;
    float lastStep = began;
    float elapsed = cycle->fadeElapsed;
    Frames(1, frame);
    EXPECT_LT(Distance(light->color, cycle->dayColor), 0.05f) << "eases in: the first frame closes little";
    // Six seconds exceed the longest fade of 4 s. The loop notes the last frame in which the
    // fade's clock still moved, which is how the end of the fade is found.
    while (Time::time < began + 6.0f) {
        Frames(1, frame);
        if (cycle->fadeElapsed != elapsed) {
            lastStep = Time::time;
            elapsed = cycle->fadeElapsed;
        }
    }
    // The switch itself counted the first frame of the fade.
    EXPECT_NEAR(lastStep - began + frame, 2.0f * length, frame + 1e-3f);
    EXPECT_LT(Distance(light->color, cycle->nightColor), 0.01f) << "ends next to the night colour";

    cycle->SwitchDays();
    // A quarter of a second is well inside even the shortest fade of 2 s, so the colour is still
    // changing when the pause begins.
    Frames(8, frame);
    const Rgba fading = light->color;
    Time::timeScale = 0.0f;
    Frames(8, frame);
    EXPECT_EQ(light->color, fading);
    Time::timeScale = 1.0f;
}

class CameraShake : public AmbienceScene {
protected:
    void SetUp() override {
        Start(1);
        SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.AddComponent<engine::Camera>();
        noise = &cameraObject.AddComponent<engine::CameraNoise>();
        // The gains start away from zero so that finding them at zero after the first frame shows
        // that the manager cleared them.
        noise->amplitudeGain = 0.7f;
        noise->frequencyGain = 0.7f;
        shakes = &scene.CreateObject("CameraManager").AddComponent<CameraManager>();
        shakes->virtualCamera = cameraObject.GetComponent<engine::Camera>();
        Frames(1, step);
    }
    void ExpectGains(float amplitude, float frequency, const char* when) const {
        EXPECT_FLOAT_EQ(noise->amplitudeGain, amplitude) << when;
        EXPECT_FLOAT_EQ(noise->frequencyGain, frequency) << when;
    }

    // The checks around a shake's end stand 5 and 7 frames after its start, at 0.25 s and 0.35 s.
    // They enclose the end without depending on which frame near 0.3 s notices it.
    static constexpr float step = 0.05f;
    engine::CameraNoise* noise = nullptr;
    CameraManager* shakes = nullptr;
};

TEST_F(CameraShake, TheCameraIsStillOutsideShakes) {
    EXPECT_EQ(CameraManager::Ins(), shakes);
    ExpectGains(0.0f, 0.0f, "when the manager first runs");
}

// All shakes write the same pair of gains, while each keeps its own end. The last two frames reach
// 0.45 s, which is 0.35 s into the normal shake and so past its end too.
TEST_F(CameraShake, ALaterShakeOverwritesTheGainsAndTheFirstToEndStopsAll) {
    shakes->ShakeCameraDouble();
    ExpectGains(2.4f, 4.0f, "double shake");
    Frames(2, step);
    shakes->ShakeCamera();
    ExpectGains(1.2f, 2.0f, "the normal shake 0.1 s later");
    Frames(3, step);
    ExpectGains(1.2f, 2.0f, "0.25 s after the double shake began");
    Frames(2, step);
    ExpectGains(0.0f, 0.0f, "0.35 s: the double shake's end stilled the camera");
    Frames(2, step);
    ExpectGains(0.0f, 0.0f, "and the normal shake's end changes nothing");
}

TEST_F(CameraShake, AWaveShakeInterruptedByADeathEndsWithTheDeathsShake) {
    shakes->ShakeCameraSetDuration(1.0f);
    ExpectGains(1.2f, 2.0f, "wave shake");
    // The death comes 0.5 s into the wave shake, so the final check at 0.85 s still lies within
    // the wave shake's one second.
    Frames(10, step);
    shakes->ShakeCamera();
    Frames(5, step);
    ExpectGains(1.2f, 2.0f, "0.25 s after the death");
    Frames(2, step);
    ExpectGains(0.0f, 0.0f, "0.35 s after the death, before the wave shake's second");
}

TEST_F(CameraShake, AShakeStartedWhilePausedLastsUntilItsGameTimeHasPassed) {
    Time::timeScale = 0.0f;
    shakes->ShakeCamera();
    // Unpaused, these 20 frames would be a full second, far longer than the shake.
    Frames(20, step);
    ExpectGains(1.2f, 2.0f, "paused");
    Time::timeScale = 1.0f;
    Frames(7, step);
    ExpectGains(0.0f, 0.0f, "0.35 s of game time later");
}

TEST_F(CameraShake, SwitchedOffNoShakeChangesTheGains) {
    // Set after the manager's first frame, so the switch has to take effect while the scene is
    // running.
    shakes->isCameraShake = false;
    shakes->ShakeCamera();
    shakes->ShakeCameraDouble();
    shakes->ShakeCameraSetDuration(1.0f);
    ExpectGains(0.0f, 0.0f, "shakes off");
    Frames(4, step);
    ExpectGains(0.0f, 0.0f, "shakes off, later");
}

}  // namespace
