/*
 * Checks the pool that coroutine frames come from, first by calling Allocate and Free directly,
 * then through routines run by a FrameLoop. The count of kept frames is static state that earlier
 * tests also change, so it is compared with a reading taken in the same test.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/RoutineFramePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <malloc.h>

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool framesAreKept = false;
#else
constexpr bool framesAreKept = true;
#endif

TEST(RoutineFramePool, EveryFrameHasRoomForItsSize) {
    for (std::size_t size = 1; size < 4000; size += 37) {
        void* frame = RoutineFramePool::Allocate(size);
        // malloc_usable_size takes only a pointer that malloc gave out, so a frame has to begin
        // where its heap block begins.
        EXPECT_GE(malloc_usable_size(frame), size) << size;
        RoutineFramePool::Free(frame, size);
    }
}

TEST(RoutineFramePool, AFreedFrameIsHandedOutAgainForAnySizeOfItsClass) {
    if (!framesAreKept) {
        GTEST_SKIP() << "every frame goes to the heap under AddressSanitizer";
    }
    void* first = RoutineFramePool::Allocate(100);
    RoutineFramePool::Free(first, 100);
    // Read after the Free, so it includes the first frame; handing that frame out for 120 bytes
    // must lower it by one.
    const int kept = RoutineFramePool::KeptFrames();
    void* again = RoutineFramePool::Allocate(120);
    EXPECT_EQ(again, first);
    EXPECT_EQ(RoutineFramePool::KeptFrames(), kept - 1);
    void* larger = RoutineFramePool::Allocate(130);
    EXPECT_NE(larger, first);
    RoutineFramePool::Free(again, 120);
    RoutineFramePool::Free(larger, 130);
}

class Blinker : public Component {
public:
    Routine BlinkOnce(int id) {
        // This copy lives in the coroutine frame across the wait, so two running routines sharing
        // a frame would spoil the sum.
        const int mine = id;
        co_await NextFrame{};
        finished += mine;
    }

    int finished = 0;
};

// Routines that keep starting and ending take their frames from those of the routines before them,
// and each still sees its own values.
TEST(RoutineFramePool, RoutinesStartedOverAndOverReuseTheFramesOfThoseThatEnded) {
    if (!framesAreKept) {
        GTEST_SKIP() << "every frame goes to the heap under AddressSanitizer";
    }
    Time::Reset();
    Scene scene;
    FrameLoop loop;
    Blinker& blinker = scene.CreateObject("blinker").AddComponent<Blinker>();
    auto round = [&](int firstId) {
        for (int id = firstId; id < firstId + 50; ++id) {
            blinker.StartCoroutine(blinker.BlinkOnce(id));
        }
        // Until this step the fifty routines are alive together, so a round needs fifty frames at
        // once.
        loop.Step(scene, 0.1f);
        loop.Step(scene, 0.1f);
    };
    round(0);
    const int keptAfterFirstRound = RoutineFramePool::KeptFrames();
    round(1000);
    EXPECT_EQ(RoutineFramePool::KeptFrames(), keptAfterFirstRound);
    // Ids 0 to 49 add up to 1225 and ids 1000 to 1049 to 51225, so 52450 in all.
    EXPECT_EQ(blinker.finished, (0 + 49) * 25 + (1000 + 1049) * 25);
}

}  // namespace
