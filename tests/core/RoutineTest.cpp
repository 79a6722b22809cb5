/*
 * Runs routines on a component through a FrameLoop with chosen frame lengths and checks on which
 * frame they resume and what ends them. The routines of Waiter write to a journal, stamped with
 * Time::frameCount where the moment matters. The fixture resets Time before each test, so the
 * stamps count from the start of that test.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Waiter : public Component {
public:
    std::vector<std::string> journal;

    // The label is taken by value so that it is kept in the coroutine frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine WaitGame(float seconds, std::string label) {
        journal.push_back(label + ":begin");
        co_await WaitForSeconds{seconds};
        journal.push_back(label + ":end@" + std::to_string(Time::frameCount));
    }

    Routine WaitReal(float seconds, std::string label) {
        co_await WaitForSecondsRealtime{seconds};
        journal.push_back(label + ":end@" + std::to_string(Time::frameCount));
    }

    Routine CountFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The wait comes before the count, so starting the routine counts nothing and
            // framesSeen equals the number of resumes.
            co_await NextFrame{};
            ++framesSeen;
        }
    }

    Routine DeactivateSelfThenContinue() {
        co_await NextFrame{};
        // A coroutine can be left only at a suspension point, so the line after this one still
        // runs although its object is already off.
        gameObject().SetActive(false);
        journal.push_back("after deactivation");
        co_await NextFrame{};
        journal.push_back("must never run");
    }

    int framesSeen = 0;
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // Frames of 1/8 s add up exactly in floats, so frame numbers in expectations are exact.
    void Frames(int count, float seconds = 0.125f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(scene, seconds);
        }
    }

    Scene scene;
    FrameLoop loop;
    // Declared after scene because its initializer uses it, and members are built in order of
    // declaration.
    Waiter& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
};

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    waiter.StartCoroutine(waiter.WaitGame(1.0f, "a"));
    EXPECT_EQ(waiter.journal, (std::vector<std::string>{"a:begin"}));
}

TEST_F(Routines, GameTimeWaitsStandStillWhileFrozenButRealTimeRunsOn) {
    waiter.StartCoroutine(waiter.WaitGame(0.5f, "game"));
    waiter.StartCoroutine(waiter.WaitReal(0.5f, "real"));
    Time::timeScale = 0.0f;
    Frames(10);
    // 0.5 s is four frames of 0.125 s, so the real-time wait ends on frame 4 even with game time
    // frozen.
    EXPECT_EQ(waiter.journal, (std::vector<std::string>{"game:begin", "real:end@4"}));
    Time::timeScale = 1.0f;
    Frames(5);
    // Frame numbers go on while frozen: ten frozen frames, then the four that the game-time wait
    // needs.
    EXPECT_EQ(waiter.journal.back(), "game:end@14");
}

TEST_F(Routines, SeveralRunSideBySide) {
    waiter.StartCoroutine(waiter.WaitGame(0.25f, "short"));
    waiter.StartCoroutine(waiter.WaitGame(0.125f, "shorter"));
    Frames(3);
    // The order of the endings follows the time each wait is due, not the order of starting.
    EXPECT_EQ(waiter.journal,
              (std::vector<std::string>{"short:begin", "shorter:begin", "shorter:end@1", "short:end@2"}));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    waiter.StartCoroutine(waiter.CountFrames(3));
    // Two frames more than the routine needs, to show that an ended routine is neither resumed nor
    // counted.
    Frames(5);
    EXPECT_EQ(waiter.framesSeen, 3);
    EXPECT_EQ(scene.routines().Count(), 0);
}

TEST_F(Routines, DeactivationEndsEveryRoutineOfTheObject) {
    waiter.StartCoroutine(waiter.CountFrames(100));
    waiter.StartCoroutine(waiter.WaitGame(5.0f, "long"));
    Frames(2);
    waiter.gameObject().SetActive(false);
    // Read before any further frame, so the routines must be gone as soon as SetActive returns.
    EXPECT_EQ(scene.routines().Count(), 0);
    waiter.gameObject().SetActive(true);
    // 100 frames are 12.5 s, long enough for both the 5 s wait and the 98 remaining counts to
    // finish if either had survived.
    Frames(100);
    EXPECT_EQ(waiter.framesSeen, 2);
    EXPECT_EQ(waiter.journal, (std::vector<std::string>{"long:begin"}));
}

TEST_F(Routines, ARoutineThatDeactivatesItsObjectFinishesItsStepAndStops) {
    waiter.StartCoroutine(waiter.DeactivateSelfThenContinue());
    Frames(5);
    waiter.gameObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(waiter.journal, (std::vector<std::string>{"after deactivation"}));
}

TEST_F(Routines, StopEndsOnlyTheNamedRoutine) {
    const RoutineHandle doomed = waiter.StartCoroutine(waiter.WaitGame(0.125f, "doomed"));
    waiter.StartCoroutine(waiter.WaitGame(0.125f, "kept"));
    // Both routines have already run to their wait and are due on the same frame, so the handle
    // alone tells them apart. The begin line of the stopped one stays in the journal.
    waiter.StopCoroutine(doomed);
    Frames(2);
    EXPECT_EQ(waiter.journal, (std::vector<std::string>{"doomed:begin", "kept:begin", "kept:end@1"}));
}

TEST_F(Routines, InactiveObjectCannotStartOne) {
    waiter.gameObject().SetActive(false);
    // WaitGame is called before StartCoroutine can refuse it; the empty journal shows that the
    // call alone runs none of the body.
    waiter.StartCoroutine(waiter.WaitGame(0.1f, "never"));
    EXPECT_TRUE(waiter.journal.empty());
    EXPECT_EQ(scene.routines().Count(), 0);
}

TEST_F(Routines, DestroyingTheObjectEndsItsRoutines) {
    waiter.StartCoroutine(waiter.CountFrames(100));
    Frames(1);
    scene.Destroy(waiter.gameObject());
    Frames(3);
    EXPECT_EQ(scene.routines().Count(), 0);
}

TEST_F(Routines, AOneSecondWaitEndsOnTheSixtiethFrameOfSixtyHertz) {
    waiter.StartCoroutine(waiter.WaitGame(1.0f, "second"));
    // 1/60 has no exact float form, so sixty of them may not add up to exactly 1. The wait must
    // still end on frame 60, not one early or late.
    Frames(59, 1.0f / 60.0f);
    EXPECT_EQ(waiter.journal.size(), 1u);
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(waiter.journal.back(), "second:end@60");
}

TEST_F(Routines, RepeatingTimerFollowsGameTime) {
    int calls = 0;
    waiter.InvokeRepeating([&] { ++calls; }, 0.25f, 0.5f);
    Frames(1);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Time::timeScale = 0.0f;
    Frames(20);
    EXPECT_EQ(calls, 1);
    Time::timeScale = 1.0f;
    Frames(8);
    // The clock goes from 0.25 s to 1.25 s in eight frames, and calls are due at 0.75 s and 1.25
    // s, which makes three.
    EXPECT_EQ(calls, 3);
    waiter.CancelInvoke();
    Frames(10);
    EXPECT_EQ(calls, 3);
}

}  // namespace
