#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace engine;

namespace {

class Counter : public Component {
public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }

    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;
};

struct ActiveAmongIdle {
    const char* name;
    int count;
    std::set<int> active;
};

void PrintTo(const ActiveAmongIdle& c, std::ostream* out) {
    *out << c.name;
}

// The passes skip long stretches of switched-off copies several at a time; a switched-on one
// anywhere among them, at a stretch's edge or at the very end, must still get every call.
class PassMarks : public ::testing::TestWithParam<ActiveAmongIdle> {};

TEST_P(PassMarks, OnlyTheSwitchedOnCopiesAmongIdleOnesGetTheirCalls) {
    const ActiveAmongIdle& c = GetParam();
    Time::Reset();
    Scene scene;
    FrameLoop loop;
    std::vector<Counter*> counters;
    for (int index = 0; index < c.count; ++index) {
        SceneObject& copy = scene.CreateObject("copy");
        counters.push_back(&copy.AddComponent<Counter>());
        copy.SetActive(c.active.count(index) == 1);
    }
    constexpr int frames = 3;
    for (int frame = 0; frame < frames; ++frame) {
        loop.Step(scene, Time::fixedDeltaTime);
    }
    for (int index = 0; index < c.count; ++index) {
        const int expected = c.active.count(index) == 1 ? frames : 0;
        EXPECT_EQ(counters[static_cast<size_t>(index)]->updates, expected) << index;
        EXPECT_EQ(counters[static_cast<size_t>(index)]->lateUpdates, expected) << index;
        EXPECT_EQ(counters[static_cast<size_t>(index)]->fixedUpdates, expected) << index;
    }
    for (int index : c.active) {
        counters[static_cast<size_t>(index)]->gameObject().SetActive(false);
    }
    loop.Step(scene, Time::fixedDeltaTime);
    for (int index : c.active) {
        EXPECT_EQ(counters[static_cast<size_t>(index)]->updates, frames) << index << " was switched off";
    }
}

INSTANTIATE_TEST_SUITE_P(Core, PassMarks,
                         ::testing::Values(ActiveAmongIdle{"First", 40, {0}},
                                           ActiveAmongIdle{"EndOfAStretch", 40, {7}},
                                           ActiveAmongIdle{"StartOfAStretch", 40, {8}},
                                           ActiveAmongIdle{"Middle", 40, {21}},
                                           ActiveAmongIdle{"LastOfAnUnevenCount", 37, {36}},
                                           ActiveAmongIdle{"SeveralScattered", 101, {3, 15, 16, 64, 99, 100}},
                                           ActiveAmongIdle{"FewerThanAStretch", 5, {4}}));

class FixedOnly : public Component {
public:
    void FixedUpdate() override { ++fixedUpdates; }

    int fixedUpdates = 0;
};

class UpdateOnly : public Component {
public:
    void Update() override { ++updates; }

    int updates = 0;
};

// Takes its Update from the class it comes from.
class UpdateAndLate : public UpdateOnly {
public:
    void LateUpdate() override { ++lateUpdates; }

    int lateUpdates = 0;
};

// The passes stop calling the hooks a component leaves as given; every hook a component or a class
// it comes from overrides must keep its calls, wherever it sits among components that leave that
// hook, and after its object is switched off and on again.
TEST(SkippedHooks, EveryOverriddenHookKeepsItsCallsAmongComponentsThatLeaveIt) {
    Time::Reset();
    Scene scene;
    FrameLoop loop;
    constexpr int objects = 30;
    std::vector<FixedOnly*> fixedOnes;
    std::vector<UpdateAndLate*> mixedOnes;
    std::vector<UpdateOnly*> updateOnes;
    for (int index = 0; index < objects; ++index) {
        SceneObject& object = scene.CreateObject("object");
        fixedOnes.push_back(&object.AddComponent<FixedOnly>());
        if (index == 0 || index == 8 || index == 29) {
            mixedOnes.push_back(&object.AddComponent<UpdateAndLate>());
        }
        if (index == 13) {
            updateOnes.push_back(&object.AddComponent<UpdateOnly>());
        }
    }
    auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            loop.Step(scene, Time::fixedDeltaTime);
        }
    };
    // Object 8 holds a FixedOnly and the second UpdateAndLate.
    auto expectCalls = [&](int expected, int expectedOnObject8) {
        for (size_t index = 0; index < fixedOnes.size(); ++index) {
            EXPECT_EQ(fixedOnes[index]->fixedUpdates, index == 8 ? expectedOnObject8 : expected) << index;
        }
        for (size_t index = 0; index < mixedOnes.size(); ++index) {
            const int wanted = index == 1 ? expectedOnObject8 : expected;
            EXPECT_EQ(mixedOnes[index]->updates, wanted) << index;
            EXPECT_EQ(mixedOnes[index]->lateUpdates, wanted) << index;
        }
        EXPECT_EQ(updateOnes[0]->updates, expected);
    };
    run(3);
    expectCalls(3, 3);

    for (UpdateAndLate* mixed : mixedOnes) {
        mixed->gameObject().SetActive(false);
        mixed->gameObject().SetActive(true);
    }
    fixedOnes[8]->gameObject().SetActive(false);
    run(1);
    fixedOnes[8]->gameObject().SetActive(true);
    run(2);
    expectCalls(6, 5);
}

}  // namespace
